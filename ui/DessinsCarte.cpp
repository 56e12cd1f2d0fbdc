/*
 * Paints the card's small icons: cross, printer, four arrows, trefoil on orange and metal plaque.
 * Each public function first calls repere, which translates and scales the painter so the target
 * rectangle maps onto a fixed grid, then draws in grid units. The painter's transform stays
 * changed afterwards.
 */
#include "Dessins.h"

#include "Couleurs.h"
#include "Polices.h"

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
    // Turning about (16, 16), the grid's centre, keeps the arrow inside its box; with -90 the tip
    // (28.5, 16) goes to (16, 3.5), pointing up, since Qt's y axis runs downwards.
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

void croix(QPainter &p, const QRectF &cible)
{
    repere(p, cible, { 16, 16 });
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QLineF(3.5, 3.5, 12.5, 12.5));
    p.drawLine(QLineF(12.5, 3.5, 3.5, 12.5));
}

void imprimanteCarte(QPainter &p, const QRectF &cible)
{
    repere(p, cible, { 32, 32 });
    // A 32 by 32 printer with its body starting at 11: the 10-high body spans 11 to 21, and the
    // printed sheet emerges from 18 down to the bottom.
    imprimante(p, 32, 32, 11);
}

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

void radioCarte(QPainter &p, const QRectF &cible)
{
    repere(p, cible, { 30, 28 });
    p.fillRect(QRectF(0, 0, 30, 28), orange);
    // Radius 13 about (15, 14) leaves one unit of orange above and below, two at the sides.
    trefle(p, { 15, 14 }, 13);
}

void etiquetteMetal(QPainter &p, const QRectF &cible)
{
    repere(p, cible, { 110, 24 });
    const QRectF plaque(0.5, 0.5, 109, 23);
    // Brushed metal: light at the edges, darker across the middle.
    QLinearGradient eclat(0, 0, 0, 24);
    eclat.setColorAt(0, QColor(205, 205, 205));
    eclat.setColorAt(0.45, QColor(135, 135, 135));
    eclat.setColorAt(0.55, QColor(115, 115, 115));
    eclat.setColorAt(1, QColor(165, 165, 165));
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(eclat);
    p.drawRoundedRect(plaque, 4, 4);
    p.setFont(police(Face::Arial, 12, true));
    p.setPen(QColor(60, 60, 60));
    // A dark copy one unit down and right, then the white text over it, gives an engraved look.
    p.drawText(plaque.translated(1, 1), Qt::AlignCenter, QStringLiteral("métal"));
    p.setPen(Qt::white);
    p.drawText(plaque, Qt::AlignCenter, QStringLiteral("métal"));
}

} // namespace ui::dessins
