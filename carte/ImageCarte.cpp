#include "ImageCarte.h"

#include "Echelonne.h"
#include "Image.h"
#include "Images.h"

#include <QMouseEvent>
#include <QPainter>

ImageCarte::ImageCarte(const ui::Image &image, const QString &nom, const QRect &place, QWidget *parent)
    : QWidget(parent)
    , m_image(image)
{
    setObjectName(nom);
    ui::place(this, place);
    setCursor(ui::images::curseurMain());
}

bool ImageCarte::contient(QPointF point) const
{
    return point.x() >= 0 && point.x() <= width() && point.y() >= 0 && point.y() <= height();
}

void ImageCarte::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    m_image.dessine(peintre, rect());
}

void ImageCarte::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT relache(event->button(), event->position());
}
