#pragma once

#include "Vue.h"

namespace ui {

class Surface;

// The picture of element z as the view shows it on a 41 x 49 canvas: cleared
// to white, the background of the view's scheme, the number, the symbol and
// the name (those the view writes). Each picture is whole in itself, whatever
// was drawn before.
void dessineCase(Surface &canevas, int z, const Vue &vue);

} // namespace ui
