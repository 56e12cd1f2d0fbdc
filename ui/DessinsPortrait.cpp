#include "Dessins.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

// The chemist in the manner of a 19th-century engraving: a ruled ground, the
// dark frock coat, the long hair and beard drawn strand by strand, the face
// modelled in soft shadows with the light coming from the upper left.
namespace ui::dessins {

namespace {

constexpr QSizeF taille { 184, 219 };
constexpr qreal pi = std::numbers::pi;

QColor gris(qreal niveau, qreal opacite = 1)
{
    const int g = qBound(0, int(std::lround(niveau)), 255);
    return QColor(g, g, g, qBound(0, int(std::lround(opacite * 255)), 255));
}

// A fixed sequence of pseudo-random numbers: the portrait is the same at
// every size and on every run.
class Hasard
{
public:
    qreal entre(qreal a, qreal b)
    {
        m_etat = m_etat * 6364136223846793005ULL + 1442695040888963407ULL;
        return a + (b - a) * qreal(m_etat >> 11) / qreal(1ULL << 53);
    }

private:
    quint64 m_etat = 1869; // the year of the classification
};

struct Courbe {
    QPointF a, b, c, d; // a cubic Bézier curve

    QPointF en(qreal t) const
    {
        const qreal s = 1 - t;
        return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
    }
};

// A lock of hair between two edges, both running from its roots (t = 0) to
// its end (t = 1). Each strand runs between them at its own place u across
// the lock, waving to either side; the light falls on a band across it.
struct Meche {
    Courbe gauche, droite;
    qreal ondes; // waves along a strand
    qreal amplitude; // pixels
    qreal lumiere; // the place across the lock where it catches the light
    qreal racines; // how far down the lock the strands may start
};

struct Brins {
    int nombre;
    qreal debord; // how far beyond the edges a strand may stray, across the lock
    qreal sombre, clair; // range of greys
    qreal epaisseur; // pen width, pixels
    qreal opacite;
};

void brins(QPainter &p, const Meche &m, const Brins &b, Hasard &h)
{
    constexpr int pas = 32;
    constexpr qreal boucles = 2.5; // neighbouring strands wave together, in locks
    for (int i = 0; i < b.nombre; ++i) {
        const qreal u = h.entre(-b.debord, 1 + b.debord);
        const qreal t0 = h.entre(0, m.racines);
        const qreal t1 = h.entre(0.55, 1.0);
        const qreal phase = 2 * pi * u * boucles + h.entre(-0.7, 0.7);
        const qreal ondes = m.ondes * h.entre(0.9, 1.1);
        const qreal amplitude = m.amplitude * h.entre(0.7, 1.2);
        QPainterPath brin;
        for (int k = 0; k <= pas; ++k) {
            const qreal t = t0 + (t1 - t0) * k / pas;
            const QPointF gauche = m.gauche.en(t);
            QPointF travers = m.droite.en(t) - gauche;
            const QPointF point = gauche + travers * u;
            if (const qreal largeur = std::hypot(travers.x(), travers.y()); largeur > 0)
                travers /= largeur;
            // The waves grow from the roots, where the hair lies flat.
            const QPointF vague = travers * amplitude * std::sin(2 * pi * ondes * t + phase) * std::min(1.0, t * 3);
            if (k == 0)
                brin.moveTo(point + vague);
            else
                brin.lineTo(point + vague);
        }
        const qreal eclairage = std::exp(-std::pow((u - m.lumiere) / 0.3, 2));
        const qreal teinte = qBound(0.0, eclairage + h.entre(-0.45, 0.45), 1.0);
        // Hairs thin out at the root and at the tip.
        const QColor couleur = gris(b.sombre + (b.clair - b.sombre) * teinte, b.opacite);
        QLinearGradient effile(brin.pointAtPercent(0), brin.currentPosition());
        effile.setColorAt(0, Qt::transparent);
        effile.setColorAt(0.12, couleur);
        effile.setColorAt(0.8, couleur);
        effile.setColorAt(1, Qt::transparent);
        p.setPen(QPen(QBrush(effile), b.epaisseur * h.entre(0.7, 1.3), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(brin);
    }
}

// The lock's outline down to t = fin, so that the strands alone make its end.
QPainterPath contour(const Meche &m, qreal fin)
{
    constexpr int pas = 24;
    QPainterPath forme(m.gauche.en(0));
    for (int k = 1; k <= pas; ++k)
        forme.lineTo(m.gauche.en(fin * k / pas));
    for (int k = pas; k >= 0; --k)
        forme.lineTo(m.droite.en(fin * k / pas));
    forme.closeSubpath();
    return forme;
}

// A lock: strands from the shadows to the light, over a base of its dark
// tone unless the lock is thin enough to show what lies under it.
void meche(QPainter &p, const Meche &m, qreal fond, qreal clair, int nombre, Hasard &h, bool epaisse = true)
{
    if (epaisse)
        p.fillPath(contour(m, 0.7), gris(fond));
    p.setBrush(Qt::NoBrush);
    brins(p, m, { nombre, 0, fond * 0.35, fond, 1.0, 0.85 }, h);
    brins(p, m, { nombre, 0, fond * 0.7, clair, 0.75, 0.75 }, h);
    brins(p, m, { nombre / 3, 0, clair, std::min(clair + 40, 245.0), 0.5, 0.7 }, h);
    // Stray hairs break the outline.
    brins(p, m, { nombre / 4, 0.12, fond * 0.6, clair, 0.45, 0.5 }, h);
}

// A soft elliptic shadow (or light), fading from its centre.
void ombre(QPainter &p, QPointF centre, QSizeF rayons, qreal niveau, qreal opacite)
{
    QRadialGradient douce(centre, 1);
    douce.setColorAt(0, gris(niveau, opacite));
    douce.setColorAt(1, gris(niveau, 0));
    p.save();
    p.translate(centre);
    p.scale(rayons.width(), rayons.height());
    p.translate(-centre);
    p.setPen(Qt::NoPen);
    p.setBrush(douce);
    p.drawEllipse(centre, 1, 1);
    p.restore();
}

void fond(QPainter &p)
{
    QLinearGradient jour(0, 0, taille.width(), 0);
    jour.setColorAt(0, gris(196));
    jour.setColorAt(1, gris(228));
    p.fillRect(QRectF(QPointF(), taille), jour);
    // The engraver's ruled ground.
    for (qreal y = 0.5; y < taille.height(); y += 2)
        p.fillRect(QRectF(0, y, taille.width(), 0.5), gris(150, 0.3));
}

void manteau(QPainter &p)
{
    QPainterPath corps;
    corps.moveTo(0, 219);
    corps.lineTo(0, 176);
    corps.cubicTo(8, 166, 30, 158, 60, 146);
    corps.lineTo(124, 146);
    corps.cubicTo(154, 158, 176, 166, 184, 176);
    corps.lineTo(184, 219);
    corps.closeSubpath();
    QLinearGradient drap(0, 150, 184, 219);
    drap.setColorAt(0, gris(75));
    drap.setColorAt(1, gris(22));
    p.fillPath(corps, drap);
    p.save();
    p.setClipPath(corps);
    // Hatching that follows the shoulders.
    p.setBrush(Qt::NoBrush);
    constexpr qreal profondeur = 80;
    for (qreal d = 0; d < profondeur; d += 1.6) {
        p.setPen(QPen(gris(110, 0.22 * (1 - d / profondeur)), 0.5));
        QPainterPath trait;
        trait.moveTo(-5, 176 + d);
        trait.cubicTo(8, 165 + d, 30, 157 + d, 62, 146 + d);
        trait.moveTo(189, 176 + d);
        trait.cubicTo(176, 165 + d, 154, 157 + d, 122, 146 + d);
        p.drawPath(trait);
    }
    // The seams of the sleeves.
    QPainterPath manches;
    manches.moveTo(22, 166);
    manches.cubicTo(26, 185, 24, 205, 18, 219);
    manches.moveTo(162, 166);
    manches.cubicTo(158, 185, 160, 205, 166, 219);
    p.setPen(QPen(gris(10, 0.8), 1.2));
    p.drawPath(manches);
    p.setPen(QPen(gris(120, 0.5), 0.6));
    p.drawPath(manches.translated(-1, 0));
    p.restore();
}

void chevelure(QPainter &p, Hasard &h)
{
    // The back of the head, seen between the strands.
    p.setPen(Qt::NoPen);
    p.setBrush(gris(70));
    p.drawEllipse(QPointF(92, 70), 34, 46);
    // Parted in the middle, thrown back and falling in waves to the shoulders.
    const Meche gauche { { { 91.5, 26 }, { 50, 18 }, { 16, 90 }, { 26, 184 } },
        { { 91.5, 42 }, { 72, 44 }, { 60, 90 }, { 62, 158 } }, 2.8, 4, 0.35, 0.03 };
    const Meche droite { { { 92.5, 42 }, { 112, 44 }, { 124, 90 }, { 122, 158 } },
        { { 92.5, 26 }, { 134, 18 }, { 168, 90 }, { 158, 184 } }, 2.8, 4, 0.6, 0.03 };
    meche(p, gauche, 70, 165, 320, h);
    meche(p, droite, 50, 130, 320, h);
}

// Loose hairs over the temples soften the hairline.
void tempes(QPainter &p, Hasard &h)
{
    const Meche gauche { { { 91, 30 }, { 72, 32 }, { 61, 56 }, { 61, 100 } },
        { { 91, 44 }, { 76, 43 }, { 66, 60 }, { 66, 100 } }, 1, 1, 0.4, 0.2 };
    const Meche droite { { { 93, 44 }, { 108, 43 }, { 118, 60 }, { 118, 100 } },
        { { 93, 30 }, { 112, 32 }, { 123, 56 }, { 123, 100 } }, 1, 1, 0.6, 0.2 };
    meche(p, gauche, 70, 165, 50, h, false);
    meche(p, droite, 50, 130, 50, h, false);
}

QPainterPath formeVisage()
{
    QPainterPath peau;
    peau.moveTo(67, 104);
    peau.cubicTo(63, 84, 63, 62, 72, 52);
    peau.cubicTo(80, 42, 104, 42, 112, 52);
    peau.cubicTo(121, 62, 121, 84, 117, 104);
    peau.cubicTo(110, 124, 74, 124, 67, 104);
    return peau;
}

void visage(QPainter &p)
{
    const QPainterPath peau = formeVisage();
    QRadialGradient lumiere(QPointF(86, 68), 46, QPointF(82, 62));
    lumiere.setColorAt(0, gris(222));
    lumiere.setColorAt(0.6, gris(190));
    lumiere.setColorAt(1, gris(125));
    p.fillPath(peau, lumiere);
    p.save();
    p.setClipPath(peau);
    // The side away from the light, and the shadows of the hair.
    QLinearGradient cote(94, 0, 121, 0);
    cote.setColorAt(0, gris(60, 0));
    cote.setColorAt(1, gris(40, 0.7));
    p.fillRect(QRectF(94, 40, 30, 90), cote);
    ombre(p, { 64, 78 }, { 5, 26 }, 60, 0.5);
    ombre(p, { 92, 43 }, { 24, 5 }, 60, 0.5);
    // Deep-set eyes under a strong brow, hollows under the cheekbones.
    ombre(p, { 80, 79 }, { 11, 7 }, 50, 0.65);
    ombre(p, { 105, 79 }, { 11, 7 }, 35, 0.75);
    ombre(p, { 76, 91 }, { 7, 4 }, 240, 0.45);
    ombre(p, { 73, 98 }, { 6, 9 }, 90, 0.3);
    ombre(p, { 111, 97 }, { 7, 10 }, 50, 0.45);
    ombre(p, { 84, 58 }, { 14, 8 }, 245, 0.5);
    // The engraver's hatching in the shadow: lines that follow the face
    // round, stronger where the shadow deepens.
    constexpr qreal debutHachures = 100;
    constexpr qreal largeurHachures = 22;
    for (qreal x = debutHachures; x < debutHachures + largeurHachures; x += 1.5) {
        QPainterPath trait;
        trait.moveTo(x, 48);
        trait.cubicTo(x + 4, 70, x + 3, 90, x - 3, 118);
        p.setPen(QPen(gris(40, 0.05 + 0.25 * (x - debutHachures) / largeurHachures), 0.45));
        p.drawPath(trait);
    }
    // Lines of age at the corners of the eyes and across the forehead.
    p.setPen(QPen(gris(90, 0.35), 0.5));
    for (const qreal y : { -2.5, 0.0, 2.5 }) {
        p.drawLine(QLineF(71, 81.5 + y, 68, 81.5 + y * 1.8));
        p.drawLine(QLineF(114, 81.5 + y, 117, 81.5 + y * 1.8));
    }
    p.setPen(QPen(gris(110, 0.2), 0.6));
    p.setBrush(Qt::NoBrush);
    for (const qreal y : { 59.0, 64.0 }) {
        QPainterPath ride;
        ride.moveTo(82, y + 1);
        ride.quadTo(92, y - 1.5, 103, y + 1);
        p.drawPath(ride);
    }
    p.restore();
}

void oeil(QPainter &p, QPointF centre, qreal clarte)
{
    constexpr qreal demiLargeur = 5.2;
    QPainterPath amande;
    amande.moveTo(centre + QPointF(-demiLargeur, 0.4));
    amande.quadTo(centre + QPointF(-0.5, -3.2), centre + QPointF(demiLargeur, 0));
    amande.quadTo(centre + QPointF(0, 2.6), centre + QPointF(-demiLargeur, 0.4));
    p.fillPath(amande, gris(175 * clarte));
    p.save();
    p.setClipPath(amande);
    p.setPen(Qt::NoPen);
    p.setBrush(gris(60));
    p.drawEllipse(centre + QPointF(0, -0.4), 2.5, 2.5);
    p.setBrush(gris(12));
    p.drawEllipse(centre + QPointF(0, -0.4), 1.1, 1.1);
    // The upper lid's shadow across the eyeball.
    QLinearGradient paupiereOmbre(0, centre.y() - 3, 0, centre.y() + 0.5);
    paupiereOmbre.setColorAt(0, gris(20, 0.7));
    paupiereOmbre.setColorAt(1, gris(20, 0));
    p.fillRect(QRectF(centre.x() - 6, centre.y() - 4, 12, 5), paupiereOmbre);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(gris(235));
    p.drawEllipse(centre + QPointF(-0.8, -0.9), 0.5, 0.5);
    // The heavy upper lid, its fold, and the lower lid.
    p.setPen(QPen(gris(30), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath paupiere;
    paupiere.moveTo(centre + QPointF(-demiLargeur - 0.5, 0.7));
    paupiere.quadTo(centre + QPointF(-0.5, -3.6), centre + QPointF(demiLargeur + 0.4, 0.3));
    p.drawPath(paupiere);
    p.setPen(QPen(gris(70, 0.45), 0.6));
    QPainterPath plis;
    plis.moveTo(centre + QPointF(-demiLargeur + 0.5, -2.4));
    plis.quadTo(centre + QPointF(0.5, -5.2), centre + QPointF(demiLargeur + 1.2, -1.2));
    plis.moveTo(centre + QPointF(-demiLargeur + 1.5, 2.8));
    plis.quadTo(centre + QPointF(0, 4.2), centre + QPointF(demiLargeur - 0.5, 2.2));
    p.drawPath(plis);
}

// Bushy brows: fine hairs along the arch, thick at the root near the nose.
void sourcil(QPainter &p, QPointF racine, QPointF bout, Hasard &h)
{
    const QPointF sens = bout - racine;
    for (int i = 0; i < 90; ++i) {
        const qreal t = h.entre(0, 1);
        const qreal epaisseur = 3.2 * (1 - 0.55 * t);
        const qreal arc = -2.5 * std::sin(t * pi * 0.9);
        const QPointF depart = racine + sens * t + QPointF(0, arc + h.entre(-0.5, 0.5) * epaisseur);
        const QPointF fin = depart + sens * h.entre(0.06, 0.16) + QPointF(h.entre(-0.6, 0.6), h.entre(-1.8, 0.6));
        p.setPen(QPen(gris(h.entre(15, 110), 0.7), h.entre(0.35, 0.75), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QLineF(depart, fin));
    }
}

void nez(QPainter &p)
{
    // The long bridge: a soft light on its left, the shadow on its right.
    ombre(p, { 91, 92 }, { 2.2, 11 }, 235, 0.55);
    ombre(p, { 97, 93 }, { 2.8, 12 }, 60, 0.45);
    ombre(p, { 92.5, 102 }, { 4.5, 3 }, 235, 0.55);
    // Wings and nostrils, and the shadow cast under the tip.
    ombre(p, { 93, 108 }, { 8, 2.5 }, 40, 0.5);
    p.setPen(QPen(gris(60, 0.35), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath ailes;
    ailes.moveTo(87.5, 100.5);
    ailes.quadTo(84.5, 104, 87.5, 106.5);
    ailes.moveTo(98.5, 100.5);
    ailes.quadTo(101.5, 104, 98, 106.5);
    p.drawPath(ailes);
    ombre(p, { 86.5, 103.5 }, { 2, 3.2 }, 70, 0.45);
    ombre(p, { 99.5, 103.5 }, { 2, 3.2 }, 40, 0.55);
    ombre(p, { 89.5, 106.3 }, { 2.1, 1.1 }, 15, 0.8);
    ombre(p, { 96.5, 106.3 }, { 2.1, 1.1 }, 15, 0.8);
}

// From the sideburns down the cheeks, under the moustache, to a long point
// on the chest.
QPainterPath formeBarbe()
{
    QPainterPath barbe;
    barbe.moveTo(65, 86);
    barbe.cubicTo(69, 100, 74, 110, 84, 114);
    barbe.quadTo(92, 116, 100, 114);
    barbe.cubicTo(110, 110, 115, 100, 119, 86);
    barbe.cubicTo(130, 110, 140, 150, 132, 180);
    barbe.cubicTo(124, 204, 104, 214, 94, 222);
    barbe.cubicTo(82, 214, 60, 204, 52, 180);
    barbe.cubicTo(44, 150, 54, 110, 65, 86);
    return barbe;
}

void barbe(QPainter &p, Hasard &h)
{
    const Meche barbe { { { 66, 86 }, { 46, 130 }, { 46, 186 }, { 93, 222 } },
        { { 118, 86 }, { 138, 130 }, { 138, 186 }, { 95, 222 } }, 2.6, 2.8, 0.38, 0.2 };
    // The beard may spill over the coat and the hair, never over the face.
    QPainterPath partout;
    partout.addRect(QRectF(QPointF(), taille));
    p.save();
    p.setClipPath(partout - formeVisage() + formeBarbe());
    meche(p, barbe, 90, 185, 520, h);
    p.restore();
    // Short whiskers growing up the cheeks blur the edge of the beard.
    p.setBrush(Qt::NoBrush);
    const QPainterPath bord = formeBarbe();
    for (int i = 0; i < 90; ++i) {
        const qreal t = h.entre(0.02, 0.28); // along the upper edge only
        const qreal cote = t < 0.15 ? -1 : 1;
        const QPointF racine = bord.pointAtPercent(t < 0.15 ? t : t + 0.72) + QPointF(0, h.entre(-3, 0.5));
        const QPointF bout = racine + QPointF(cote * h.entre(0, 2.5), h.entre(4, 9));
        p.setPen(QPen(gris(h.entre(60, 170), 0.55), h.entre(0.4, 0.8), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QLineF(racine, bout));
    }
}

// The moustache: hairs rooted along the upper lip, thrown outwards and
// falling into the beard, longer towards the corners of the mouth.
void moustache(QPainter &p, Hasard &h)
{
    p.setBrush(Qt::NoBrush);
    for (const bool dessous : { true, false }) {
        for (const int cote : { -1, 1 }) {
            // Lit from the left: the left half is the lighter.
            const qreal clair = cote < 0 ? 200 : 165;
            for (int i = 0; i < 130; ++i) {
                const qreal u = h.entre(0, 1);
                const QPointF racine(92.5 + cote * (0.5 + 11 * u), 107 + 3 * u + h.entre(-0.5, 1.5));
                const qreal longueur = h.entre(0.6, 1.1);
                const QPointF pli = racine + QPointF(cote * (6 + 3 * u), 3 + 2 * u) * longueur;
                const QPointF bout = racine + QPointF(cote * (10 + 8 * u), 16 + 10 * u) * longueur;
                QPainterPath poil(racine);
                poil.quadTo(pli, bout);
                const qreal niveau = dessous ? h.entre(40, 100) : h.entre(100, clair);
                p.setPen(QPen(gris(niveau, 0.75), dessous ? 1.0 : 0.6, Qt::SolidLine, Qt::RoundCap));
                p.drawPath(poil);
            }
        }
    }
}

} // namespace

void portrait(QPainter &p, const QRectF &cible)
{
    repere(p, cible, taille);
    p.setClipRect(QRectF(QPointF(), taille));
    Hasard h;
    fond(p);
    manteau(p);
    chevelure(p, h);
    visage(p);
    tempes(p, h);
    oeil(p, { 80, 81 }, 1);
    oeil(p, { 105, 81 }, 0.8);
    sourcil(p, { 89, 74 }, { 69, 75 }, h);
    sourcil(p, { 96, 74 }, { 116, 75 }, h);
    nez(p);
    barbe(p, h);
    moustache(p, h);
}

} // namespace ui::dessins
