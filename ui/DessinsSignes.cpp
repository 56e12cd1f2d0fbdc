// The signs: the radioactivity trefoils, the "métal" label and the program's icon.

#include "Dessins.h"

#include "Couleurs.h"
#include "Polices.h"
#include "Teintes.h"

#include <QLinearGradient>
#include <QPainter>

namespace ui::dessins {

void radioactivite(QPainter &p, const QRectF &cible)
{
    repere(p, cible, { 17, 17 });
    // The trefoil's centre is the middle of the 17 × 17 size given to repere, and 8.5 is half that
    // side.
    trefle(p, { 8.5, 8.5 }, 8.5);
}

void radioCarte(QPainter &p, const QRectF &cible)
{
    repere(p, cible, { 30, 28 });
    p.fillRect(QRectF(0, 0, 30, 28), orange);
    // The trefoil is centred on the 30 × 28 orange card at (15, 14), with 13 as its size argument.
    trefle(p, { 15, 14 }, 13);
}

void etiquetteMetal(QPainter &p, const QRectF &cible)
{
    repere(p, cible, { 110, 24 });
    // The plate is inset by half a pixel and is one pixel smaller, so the 1-pixel pen centred on
    // its outline covers whole pixels from 0 to 110 across and 0 to 24 down.
    const QRectF plaque(0.5, 0.5, 109, 23);
    // Brushed metal: light at the edges, darker across the middle.
    QLinearGradient eclat(0, 0, 0, 24);
    // The darkest band lies between 0.45 and 0.55 of the 24-pixel height, about 11 to 13 pixels
    // down, with a lighter grey again at the bottom edge.
    eclat.setColorAt(0, QColor(205, 205, 205));
    eclat.setColorAt(0.45, QColor(135, 135, 135));
    eclat.setColorAt(0.55, QColor(115, 115, 115));
    eclat.setColorAt(1, QColor(165, 165, 165));
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(eclat);
    p.drawRoundedRect(plaque, 4, 4);
    p.setFont(police(Face::Arial, 12, true));
    p.setPen(QColor(60, 60, 60));
    // This dark copy, one pixel right and one down, is drawn first, so the white text drawn over
    // it below shows it as a shadow.
    p.drawText(plaque.translated(1, 1), Qt::AlignCenter, QStringLiteral("métal"));
    p.setPen(Qt::white);
    p.drawText(plaque, Qt::AlignCenter, QStringLiteral("métal"));
}

void icone(QPainter &p, const QRectF &cible)
{
    repere(p, cible, { 32, 32 });
    QLinearGradient fond(0, 0, 0, 32);
    fond.setColorAt(0, QColor(50, 100, 185));
    fond.setColorAt(1, QColor(10, 35, 105));
    p.setPen(QPen(QColor(0, 20, 70), 1));
    p.setBrush(fond);
    // The same half-pixel inset: a 1-pixel border inside the 32 × 32 square.
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
    // The table's outline in nine columns and six periods, with the lanthanides
    // below; one box stands out, as the box under the pointer does.
    constexpr qreal pas = 3;
    // Boxes of 2 pixels at a pitch of 3 leave a 1-pixel gap. Column 8 starts at x = 3 + 24 = 27
    // and ends at 29, inside the 32-pixel icon.
    constexpr qreal cote = 2;
    const QPointF origine(3, 5);
    auto boite = [&](qreal colonne, qreal ligne, QColor c) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRect(QRectF(origine + QPointF(pas * colonne, pas * ligne), QSizeF(cote, cote)));
    };
    for (int ligne = 0; ligne < 6; ++ligne)
        for (int colonne = 0; colonne < 9; ++colonne) {
            // Row 0 keeps only columns 0 and 8. Rows 1 and 2 leave out columns 2 to 4. Rows 3 to 5
            // keep all nine.
            const bool presente = ligne == 0 ? colonne == 0 || colonne == 8 : colonne < 2 || colonne > 4 || ligne > 2;
            if (!presente)
                continue;
            const QColor c = colonne < 2 ? teintes::alcalins
                : colonne > 4            ? teintes::halogenes.lighter(110)
                                         : teintes::metal;
            boite(colonne, ligne, colonne == 8 ? teintes::gazNobles.lighter(120) : c);
        }
    // Row 7 leaves row 6 empty as a gap. Its boxes start at y = 5 + 21 = 26 and end at 28.
    for (int colonne = 2; colonne < 8; ++colonne)
        boite(colonne, 7, teintes::solide);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(orange);
    // This is the box at column 5, row 2, at (18, 11), widened by 1.5 on each side. The result is
    // a 5 × 5 square from (16.5, 9.5) with a white outline, drawn last so it sits over its
    // neighbours.
    p.drawRect(QRectF(origine + QPointF(pas * 5 - 1.5, pas * 2 - 1.5), QSizeF(cote + 3, cote + 3)));
}

} // namespace ui::dessins
