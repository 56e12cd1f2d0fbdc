#include "Image.h"

#include <QIconEngine>
#include <QPainter>

#include <memory>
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

// A copy of the icon, on a transparent ground; the other core may draw it.
QImage copieIcone(const Image &image, QSize pixels, QIcon::Mode mode)
{
    QImage copie(pixels, QImage::Format_ARGB32_Premultiplied);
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
        if (trouvee == m_copies.end()) {
            // Only the normal copies are drawn ahead.
            std::optional<QImage> copie = mode == QIcon::Disabled ? std::nullopt : m_image.copiePreparee(taille);
            if (!copie)
                copie = copieIcone(m_image, taille, mode);
            trouvee = m_copies.emplace(cle, QPixmap::fromImage(*copie)).first;
        }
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

std::future<void> Image::prepareCopies(const std::vector<std::pair<const Image *, QSize>> &copies)
{
    struct Copie {
        const Image *image;
        QSize pixels;
        std::promise<QImage> promesse;
    };
    // Drawn one after the other by one worker: the window being built keeps the other core.
    auto aDessiner = std::make_shared<std::vector<Copie>>();
    aDessiner->reserve(copies.size());
    for (const auto &[image, pixels] : copies) {
        Copie &copie = aDessiner->emplace_back(Copie { image, pixels, {} });
        image->m_preparees[{ pixels.width(), pixels.height() }] = copie.promesse.get_future();
    }
    return std::async(std::launch::async, [aDessiner] {
        for (Copie &copie : *aDessiner)
            copie.promesse.set_value(copieIcone(*copie.image, copie.pixels, QIcon::Normal));
    });
}

std::optional<QImage> Image::copiePreparee(QSize pixels) const
{
    const auto trouvee = m_preparees.find({ pixels.width(), pixels.height() });
    if (trouvee == m_preparees.end())
        return std::nullopt;
    QImage copie = trouvee->second.get();
    m_preparees.erase(trouvee);
    return copie;
}

QIcon Image::icone() const
{
    return QIcon(new MoteurIcone(*this));
}

} // namespace ui
