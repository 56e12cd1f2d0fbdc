#pragma once

#include "Couleurs.h"

namespace ui {
class Surface;
}

// The colour modes, by the index of the hidden option Op that holds them.
enum Mode {
    modeAucun = 1,
    modeMetaux = 2,
    modeEtatPhysique = 3,
    modeRadioactifs = 4,
    modeFamilles = 5,
    modeRayonAtomique = 6,
};

namespace teintes = ui::teintes;

// Draws the picture of element z in the given mode on the 41 x 49 canvas:
// cleared to white, the background of the mode, the number, the symbol and
// the name. The canvas's drawing state carries over from one element to the
// next, as the radius mode's outer ring relies on.
void dessineCase(ui::Surface &dessine, int z, int mode);

// Draws the legend of the mode on the legend box (121 x 65), cleared first.
void dessineLegende(ui::Surface &legende, int mode);
