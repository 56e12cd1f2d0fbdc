#pragma once

#include <QColor>

namespace ui {
class Surface;
}

// The card's frame: a band 31 pixels wide along its four edges, fading from
// the colour of the element's class in the current mode (its scheme tells
// which) to white.
namespace cadre {

enum Teinte {
    aucune, // no tinted mode, or no family: grey
    nonMetal,
    metal,
    solide,
    gaz,
    liquide,
    alcalins, // the four families follow their numbers 1..4
    alcalinoTerreux,
    halogenes,
    gazRares,
};

inline constexpr int lignes = 31;

// Colour of band line i (0 outermost, 30 innermost and white).
QColor couleurLigne(Teinte teinte, int i);

// The 31 outlines, from the surface's edges inwards.
void dessine(ui::Surface &support, Teinte teinte);

} // namespace cadre
