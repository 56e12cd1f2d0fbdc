#pragma once

#include "Vue.h"

namespace ui {

class Surface;

// The legend of the view's colours on the legend box (121 x 65), cleared first.
void dessineLegende(Surface &legende, const Vue &vue);

} // namespace ui
