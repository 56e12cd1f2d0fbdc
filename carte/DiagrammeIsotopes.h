#pragma once

#include "Element.h"

namespace ui {
class Surface;
}

// The pie chart of an element's natural isotopes and its legend, or the
// no-isotope sign, drawn in the card's left column.
namespace diagramme {

// The running angles of the chart (radians): the end of the sectors drawn so
// far and the start of the current one. They belong to the card window.
struct Angles {
    float angle = 0;
    float angleprec = 0;
};

// The arguments of the surface's sector primitive for one isotope; `disque`
// keeps the primitive's rule that ends on one pixel give the whole disc.
struct Secteur {
    double debut;
    double fin;
    bool disque;
};

// Moves the running angles on by an abundance of p percent and gives the
// isotope's sector: isotopes follow one another clockwise from 3 o'clock, a
// share above 99.91 % is the whole disc, and a tiny or zero share is a
// hairline, never an empty sector nor one past the full turn.
Secteur secteurSuivant(Angles &angles, double p);

// Draws the chart of an element's natural isotopes, or the no-isotope sign
// when it has none, below the surface's current position, at 8 points, and
// gives the y of the line that follows it. It leaves the fill transparent, the font at 10 points upright
// and not bold, and the text in the column's blue.
int dessine(ui::Surface &support, const QList<Isotope> &isotopes, Angles &angles);

} // namespace diagramme
