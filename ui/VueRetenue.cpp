/*
 * Shows a retained image copied into each exposed rectangle, and rebuilds that image first when
 * the screen's pixel ratio times the window's zoom has changed.
 */
#include "VueRetenue.h"

#include "Zoom.h"

#include <QPaintEvent>
#include <QPainter>

namespace ui {

VueRetenue::VueRetenue(QSize taille, QWidget *parent)
    : QWidget(parent)
    , m_surface(taille, parent ? parent->devicePixelRatioF() * Zoom::facteurDe(parent) : 1.0)
{
    setFixedSize(taille);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VueRetenue::paintEvent(QPaintEvent *event)
{
    const qreal facteur = Zoom::facteurDe(this);
    if (!qFuzzyCompare(devicePixelRatioF() * facteur, m_surface.ratio())) {
        m_surface.redimensionne(m_surface.taille(), devicePixelRatioF() * facteur);
        Q_EMIT aRedessiner();
    }
    QPainter peintre(this);
    const QImage &image = m_surface.image();
    const QRect zone = event->rect();
    // At a pixel ratio of 2 and a zoom of 1.5 the image's ratio is 3, which gives 2 here.
    const qreal ratio = image.devicePixelRatio() / facteur; // image pixels per pixel of the widget
    peintre.drawImage(
        zone, image, QRectF(zone.x() * ratio, zone.y() * ratio, zone.width() * ratio, zone.height() * ratio));
}

} // namespace ui
