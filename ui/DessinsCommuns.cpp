#include "Dessins.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ui::dessins {

void repere(QPainter &p, const QRectF &cible, QSizeF naturelle)
{
    p.translate(cible.topLeft());
    p.scale(cible.width() / naturelle.width(), cible.height() / naturelle.height());
}

void trefle(QPainter &p, QPointF centre, qreal rayon)
{
    // Near the standard proportions (disc 1/5 of the radius, blades from 3/10
    // of it), nudged so that at 17 pixels the disc is three whole pixels wide
    // and the ring around it stays open between the blades.
    constexpr qreal disque = 1.5 / 8.5;
    constexpr qreal creux = 3.0 / 8.5;
    constexpr qreal demiPale = 30; // degrees: three 60-degree blades
    const QRectF exterieur(centre.x() - rayon, centre.y() - rayon, 2 * rayon, 2 * rayon);
    const QRectF interieur
        = exterieur.adjusted(rayon * (1 - creux), rayon * (1 - creux), -rayon * (1 - creux), -rayon * (1 - creux));
    QPainterPath encre;
    encre.addEllipse(centre, rayon * disque, rayon * disque);
    // One blade points down, the two others up-left and up-right.
    for (const qreal milieu : { 30.0, 150.0, 270.0 }) {
        QPainterPath pale;
        pale.arcMoveTo(exterieur, milieu - demiPale);
        pale.arcTo(exterieur, milieu - demiPale, 2 * demiPale);
        pale.arcTo(interieur, milieu + demiPale, -2 * demiPale);
        pale.closeSubpath();
        encre.addPath(pale);
    }
    p.fillPath(encre, Qt::black);
}

void imprimante(QPainter &p, qreal largeur, qreal hauteur, qreal haut)
{
    constexpr qreal hauteurCorps = 10;
    constexpr qreal margePapier = 8; // the sheets are narrower than the body
    const QPen trait(QColor(70, 70, 70), 1);
    const QPen traitPapier(QColor(120, 120, 120), 1);

    // The sheet waiting at the back.
    p.setPen(traitPapier);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(margePapier + 0.5, 0.5, largeur - 2 * margePapier - 1, haut + 2));

    QLinearGradient metal(0, haut, 0, haut + hauteurCorps);
    metal.setColorAt(0, QColor(240, 240, 240));
    metal.setColorAt(1, QColor(150, 150, 155));
    p.setPen(trait);
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(0.5, haut + 0.5, largeur - 1, hauteurCorps), 2, 2);
    p.setPen(QPen(QColor(50, 50, 50), 1));
    p.drawLine(QLineF(margePapier - 2, haut + 3.5, largeur - margePapier + 2, haut + 3.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 200, 40));
    p.drawEllipse(QPointF(largeur - 4, haut + 6.5), 1.2, 1.2);

    // The printed sheet coming out at the front, with a few lines of text.
    const qreal sortie = haut + hauteurCorps - 3;
    p.setPen(traitPapier);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(margePapier - 1.5, sortie + 0.5, largeur - 2 * margePapier + 3, hauteur - sortie - 1));
    p.setPen(QPen(QColor(40, 40, 120), 1));
    for (qreal y = sortie + 3.5; y < hauteur - 2; y += 2)
        p.drawLine(QLineF(margePapier + 1, y, largeur - margePapier - (y > sortie + 4 ? 4 : 1), y));
}

void mainPointee(QPainter &p, const QRectF &cible)
{
    repere(p, cible, { 32, 32 });
    QPainterPath h;
    h.moveTo(10, 3.5);
    h.arcTo(QRectF(10, 1, 5, 5), 180, -180); // the index fingertip at (12.5, 1)
    h.lineTo(15, 12);
    h.arcTo(QRectF(15, 10, 4, 4), 180, -180); // knuckles of the folded fingers
    h.lineTo(19, 13);
    h.arcTo(QRectF(19, 11, 4, 4), 180, -180);
    h.lineTo(23, 14.75);
    h.arcTo(QRectF(23, 13, 3.5, 3.5), 180, -180);
    h.lineTo(26.5, 21);
    h.quadTo(26.5, 25, 24, 27);
    h.lineTo(24, 31);
    h.lineTo(12, 31);
    h.lineTo(12, 27);
    h.lineTo(4, 17.5);
    h.quadTo(3, 14, 6, 14.5); // the thumb
    h.lineTo(10, 18);
    h.closeSubpath();

    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(h);
    p.fillPath(h, Qt::black);
    // Creases between the fingers and above the cuff.
    p.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QLineF(15.5, 12, 15.5, 17));
    p.drawLine(QLineF(19.5, 13, 19.5, 16));
    p.drawLine(QLineF(23.5, 14.5, 23.5, 17));
    p.drawLine(QLineF(12, 27.5, 24, 27.5));
}

} // namespace ui::dessins
