/*
 * Draws a graph onto any Surface in a fixed order: clear, font, Z axis, then, only for a choice
 * that has an Echelle, the vertical axis with its graduations, the optional reference line and the
 * data. Every position comes from the dispositionGraphe constants offset by yorigine, and a value
 * v sits hauteur(v) pixels above it because screen y grows downward. The caption and yorigine are
 * returned so that the window can place its guides on the same axis.
 */
#include "Tracegraphe.h"

#include "DispositionGraphe.h"
#include "Echelles.h"
#include "Formats.h"
#include "Forme.h"
#include "Surface.h"
#include "TextesGraphe.h"

#include <QPointF>

using namespace Qt::Literals::StringLiterals;
namespace d = dispositionGraphe;

namespace {

constexpr qreal taillePolice = 10; // points

double xDeZ(int z)
{
    // Element z lies z steps of pasZ right of the vertical axis; zProche inverts this.
    return d::xAxeVertical + d::pasZ * z;
}

void traceAxeZ(ui::Surface &surface, int yorigine)
{
    surface.ligne(QPointF(d::xAxeVertical, yorigine), QPointF(d::finAxeZ, yorigine), ui::noir);
    const double xFleche = d::finAxeZ - d::longueurFleche;
    surface.ligne(QPointF(xFleche, yorigine - d::demiLargeurFleche), QPointF(d::finAxeZ, yorigine), ui::noir);
    surface.ligne(QPointF(xFleche, yorigine + d::demiLargeurFleche), QPointF(d::finAxeZ, yorigine), ui::noir);

    // Tick offsets are relative to yorigine, so the whole axis drops with the temperature graphs'
    // lower origin.
    for (int i = 1; i <= d::dernierTraitZ; ++i)
        surface.ligne(QPointF(xDeZ(i), yorigine + d::traitMineurZHaut), QPointF(xDeZ(i), yorigine + d::traitMineurZBas),
            ui::gris);

    for (int i = d::premiereEtiquetteZ; i <= d::derniereEtiquetteZ; i += d::pasEtiquettesZ) {
        surface.ligne(QPointF(xDeZ(i), yorigine + d::traitMajeurZHaut), QPointF(xDeZ(i), yorigine + d::traitMajeurZBas),
            ui::noir);
        const QString etiquette = QString::number(i);
        // Each label is centred under its tick by moving it left by half its width.
        surface.setPosition(QPointF(xDeZ(i) - surface.largeurTexte(etiquette) / 2, yorigine + d::decalageEtiquetteZ));
        surface.ecrit(etiquette);
    }

    surface.setPosition(QPointF(d::titreAxeZ.x(), yorigine + d::titreAxeZ.y()));
    surface.ecrit(TextesGraphe::tr("Numéro atomique (Z)"));
}

void traceAxeVertical(ui::Surface &surface, const echelles::Echelle &echelle, int yorigine)
{
    const QPointF sommet(d::xAxeVertical, d::hautAxeVertical);
    surface.ligne(sommet, QPointF(d::xAxeVertical, d::basAxeVertical), ui::noir);
    const double yFleche = d::hautAxeVertical + d::longueurFleche;
    surface.ligne(sommet, QPointF(d::xAxeVertical + d::demiLargeurFleche, yFleche), ui::noir);
    surface.ligne(sommet, QPointF(d::xAxeVertical - d::demiLargeurFleche, yFleche), ui::noir);

    const echelles::Graduations &mineures = echelle.mineures;
    for (int v = mineures.premiere; v <= mineures.derniere; v += mineures.pas) {
        // Not rounded: with pixels 3 and unites 20, v = 50 lies 7.5 pixels above the axis, and
        // negative values fall below it.
        const double y = yorigine - echelle.hauteur(v);
        surface.ligne(QPointF(d::traitMineurGauche, y), QPointF(d::traitMineurDroite, y), ui::gris);
    }

    const echelles::Graduations &majeures = echelle.majeures;
    // Drawn after the minor ticks, so a value in both gets its black tick on top.
    for (int v = majeures.premiere; v <= majeures.derniere; v += majeures.pas) {
        const double y = yorigine - echelle.hauteur(v);
        surface.ligne(QPointF(d::traitMajeurGauche, y), QPointF(d::traitMajeurDroite, y), ui::noir);
        const QString etiquette = echelle.etiquette(v);
        // Labels end at bordEtiquettes and are centred vertically on their tick.
        surface.setPosition(
            QPointF(d::bordEtiquettes - surface.largeurTexte(etiquette), y - surface.hauteurTexte(etiquette) / 2));
        surface.ecrit(etiquette);
    }

    surface.setPosition(d::titreAxeVertical);
    surface.ecrit(echelle.titreAxe);
}

void traceDroiteDeReference(ui::Surface &surface, int yorigine)
{
    surface.ligne(QPointF(d::xAxeVertical, yorigine), d::finDroiteReference, ui::rouge);
    // The text colour is left red; nothing drawn after this writes text.
    surface.setCouleurTexte(ui::rouge);
    surface.setPosition(d::texteDroiteReference);
    surface.ecrit(TextesGraphe::tr("A = 2 Z"));
}

// Isolated points, or a line through the values that runs straight over the
// elements without one.
void traceDonnees(ui::Surface &surface, const echelles::Echelle &echelle, int yorigine)
{
    // The first value of the whole graph starts the line as a point, and each later one is joined
    // from the last. Elements with no value are crossed by one straight segment, and several
    // values of one Z are chained.
    bool premierPoint = true;
    for (int z = forme::premierElement; z <= forme::dernierElement; ++z) {
        for (double valeur : echelle.valeurs(z)) {
            // The height is rounded to a whole pixel here, unlike the ticks.
            const QPointF point(xDeZ(z), yorigine - ui::arrondi(echelle.hauteur(valeur)));
            if (echelle.relie && !premierPoint)
                surface.ligneVers(point, ui::bleu);
            else
                surface.point(point, ui::bleu);
            premierPoint = false;
        }
    }
}

} // namespace

Trace tracegraphe(ui::Surface &surface, int choixgraphe)
{
    const int yorigine = echelles::yorigine(choixgraphe);
    // Cleared first, since the same surface is drawn again on each redraw.
    surface.efface();
    surface.setFace(ui::Face::Arial);
    surface.setTaille(taillePolice);
    surface.setCouleurTexte(ui::noir);
    traceAxeZ(surface, yorigine);

    const echelles::Echelle *echelle = echelles::echelle(choixgraphe);
    if (!echelle)
        return { QString(), yorigine };
    traceAxeVertical(surface, *echelle, yorigine);
    if (echelle->droiteDeReference)
        traceDroiteDeReference(surface, yorigine);
    traceDonnees(surface, *echelle, yorigine);
    return { echelle->titre, yorigine };
}
