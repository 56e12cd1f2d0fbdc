#include "Image.h"

#include <QIconEngine>
#include <QPainter>

#include <tuple>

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

namespace {

// The picture as an icon shows it in `mode`: a disabled one dimmed.
void dessineIcone(const Image &image, QPainter &peintre, const QRect &cible, QIcon::Mode mode)
{
    constexpr qreal opaciteInactive = 0.4;
    peintre.save();
    if (mode == QIcon::Disabled)
        peintre.setOpacity(opaciteInactive);
    image.dessine(peintre, QRectF(cible));
    peintre.restore();
}

// A copy of the icon, on a transparent ground.
QPixmap copieIcone(const Image &image, QSize pixels, QIcon::Mode mode)
{
    QPixmap copie(pixels);
    copie.fill(Qt::transparent);
    QPainter peintre(&copie);
    dessineIcone(image, peintre, QRect(QPoint(0, 0), pixels), mode);
    return copie;
}

// Draws the picture at whatever size and pixel ratio the icon is asked for,
// so that no copy is made ahead for a screen that will never show it.
class MoteurIcone : public QIconEngine
{
public:
    explicit MoteurIcone(const Image &image)
        : m_image(image)
    { }

    void paint(QPainter *peintre, const QRect &cible, QIcon::Mode mode, QIcon::State) override
    {
        dessineIcone(m_image, *peintre, cible, mode);
    }

    // Each copy is drawn once: a button asks for its picture at every paint.
    QPixmap pixmap(const QSize &taille, QIcon::Mode mode, QIcon::State etat) override
    {
        const auto cle = std::tuple(taille.width(), taille.height(), mode, etat);
        auto trouvee = m_copies.find(cle);
        if (trouvee == m_copies.end())
            trouvee = m_copies.emplace(cle, copieIcone(m_image, taille, mode)).first;
        return trouvee->second;
    }

    QSize actualSize(const QSize &taille, QIcon::Mode, QIcon::State) override
    {
        return m_image.taille().scaled(taille, Qt::KeepAspectRatio);
    }

    QIconEngine *clone() const override { return new MoteurIcone(m_image); }

private:
    const Image &m_image;
    std::map<std::tuple<int, int, QIcon::Mode, QIcon::State>, QPixmap> m_copies;
};

} // namespace

QIcon Image::icone() const
{
    return QIcon(new MoteurIcone(*this));
}

} // namespace ui
