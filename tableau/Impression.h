#pragma once

#include "Vue.h"

#include <QSizeF>

class QPagedPaintDevice;
class QPainter;

namespace ui {
class Surface;
}

// Draws the table as the view shows it on a page of `zone` device pixels:
// centred title, the mode's sub-title, the 103 pictures with their frames and
// the legend, if the mode has one,
// at `echelle` device pixels per screen pixel. Every picture is drawn again
// at the device's resolution, so the page is sharp on any printer.
void dessinePageTableau(QPainter &peintre, QSizeF zone, qreal echelleX, qreal echelleY, const ui::Vue &vue);

// Prints the table on one landscape page of the printer or document.
// Returns false when the page could not be begun or ended.
bool imprimeTableau(QPagedPaintDevice &imprimante, const ui::Vue &vue);
