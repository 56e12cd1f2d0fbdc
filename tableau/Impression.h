#pragma once

#include <QSizeF>

class QPagedPaintDevice;
class QPainter;

namespace ui {
class Surface;
}

// What the printed table shows: the mode's pictures and legend, as the window shows them.
struct PageTableau {
    int mode;
    bool legendeVisible;
};

// Draws the printed table on a page of `zone` device pixels: centred title,
// the mode's sub-title, the 103 pictures with their frames and the legend,
// at `echelle` device pixels per screen pixel. Every picture is drawn again
// at the device's resolution, so the page is sharp on any printer.
void dessinePageTableau(QPainter &peintre, QSizeF zone, qreal echelleX, qreal echelleY, const PageTableau &page);

// Prints the table on one landscape page of the printer or document.
// Returns false when the page could not be begun or ended.
bool imprimeTableau(QPagedPaintDevice &imprimante, const PageTableau &page);
