#pragma once

namespace ui {

class Surface;

// The picture of element z in a colour mode on a 41 x 49 canvas: cleared to
// white, the background of the mode's scheme, the number, the symbol and the
// name. Each picture is whole in itself, whatever was drawn before.
void dessineCase(Surface &canevas, int z, int mode);

} // namespace ui
