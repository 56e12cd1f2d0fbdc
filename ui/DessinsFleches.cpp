// The card's four arrows.

#include "Dessins.h"

#include "Couleurs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ui::dessins {

namespace {

constexpr QSizeF caseFleche { 32, 32 };

// An arrow pointing to the right, turned by the given angle around the
// centre; lit from above whatever its direction.
void fleche(QPainter &p, const QRectF &cible, qreal degres)
{
    repere(p, cible, caseFleche);
    QPainterPath forme;
    forme.moveTo(3.5, 12.5);
    forme.lineTo(16.5, 12.5);
    forme.lineTo(16.5, 5.5);
    forme.lineTo(28.5, 16);
    forme.lineTo(16.5, 26.5);
    forme.lineTo(16.5, 19.5);
    forme.lineTo(3.5, 19.5);
    forme.closeSubpath();
    QTransform tour;
    tour.translate(16, 16);
    tour.rotate(degres);
    tour.translate(-16, -16);
    forme = tour.map(forme);

    QLinearGradient lumiere(0, 4, 0, 28);
    lumiere.setColorAt(0, QColor(110, 160, 245));
    lumiere.setColorAt(1, QColor(10, 40, 150));
    p.setPen(QPen(marine, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(lumiere);
    p.drawPath(forme);
}

} // namespace

void flecheHaut(QPainter &p, const QRectF &cible)
{
    fleche(p, cible, -90);
}

void flecheBas(QPainter &p, const QRectF &cible)
{
    fleche(p, cible, 90);
}

void flecheGauche(QPainter &p, const QRectF &cible)
{
    fleche(p, cible, 180);
}

void flecheDroite(QPainter &p, const QRectF &cible)
{
    fleche(p, cible, 0);
}

} // namespace ui::dessins
