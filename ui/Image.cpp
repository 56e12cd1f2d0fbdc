#include "Image.h"

#include <QPainter>

namespace ui {

Image::Image(QSize taille, Trace trace)
    : m_taille(taille)
    , m_trace(trace)
{ }

void Image::dessine(QPainter &peintre, const QRectF &cible) const
{
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    m_trace(peintre, cible);
    peintre.restore();
}

QPixmap Image::pixmap(qreal ratio) const
{
    auto trouve = m_copies.find(ratio);
    if (trouve != m_copies.end())
        return trouve->second;
    QPixmap copie(m_taille * ratio);
    copie.setDevicePixelRatio(ratio);
    copie.fill(Qt::transparent);
    {
        QPainter peintre(&copie);
        dessine(peintre, QRectF(QPointF(0, 0), QSizeF(m_taille)));
    }
    m_copies.emplace(ratio, copie);
    return copie;
}

QIcon Image::icone() const
{
    QIcon icone;
    icone.addPixmap(pixmap(1.0));
    icone.addPixmap(pixmap(2.0));
    return icone;
}

} // namespace ui
