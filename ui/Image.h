#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

#include <future>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QPainter;
class QRectF;

namespace ui {

// A picture resource: a natural size in pixels and a routine that draws it
// into any rectangle, so that it stays sharp at every pixel ratio, on paper
// and in vector output. Raster copies are made once per pixel ratio.
class Image
{
public:
    using Trace = void (*)(QPainter &, const QRectF &);

    Image(QSize taille, Trace trace);

    QSize taille() const { return m_taille; }
    void dessine(QPainter &peintre, const QRectF &cible) const;
    QPixmap pixmap(qreal ratio = 1.0) const;
    // An icon with sharp copies at ratios 1 and 2.
    QIcon icone() const;

    // Starts drawing, on another processor core, the copies that icons of
    // these pictures will be asked for, at these sizes in device pixels, so
    // that the window is built meanwhile; the task ends once all are drawn.
    static std::future<void> prepareCopies(const std::vector<std::pair<const Image *, QSize>> &copies);
    // The copy prepared at this size, waited for if it is still being drawn;
    // each is given once, to the icon that keeps it.
    std::optional<QImage> copiePreparee(QSize pixels) const;

private:
    QSize m_taille;
    Trace m_trace;
    mutable std::map<qreal, QPixmap> m_copies;
    mutable std::map<std::pair<int, int>, std::future<QImage>> m_preparees;
};

} // namespace ui
