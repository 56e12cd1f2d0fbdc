/*
 * Builds every text the calculator writes from one Formule: the result line with Unicode
 * subscripts, its spoken form with the digits put back on the line, the table's headings and
 * cells, and a tab-separated copy. The copy is assembled from resultat, entetes and cellules, so
 * the clipboard carries the same words and columns as the window.
 */
#include "TexteMasse.h"

#include "Elements.h"
#include "Formats.h"
#include "Formule.h"
#include "Indices.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

using indices::Position;

QString uneDecimale(double valeur)
{
    return ui::nombreDecimales(valeur, 1, 1, ui::localeNombres());
}

// "SO₄²⁻" -> "SO4 2−": a speech synthesiser reads digits on the line.
QString enLigne(const QString &ecrite)
{
    // Subscript digits join the letters before them. A space is added only where an exponent run
    // begins, so that "SO₄²⁻" reads as "SO4 2−" and the charge is not heard as part of the count.
    QString ligne;
    Position precedente = Position::ligne;
    for (const QChar c : ecrite) {
        const auto [position, caractere] = indices::surLaLigne(c);
        // Only the first character of an exponent run adds a space: in "²⁻" the "⁻" follows an
        // exponent and is appended directly.
        if (position == Position::exposant && precedente != Position::exposant)
            ligne += u' ';
        ligne += caractere;
        precedente = position;
    }
    return ligne;
}

// A count of atoms: whole as a rule, with its decimals for a fractional hydrate (CaSO₄·½H₂O: 4,5 O).
QString nombreAtomes(double atomes)
{
    // A whole count such as 4.0 goes to the grouped whole form; 4.5, from a half-hydrate, goes to
    // the decimal form.
    return atomes == std::floor(atomes) ? ui::nombreGroupe(atomes)
                                        : ui::nombreDecimales(atomes, 1, 2, ui::localeNombres());
}

} // namespace

QString TexteMasse::resultat(const Formule &formule)
{
    return tr("M(%1) = %2\u00a0g·mol⁻¹").arg(formule.ecrite, uneDecimale(formule.masseMolaire));
}

QString TexteMasse::resultatParle(const Formule &formule)
{
    return tr("Masse molaire de %1\u00a0: %2 grammes par mole")
        .arg(enLigne(formule.ecrite), uneDecimale(formule.masseMolaire));
}

QStringList TexteMasse::entetes()
{
    return { tr("Symbole"), tr("Nom"), tr("Nombre d'atomes"), tr("M (g·mol⁻¹)"), tr("Contribution (g·mol⁻¹)"),
        tr("% en masse") };
}

QStringList TexteMasse::cellules(const Formule &formule, const Constituant &constituant, const Elements &elements)
{
    // The six cells are in the same order as entetes(), which sets the table's column count and
    // the copy's heading row.
    return { elements[constituant.z].symbole, elements[constituant.z].nom, nombreAtomes(constituant.atomes),
        uneDecimale(constituant.masseElement), uneDecimale(constituant.contribution),
        tr("%1\u00a0%").arg(uneDecimale(formule.pourcentage(constituant))) };
}

QString TexteMasse::copie(const Formule &formule, const Elements &elements)
{
    // The first line is the result, the second holds the headings joined by tabs, and then there
    // is one line per constituent. The final newline ends the last row as well.
    QStringList lignes { resultat(formule), entetes().join(u'\t') };
    for (const Constituant &c : formule.constituants)
        lignes.append(cellules(formule, c, elements).join(u'\t'));
    return lignes.join(u'\n') + u'\n';
}
