#pragma once

#include <QSize>

class QPagedPaintDevice;

namespace ui {
class Surface;
}

// The sheet's size in pixels of the reference screen.
inline constexpr QSize tailleFiche { 730, 477 };

// The card's sheet of element z as colour mode `mode` shows it, drawn on a
// surface of the sheet's logical size (730 x 477 pixels; a page maps them
// through its painter): the frame, the header, the atom's column with its
// isotope chart, the simple body's column with its table and description.
// The surface is cleared first; an element outside 1..103 leaves it so. No
// window is needed.
void fiche(ui::Surface &support, int z, int mode);

// One page with the sheet centred at its natural size (96 pixels an inch),
// drawn afresh at the page's resolution. False when the page could not be
// begun; nothing is reported.
bool imprimeFiche(QPagedPaintDevice &page, int z, int mode);

// The sheet's frame, in the tint of the element's class in the mode.
void qecol(ui::Surface &support, int z, int mode);
