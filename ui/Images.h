#pragma once

#include "Image.h"

#include <QCursor>

// The program's pictures, drawn in code at their natural sizes (pixels).
namespace ui::images {

// Main window: the pictures of the top-row buttons.
const Image &liste(); // 16 x 16, search by name
const Image &etatPhysique(); // 63 x 20, gas / liquid / solid
const Image &metaux(); // 51 x 15, metals and non-metals
const Image &familles(); // 55 x 21, chemical families
const Image &rayonAtomique(); // 23 x 23, atomic radius
const Image &graphes(); // 48 x 24, plot against Z
const Image &imprimante(); // 32 x 23, print the table
const Image &cours(); // 28 x 16, the course
const Image &aide(); // 16 x 16, help
const Image &fermer(); // 16 x 16, leave the program

// The radioactivity trefoil, black on transparent, 17 x 17: the badge of the
// radioactive boxes, the legend's symbol and the radioactive mode's button.
const Image &radioactivite();

const Image &icone(); // 32 x 32, the program's icon
// The pointer over the element boxes and the Mendeleev link, hot spot (12, 1).
QCursor curseurElement();

// Card window.
const Image &croix(); // 16 x 16, black cross of the close button
const Image &imprimanteCarte(); // 32 x 32, printer
const Image &flecheHaut(); // 32 x 32 each
const Image &flecheBas();
const Image &flecheGauche();
const Image &flecheDroite();
const Image &radioCarte(); // 30 x 28, black trefoil on an orange ground
const Image &etiquetteMetal(); // 110 x 24, "métal" in white on a grey gradient
// The pointing hand over the card's printer and arrows.
QCursor curseurMain();

// Mendeleev page: portrait of the bearded chemist, greyscale, 184 x 219.
const Image &portrait();

} // namespace ui::images
