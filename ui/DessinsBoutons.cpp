// The pictures of the buttons: the top row of the table, the card's close
// button and printer.

#include "Dessins.h"

#include "Couleurs.h"
#include "Teintes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <optional>
#include <vector>

namespace ui::dessins {

namespace {

// The table's own colours, so that each mode button shows what its mode paints.
using namespace ui::teintes;

const QColor contour { 60, 60, 60 };

// The question mark of Liberation Sans Bold at 12 pixels (9 points), its
// outline in 1/384 pixel, the grid its curves fall on: drawn from the font,
// it would load that face at a size that no text of the window uses, which
// costs start-up a font set-up. 'M' moves, 'L' draws a line, 'C' a curve.
QPainterPath pointInterrogation()
{
    // clang-format off
    static constexpr short trace[] = {
        'M', 2550, -2310,
        'C', 2550, -2210, 2537, -2123, 2511, -2049,
        'C', 2485, -1975, 2450, -1908, 2406, -1848,
        'C', 2362, -1788, 2312, -1734, 2256, -1686,
        'C', 2200, -1638, 2143, -1593, 2085, -1551,
        'C', 2027, -1509, 1970, -1468, 1914, -1428,
        'C', 1858, -1388, 1807, -1345, 1761, -1299,
        'C', 1715, -1253, 1678, -1203, 1650, -1149,
        'C', 1622, -1095, 1606, -1032, 1602, -960,
        'L', 1002, -960,
        'C', 1010, -1088, 1038, -1197, 1086, -1287,
        'C', 1134, -1377, 1192, -1456, 1260, -1524,
        'C', 1328, -1592, 1400, -1652, 1476, -1704,
        'C', 1552, -1756, 1622, -1810, 1686, -1866,
        'C', 1750, -1922, 1804, -1983, 1848, -2049,
        'C', 1892, -2115, 1914, -2192, 1914, -2280,
        'C', 1914, -2412, 1871, -2517, 1785, -2595,
        'C', 1699, -2673, 1576, -2712, 1416, -2712,
        'C', 1340, -2712, 1270, -2700, 1206, -2676,
        'C', 1142, -2652, 1085, -2619, 1035, -2577,
        'C', 985, -2535, 944, -2484, 912, -2424,
        'C', 880, -2364, 860, -2298, 852, -2226,
        'L', 210, -2250,
        'C', 230, -2386, 268, -2512, 324, -2628,
        'C', 380, -2744, 457, -2846, 555, -2934,
        'C', 653, -3022, 773, -3091, 915, -3141,
        'C', 1057, -3191, 1220, -3216, 1404, -3216,
        'C', 1584, -3216, 1745, -3195, 1887, -3153,
        'C', 2029, -3111, 2149, -3051, 2247, -2973,
        'C', 2345, -2895, 2420, -2800, 2472, -2688,
        'C', 2524, -2576, 2550, -2450, 2550, -2310,
        'M', 984, 0,
        'L', 984, -606,
        'L', 1638, -606,
        'L', 1638, 0,
        'L', 984, 0,
    };
    // clang-format on
    constexpr qreal grille = 384;
    auto point = [](std::size_t i) { return QPointF(trace[i] / grille, trace[i + 1] / grille); };
    QPainterPath chemin;
    for (std::size_t i = 0; i < std::size(trace);) {
        if (trace[i] == 'C') {
            chemin.cubicTo(point(i + 1), point(i + 3), point(i + 5));
            i += 7;
            continue;
        }
        if (trace[i] == 'M')
            chemin.moveTo(point(i + 1));
        else
            chemin.lineTo(point(i + 1));
        i += 3;
    }
    return chemin;
}

// A small sphere lit from the upper left.
void particule(QPainter &p, QPointF centre, qreal rayon, QColor couleur)
{
    QRadialGradient relief(centre, rayon, centre - QPointF(rayon, rayon) * 0.4);
    relief.setColorAt(0, couleur.lighter(250));
    relief.setColorAt(1, couleur);
    p.setPen(Qt::NoPen);
    p.setBrush(relief);
    p.drawEllipse(centre, rayon, rayon);
}

} // namespace

void liste(QPainter &p, const QRectF &cible)
{
    repere(p, cible, { 16, 16 });
    // A page of names...
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 0.5, 10, 13));
    p.setPen(QPen(marine, 1));
    for (const qreal y : { 3.5, 5.5, 7.5, 9.5, 11.5 })
        p.drawLine(QLineF(3, y, 10, y));
    // ...under a magnifying glass.
    p.setPen(QPen(QColor(60, 40, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QLineF(12.6, 12.6, 14.8, 14.8));
    p.setPen(QPen(contour, 1.5));
    p.setBrush(QColor(190, 225, 255, 170));
    p.drawEllipse(QPointF(10, 10), 3.5, 3.5);
}

void etatPhysique(QPainter &p, const QRectF &cible)
{
    repere(p, cible, { 63, 20 });
    constexpr qreal cote = 19; // three boxes of 19 x 20 pixels, 2 apart
    constexpr qreal pas = 21;
    constexpr qreal rayon = 1.8;
    struct Etat {
        QColor fond;
        std::vector<QPointF> particules;
    };
    // Far apart in a gas, packed but disordered in a liquid, in rows in a solid.
    const std::array<Etat, 3> etats { {
        { gaz, { { 5.5, 5.5 }, { 13.5, 4.5 }, { 9.5, 10.5 }, { 15.5, 12.5 }, { 5.5, 15.5 }, { 12.5, 16.5 } } },
        { liquide,
            { { 4.5, 16.5 }, { 8.5, 16.5 }, { 12.5, 16.5 }, { 15.5, 15.5 }, { 6.5, 12.5 }, { 10.5, 13.5 },
                { 14.5, 12.5 }, { 4.5, 9.5 }, { 12.5, 8.5 } } },
        { solide, {} },
    } };
    for (std::size_t i = 0; i < etats.size(); ++i) {
        const qreal x = pas * qreal(i) + 1;
        p.setPen(QPen(contour, 1));
        p.setBrush(etats[i].fond);
        p.drawRect(QRectF(x - 0.5, 0.5, cote - 1, 19));
        std::vector<QPointF> points = etats[i].particules;
        if (points.empty())
            for (int ligne = 0; ligne < 4; ++ligne)
                for (int colonne = 0; colonne < 4; ++colonne)
                    points.emplace_back(3.5 + 4 * colonne, 4.5 + 4 * ligne);
        for (const QPointF &centre : points)
            particule(p, centre + QPointF(x - 1, 0), rayon, marine);
    }
}

void metaux(QPainter &p, const QRectF &cible)
{
    repere(p, cible, { 51, 15 });
    // A metal ingot...
    QLinearGradient eclat(0, 2, 0, 14);
    eclat.setColorAt(0, Qt::white);
    eclat.setColorAt(0.5, metal);
    eclat.setColorAt(1, metal.darker(140));
    p.setPen(QPen(contour, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(metal.lighter(108));
    p.drawPolygon(QPolygonF({ { 6.5, 2.5 }, { 20.5, 2.5 }, { 23.5, 6.5 }, { 3.5, 6.5 } }));
    p.setBrush(eclat);
    p.drawPolygon(QPolygonF({ { 3.5, 6.5 }, { 23.5, 6.5 }, { 25.5, 13.5 }, { 1.5, 13.5 } }));
    // ...and a crystal of a non-metal, its facets lit from the upper left.
    const QPointF sommet(40, 7);
    const QPolygonF tour(
        { { 31.5, 11.5 }, { 34.5, 3.5 }, { 40.5, 1.5 }, { 47.5, 4.5 }, { 49.5, 10.5 }, { 42.5, 13.5 } });
    const std::array<int, 6> eclairage { 130, 120, 105, 85, 75, 95 }; // lightness of each facet, in percent
    p.setPen(QPen(nonMetal.darker(130), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    for (qsizetype i = 0; i < tour.size(); ++i) {
        p.setBrush(nonMetal.lighter(eclairage[std::size_t(i)]));
        p.drawPolygon(QPolygonF({ sommet, tour[i], tour[(i + 1) % tour.size()] }));
    }
    p.setPen(QPen(contour, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(tour);
}

void familles(QPainter &p, const QRectF &cible)
{
    repere(p, cible, { 55, 21 });
    // A small periodic table of four periods, ruled like the real one: the
    // first two columns and the last two in the family colours, the others
    // white (two columns for the transition metals, four for the next groups).
    constexpr int colonnes = 10;
    constexpr int lignes = 4;
    constexpr qreal pas = 5;
    constexpr qreal marge = 2; // centres the 51 pixels of the grid
    auto couleur = [](int ligne, int colonne) -> std::optional<QColor> {
        if (colonne == colonnes - 1)
            return gazNobles;
        if (ligne == 0)
            return colonne == 0 ? std::optional<QColor>(Qt::white) : std::nullopt;
        if (colonne == 0)
            return alcalins;
        if (colonne == 1)
            return alcalinoTerreux;
        if (colonne == colonnes - 2)
            return halogenes;
        if (colonne < 4 && ligne < 3)
            return std::nullopt; // the transition metals begin in the fourth period
        return QColor(Qt::white);
    };
    p.setPen(QPen(QColor(90, 90, 90), 1));
    for (int ligne = 0; ligne < lignes; ++ligne)
        for (int colonne = 0; colonne < colonnes; ++colonne)
            if (const auto c = couleur(ligne, colonne)) {
                p.setBrush(*c);
                p.drawRect(QRectF(marge + pas * colonne + 0.5, pas * ligne + 0.5, pas, pas));
            }
}

void rayonAtomique(QPainter &p, const QRectF &cible)
{
    repere(p, cible, { 23, 23 });
    const QPointF centre(11.5, 11.5);
    constexpr qreal rayon = 10.5;
    // The layers of the table's spheres, blended, outermost last.
    const std::array<QColor, 6> couches { QColor(160, 200, 255), QColor(145, 185, 240), QColor(130, 170, 225),
        QColor(115, 155, 210), QColor(100, 140, 195), QColor(80, 120, 175) };
    QRadialGradient relief(centre, rayon, centre - QPointF(4, 4));
    for (std::size_t i = 0; i < couches.size(); ++i)
        relief.setColorAt(qreal(i) / (couches.size() - 1), couches[i]);
    p.setPen(QPen(rougeFonce, 1));
    p.setBrush(relief);
    p.drawEllipse(centre, rayon, rayon);
    // The radius itself.
    p.setPen(QPen(rougeFonce, 1, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QLineF(centre, centre + QPointF(rayon, 0)));
    p.setPen(Qt::NoPen);
    p.setBrush(rougeFonce);
    p.drawEllipse(centre, 1.2, 1.2);
}

void graphes(QPainter &p, const QRectF &cible)
{
    repere(p, cible, { 48, 24 });
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 1, 43, 20));
    p.setPen(QPen(QColor(200, 200, 200), 1));
    for (qreal x = 12.5; x < 47; x += 8)
        p.drawLine(QLineF(x, 1, x, 20));
    for (qreal y = 5.5; y < 20; y += 5)
        p.drawLine(QLineF(5, y, 47, y));
    // Axes with arrowheads.
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QLineF(4.5, 1, 4.5, 21));
    p.drawLine(QLineF(3, 20.5, 47, 20.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({ { 4.5, 0 }, { 2.5, 4 }, { 6.5, 4 } }));
    p.drawPolygon(QPolygonF({ { 48, 20.5 }, { 44, 18.5 }, { 44, 22.5 } }));
    // A property that rises at the start of each period and falls across it,
    // as the atomic radius does.
    const QPolygonF courbe({ { 6, 16 }, { 8, 6 }, { 11, 11 }, { 15, 14 }, { 17, 4 }, { 21, 11 }, { 25, 14 }, { 27, 3 },
        { 32, 9 }, { 36, 12 }, { 40, 13 }, { 42, 2.5 }, { 46, 9 } });
    p.setPen(QPen(QColor(200, 0, 0), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(courbe);
}

void imprimanteTableau(QPainter &p, const QRectF &cible)
{
    repere(p, cible, { 32, 23 });
    imprimante(p, 32, 23, 6);
}

void cours(QPainter &p, const QRectF &cible)
{
    repere(p, cible, { 28, 16 });
    // The cover, seen under the open pages.
    p.setPen(QPen(rougeFonce.darker(130), 1));
    p.setBrush(rougeFonce);
    QPainterPath couverture;
    couverture.moveTo(0.5, 3.5);
    couverture.lineTo(0.5, 15.5);
    couverture.lineTo(27.5, 15.5);
    couverture.lineTo(27.5, 3.5);
    couverture.closeSubpath();
    p.drawPath(couverture);
    // Two pages curving down into the spine.
    for (const int cote : { -1, 1 }) {
        const qreal bord = 14 + cote * 12.5;
        QPainterPath page;
        page.moveTo(14, 3);
        page.cubicTo(14 + cote * 4, 0.5, 14 + cote * 9, 0.5, bord, 1.5);
        page.lineTo(bord, 13.5);
        page.cubicTo(14 + cote * 9, 12.5, 14 + cote * 4, 12.5, 14, 15);
        page.closeSubpath();
        QLinearGradient ombre(14, 0, bord, 0);
        ombre.setColorAt(0, QColor(200, 200, 190));
        ombre.setColorAt(0.3, Qt::white);
        ombre.setColorAt(1, QColor(250, 250, 240));
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(ombre);
        p.drawPath(page);
        p.setPen(QPen(QColor(110, 110, 150), 1));
        for (qreal y = 4.5; y < 12; y += 2)
            p.drawLine(QLineF(14 + cote * 2.5, y + 0.5, 14 + cote * 10.5, y));
    }
}

void aide(QPainter &p, const QRectF &cible)
{
    repere(p, cible, { 16, 16 });
    QLinearGradient bleuRelief(0, 0, 0, 16);
    bleuRelief.setColorAt(0, QColor(80, 140, 240));
    bleuRelief.setColorAt(1, QColor(0, 50, 160));
    p.setPen(QPen(marine, 1));
    p.setBrush(bleuRelief);
    p.drawEllipse(QPointF(8, 8), 7.5, 7.5);
    const QPainterPath signe = pointInterrogation();
    const QRectF boite = signe.boundingRect();
    p.translate(QPointF(8, 8) - boite.center());
    p.fillPath(signe, Qt::white);
}

void fermer(QPainter &p, const QRectF &cible)
{
    repere(p, cible, { 16, 16 });
    // A doorway with its door swung open...
    p.setPen(QPen(QColor(70, 45, 20), 1));
    p.setBrush(QColor(40, 30, 20));
    p.drawRect(QRectF(6.5, 1.5, 8, 13));
    p.setBrush(QColor(190, 130, 70));
    p.drawPolygon(QPolygonF({ { 14.5, 1.5 }, { 11, 3 }, { 11, 15.5 }, { 14.5, 14.5 } }));
    // ...and the way out.
    p.setPen(QPen(QColor(200, 0, 0), 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QLineF(10, 8.5, 4, 8.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    p.drawPolygon(QPolygonF({ { 0.5, 8.5 }, { 5, 4.5 }, { 5, 12.5 } }));
}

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
    imprimante(p, 32, 32, 11);
}

} // namespace ui::dessins
