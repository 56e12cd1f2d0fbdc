/*
 * Maps an index to one of the sixteen standard colours, and sets one palette role on a widget.
 */
#include "Couleurs.h"

#include <QWidget>

#include <array>

namespace ui {

QColor palette(int indice)
{
    static const std::array<QRgb, 16> couleurs = {
        qRgb(0, 0, 0),
        qRgb(0, 0, 128),
        qRgb(0, 128, 0),
        qRgb(0, 128, 128),
        qRgb(128, 0, 0),
        qRgb(128, 0, 128),
        qRgb(128, 128, 0),
        qRgb(192, 192, 192),
        qRgb(128, 128, 128),
        qRgb(0, 0, 255),
        qRgb(0, 255, 0),
        qRgb(0, 255, 255),
        qRgb(255, 0, 0),
        qRgb(255, 0, 255),
        qRgb(255, 255, 0),
        qRgb(255, 255, 255),
    };
    // Only the low four bits count, so any index lands in the table: 17 gives entry 1, and -1
    // gives entry 15.
    return QColor(couleurs.at(std::size_t(indice & 15)));
}

void colore(QWidget *widget, QPalette::ColorRole role, const QColor &couleur)
{
    QPalette couleurs = widget->palette();
    couleurs.setColor(role, couleur);
    widget->setPalette(couleurs);
}

} // namespace ui
