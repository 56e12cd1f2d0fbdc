#pragma once

namespace ui {

class Surface;

// The legend of a colour mode on the legend box (121 x 65), cleared first.
void dessineLegende(Surface &legende, int mode);

} // namespace ui
