#include "Degrade.h"

#include "Formats.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace ui {

void dessineDegrade(QPainter &peintre, int largeur)
{
    constexpr int derniere = lignesDegrade - 1;
    for (int y = 0; y <= derniere; ++y) {
        const int a = arrondi(255 - double(y) / derniere * 55);
        const int b = arrondi(255 - double(y) / derniere * 75);
        // Each line filled as the rectangle that a one-pixel pen with square
        // ends covers: the same pixels at every pixel ratio and zoom, and
        // quick to fill however large the zoom makes it.
        peintre.fillRect(QRectF(-0.5, y - 0.5, largeur, 1), QColor(a, a, b));
    }
}

} // namespace ui
