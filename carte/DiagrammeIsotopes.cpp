#include "DiagrammeIsotopes.h"

#include "Formats.h"
#include "Images.h"
#include "StyleCarte.h"
#include "Surface.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace diagramme {

namespace {

// The translation context of the chart's texts.
class DiagrammeIsotopes
{
    Q_DECLARE_TR_FUNCTIONS(DiagrammeIsotopes)
};

constexpr double tour = 6.28; // the chart's own full turn, a little short of 2π
constexpr double angleMaximal = 6.279; // where the running angle stops
constexpr double ecartMinimal = 0.0001; // the width of an otherwise empty sector
constexpr double seuilDisqueComplet = 99.91; // percent: a single natural isotope
constexpr double debutDisqueDeBase = -6.28; // with its end, two ends on one pixel:
constexpr double finDisqueDeBase = -0.001; // the whole disc

// Geometry, in parts of the surface's width and in line heights of 8 points.
constexpr double partsRayon = 12;
constexpr double partsCentre = 6;
constexpr double lignesAuDessusDuCentre = 3.5;
constexpr double lignesDuBloc = 11;
constexpr double interligneLegende = 1.5;

constexpr qreal taillePoints = 8;
constexpr qreal tailleApres = 10;
constexpr qreal tailleSansIsotope = 10;

// Sectors 0 to 6 take the palette colours 9 to 15; the eighth and later ones
// are orange.
QColor couleurSecteur(int k)
{
    constexpr int premiereCouleur = 9;
    constexpr int couleursDePalette = 7;
    return k < couleursDePalette ? ui::palette(premiereCouleur + k) : ui::orange;
}

// An orange disc with the radioactivity symbol, and the words beside it.
void signeSansIsotope(ui::Surface &s, QPointF centre, int rayon)
{
    s.setCouleurRemplissage(ui::orange);
    s.cercle(centre, rayon, ui::noir);
    const ui::Image &radio = ui::images::radioCarte();
    s.peint(centre - QPointF(radio.taille().width() / 2, radio.taille().height() / 2), radio);
    s.setTaille(tailleSansIsotope);
    s.setGras(true);
    s.setPosition({ 2 * centre.x(), centre.y() - s.hauteurTexte() / 2 });
    s.setCouleurTexte(ui::orange);
    s.ecrit(DiagrammeIsotopes::tr("Pas d'isotope stable"));
    s.finLigne();
}

// «A =  16 : 99,76 %», at the legend line's position.
void ligneLegende(ui::Surface &s, const Isotope &isotope)
{
    const QLocale &locale = ui::localeNombres();
    s.setItalique(true);
    s.ecrit(u"A"_s);
    s.setItalique(false);
    s.ecrit(u" = "_s);
    s.ecrit(ui::nombreImprime(isotope.nombreDeMasse, locale));
    s.ecrit(u":"_s);
    s.ecrit(ui::nombreImprime(isotope.pourcentage, locale));
    s.ecrit(u"%"_s);
}

} // namespace

Secteur secteurSuivant(Angles &angles, double p)
{
    angles.angleprec = angles.angle;
    angles.angle = float(angles.angle + p * tour / 100);
    if (angles.angle > angleMaximal)
        angles.angle = float(angleMaximal);
    if (angles.angle == angles.angleprec) {
        if (angles.angleprec <= ecartMinimal)
            angles.angle = float(angles.angle + ecartMinimal);
        else
            angles.angleprec = float(angles.angleprec - ecartMinimal);
    }
    if (p > seuilDisqueComplet)
        return { angles.angleprec - tour, angles.angle - tour, true };
    return { angles.angle - tour, angles.angleprec - tour, false };
}

int dessine(ui::Surface &s, const QList<Isotope> &isotopes, Angles &angles)
{
    s.setTaille(taillePoints);
    const int largeur = s.taille().width();
    const int r = ui::arrondi(largeur / partsRayon);
    const int cx = ui::arrondi(largeur / partsCentre);
    const int cy = ui::arrondi(s.y() + r);
    const int yl = ui::arrondi(cy - lignesAuDessusDuCentre * s.hauteurTexte(u"W"_s));
    const int ys2 = ui::arrondi(yl + lignesDuBloc * s.hauteurTexte(u"X"_s));
    const QPointF centre(cx, cy);
    s.setRemplissagePlein(true);

    if (isotopes.isEmpty()) {
        signeSansIsotope(s, centre, r);
    } else {
        angles.angle = 0;
        s.setCouleurRemplissage(ui::gris);
        s.secteur(centre, r, ui::noir, debutDisqueDeBase, finDisqueDeBase);
        int k = 0;
        for (const Isotope &isotope : isotopes) {
            const qreal hauteurLigne = s.hauteurTexte(u"W"_s);
            const qreal y = yl + interligneLegende * hauteurLigne * (k - 1);
            s.setPosition({ 2 * cx + 2 * hauteurLigne, y });
            ligneLegende(s, isotope);
            s.setCouleurRemplissage(couleurSecteur(k));
            s.boite(QPointF(2 * cx, y), QPointF(2 * cx + hauteurLigne, y + hauteurLigne), ui::noir);
            const Secteur secteur = secteurSuivant(angles, isotope.pourcentage);
            s.secteur(centre, r, ui::noir, secteur.debut, secteur.fin, !secteur.disque);
            ++k;
        }
    }

    s.setRemplissagePlein(false);
    s.setTaille(tailleApres);
    s.setGras(false);
    s.setItalique(false);
    s.setCouleurTexte(carte::bleuTexte);
    return ys2;
}

} // namespace diagramme
