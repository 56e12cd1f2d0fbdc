#include "GrilleCases.h"

#include "Forme.h"

namespace ui::grille {

namespace {

constexpr QPoint origine { 32, 88 }; // the top-left box, hydrogen
constexpr QSize pas { 40, 48 };
// The separate rows stand a little right of the grid's columns and below it.
constexpr QPoint terresRares { 176, 432 };

} // namespace

QPoint positionCase(int z)
{
    const forme::Place place = forme::place(z);
    if (place.ligne == 0)
        return QPoint(-1, -1);
    if (place.ligne >= forme::ligneLanthanides)
        return terresRares
            + QPoint(pas.width() * (place.colonne - forme::colonneTerresRares),
                pas.height() * (place.ligne - forme::ligneLanthanides));
    return origine + QPoint(pas.width() * (place.colonne - 1), pas.height() * (place.ligne - 1));
}

} // namespace ui::grille
