#pragma once

#include "Schemas.h"
#include "Teintes.h"

namespace ui {
class Surface;
}

using enum ui::Mode;
namespace teintes = ui::teintes;

// Draws the picture of element z in the given mode on the 41 x 49 canvas:
// cleared to white, the background of the mode, the number, the symbol and
// the name.
void dessineCase(ui::Surface &dessine, int z, int mode);

// Draws the legend of the mode on the legend box (121 x 65), cleared first.
void dessineLegende(ui::Surface &legende, int mode);
