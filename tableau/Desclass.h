#pragma once

#include <QColor>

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

// The colours that the boxes take in the tinted modes; the legend shows the same.
namespace teintes {
inline const QColor metal { 200, 235, 255 };
inline const QColor nonMetal { 255, 150, 100 };
inline const QColor solide { 240, 240, 200 };
inline const QColor gaz { 100, 255, 255 };
inline const QColor liquide { 100, 100, 255 };
inline const QColor alcalins { 250, 210, 180 };
inline const QColor alcalinoTerreux { 250, 180, 210 };
inline const QColor halogenes { 100, 250, 180 };
inline const QColor gazNobles { 100, 180, 250 };
} // namespace teintes

// Draws the picture of element z in the given mode on the 41 x 49 canvas:
// cleared to white, the background of the mode, the number, the symbol and
// the name. The canvas's drawing state carries over from one element to the
// next, as the radius mode's outer ring relies on.
void dessineCase(ui::Surface &dessine, int z, int mode);

// Draws the legend of the mode on the legend box (121 x 65), cleared first.
void dessineLegende(ui::Surface &legende, int mode);
