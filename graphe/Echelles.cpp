/*
 * Describes the four graphs of an element property against Z. Each Echelle gives the titles, the
 * file name, the axis scale and ticks, and the label formatter. It also gives the function for an
 * element's values (none when unknown, several for isotopes), the read-out, and how points are
 * drawn. echelle maps a choice from 1 to 4 to its graph, and yorigine places the Z axis for it.
 */
#include "Echelles.h"

#include "DispositionGraphe.h"
#include "Elements.h"
#include "Formats.h"
#include "TextesGraphe.h"

#include <QStringList>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace echelles {

namespace {

// Graphs 3 and 4, the temperatures, use the higher Z axis.
constexpr int premierGrapheAOrigineHaute = 3;
constexpr double milliemesParNanometre = 1000.0;

QString entier(int v)
{
    return QString::number(v);
}

// Radius labels count thousandths of a nanometre and show nanometres.
QString nanometres(int v)
{
    // Divides by 1000, so a tick at 200 thousandths reads 0.2 nm.
    return ui::nombreDecimales(v / milliemesParNanometre, 2, 2, ui::localeNombres());
}

// The graphs with one value per element read it alone.
QString lectureNanometres(const QList<double> &valeurs)
{
    // Only the first value is read, so the list must not be empty.
    return ui::nombreDecimales(valeurs.first() / milliemesParNanometre, 3, 3, ui::localeNombres())
        + TextesGraphe::tr(" nm");
}

QString lectureDegres(const QList<double> &valeurs)
{
    return ui::nombreGroupe(valeurs.first()) + TextesGraphe::tr(" °C");
}

// Every natural isotope's mass number, in the order listed, as "A = 35, 37".
QString lectureNombresDeMasse(const QList<double> &valeurs)
{
    QStringList nombres;
    for (double a : valeurs)
        nombres.append(QString::number(a));
    return u"A = "_s + nombres.join(u", "_s);
}

QList<double> nombresDeMasse(int z)
{
    QList<double> valeurs;
    // One value per natural isotope; an element with none gives an empty list.
    for (const Isotope &isotope : Elements::table()[z].isotopesNaturels)
        valeurs.append(isotope.nombreDeMasse);
    return valeurs;
}

QList<double> valeurSiConnue(std::optional<float> valeur)
{
    // An unknown value gives an empty list rather than a zero.
    return valeur ? QList<double> { *valeur } : QList<double>();
}

// The radii are given to the thousandth of a nanometre, the unit of the axis:
// read as whole thousandths, a radius such as 0.173 nm lies exactly halfway
// between two pixels (259.5) and goes to the even one like every rounding,
// instead of to whichever side its single-precision approximation falls.
QList<double> rayon(int z)
{
    const std::optional<float> r = Elements::table()[z].rayon;
    return r ? QList<double> { double(ui::arrondi(*r * milliemesParNanometre)) } : QList<double>();
}

QList<double> tfus(int z)
{
    return valeurSiConnue(Elements::table()[z].fusion);
}

QList<double> tebul(int z)
{
    return valeurSiConnue(Elements::table()[z].ebullition);
}

} // namespace

const Echelle *echelle(int choixgraphe)
{
    // Built once on the first call, so its texts are translated with the translator installed at
    // that moment.
    static const std::array<Echelle, 4> graphes { {
        {
            .titre = TextesGraphe::tr("Nombre de nucléons (A) en fonction du numéro atomique (Z)"),
            .titreAxe = TextesGraphe::tr("Nombre de nucléons (A)"),
            .fichier = u"graphe-nucleons"_s,
            .pixels = 2,
            .unites = 1,
            .mineures = { 1, 240, 1 },
            .majeures = { 10, 240, 10 },
            .etiquette = entier,
            .valeurs = nombresDeMasse,
            .lecture = lectureNombresDeMasse,
            .relie = false,
            .droiteDeReference = true,
        },
        {
            .titre = TextesGraphe::tr("Rayon atomique en fonction du numéro atomique (Z)"),
            .titreAxe = TextesGraphe::tr("Rayon atomique (nm)"),
            .fichier = u"graphe-rayon"_s,
            .pixels = 3,
            .unites = 2,
            .mineures = { 2, 300, 2 },
            .majeures = { 10, 300, 10 },
            .etiquette = nanometres,
            .valeurs = rayon,
            .lecture = lectureNanometres,
            .relie = true,
            .droiteDeReference = false,
        },
        {
            .titre = TextesGraphe::tr("Température de fusion en fonction du numéro atomique (Z)"),
            .titreAxe = TextesGraphe::tr("Température de fusion (°C)"),
            .fichier = u"graphe-fusion"_s,
            .pixels = 1,
            .unites = 10,
            .mineures = { -260, 4000, 20 },
            .majeures = { -200, 4000, 200 },
            .etiquette = entier,
            .valeurs = tfus,
            .lecture = lectureDegres,
            .relie = true,
            .droiteDeReference = false,
        },
        {
            .titre = TextesGraphe::tr("Température d'ébullition en fonction du numéro atomique (Z)"),
            .titreAxe = TextesGraphe::tr("Température d'ébullition (°C)"),
            .fichier = u"graphe-ebullition"_s,
            .pixels = 1,
            .unites = 15,
            .mineures = { -270, 6000, 30 },
            .majeures = { 0, 6000, 300 },
            .etiquette = entier,
            .valeurs = tebul,
            .lecture = lectureDegres,
            .relie = true,
            .droiteDeReference = false,
        },
    } };
    // Any choice outside 1 to 4 gives nullptr, which callers must test.
    if (choixgraphe < 1 || choixgraphe > int(graphes.size()))
        return nullptr;
    // choixgraphe counts from 1.
    return &graphes[std::size_t(choixgraphe - 1)];
}

int yorigine(int choixgraphe)
{
    // The choice is not range-checked. Choices of 2 and below (0 included) get the lower axis at y
    // = 520, and choices of 3 and above (5 included) get the higher one at y = 460.
    return choixgraphe >= premierGrapheAOrigineHaute ? dispositionGraphe::yOrigineHaute
                                                     : dispositionGraphe::yOrigineBasse;
}

} // namespace echelles
