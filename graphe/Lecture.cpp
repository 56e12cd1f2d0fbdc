/*
 * Turns the pointer's x into the nearest element's Z, then words that element's value with the
 * same Echelle that draws the graph, for the window's tool-tip.
 */
#include "Lecture.h"

#include "DispositionGraphe.h"
#include "Echelles.h"
#include "Elements.h"
#include "Formats.h"
#include "TextesGraphe.h"

#include <QList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace { } // namespace

namespace lecture {

int zProche(double x)
{
    // Inverts xDeZ of the drawing; the clamp makes a pointer beyond either end name the first or
    // last element.
    const int z = ui::arrondi((x - dispositionGraphe::xAxeVertical) / dispositionGraphe::pasZ);
    return std::clamp(z, forme::premierElement, forme::dernierElement);
}

QString lectureGraphe(int choixgraphe, int z)
{
    const echelles::Echelle *echelle = echelles::echelle(choixgraphe);
    if (!echelle)
        return QString();
    const QList<double> valeurs = echelle->valeurs(z);
    const QString valeur = valeurs.isEmpty() ? TextesGraphe::tr("pas de valeur") : echelle->lecture(valeurs);
    return TextesGraphe::tr("%1 (Z = %2) : %3").arg(Elements::table()[z].nom, QString::number(z), valeur);
}

} // namespace lecture
