#include "VueRetenue.h"

#include <QPaintEvent>
#include <QPainter>

namespace ui {

VueRetenue::VueRetenue(QSize taille, QWidget *parent)
    : QWidget(parent)
    , m_surface(taille, parent ? parent->devicePixelRatioF() : 1.0)
{
    setFixedSize(taille);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VueRetenue::paintEvent(QPaintEvent *event)
{
    if (!qFuzzyCompare(devicePixelRatioF(), m_surface.ratio())) {
        m_surface.redimensionne(size(), devicePixelRatioF());
        Q_EMIT aRedessiner();
    }
    QPainter peintre(this);
    const QImage &image = m_surface.image();
    const QRect zone = event->rect();
    const qreal ratio = image.devicePixelRatio();
    peintre.drawImage(
        zone, image, QRectF(zone.x() * ratio, zone.y() * ratio, zone.width() * ratio, zone.height() * ratio));
}

} // namespace ui
