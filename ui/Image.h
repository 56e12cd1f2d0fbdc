#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <map>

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

private:
    QSize m_taille;
    Trace m_trace;
    mutable std::map<qreal, QPixmap> m_copies;
};

} // namespace ui
