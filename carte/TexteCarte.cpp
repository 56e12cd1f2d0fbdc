/*
 * Builds the spoken text of the card from the element records. nom gives the window's name with
 * its French article, and fiche joins one line per fact in the order the sheet shows them. The
 * private helpers turn isotopes, shell structure and temperatures into phrases. Numbers go through
 * the ui formatters with the numbers locale, and every phrase goes through the TexteCarte
 * translation context.
 */
#include "TexteCarte.h"

#include "Article.h"
#include "Elements.h"
#include "Formats.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace texteCarte {

namespace {

// The translation context of the card's spoken texts.
class TexteCarte
{
    // Declares a static tr() whose context is "TexteCarte", so every phrase of the card is
    // translated under that one name.
    Q_DECLARE_TR_FUNCTIONS(TexteCarte)
};

QString isotopes(const Element &element)
{
    // An element with no natural isotope gets one sentence instead of an empty list.
    if (element.isotopesNaturels.isEmpty())
        return TexteCarte::tr("Pas d'isotope stable");
    QStringList parts;
    // Each isotope becomes a phrase like "A = 23 : 100 %". The printed numbers are trimmed of
    // surrounding spaces before they go into it.
    for (const Isotope &isotope : element.isotopesNaturels)
        parts.append(TexteCarte::tr("A = %1 : %2 %")
                         .arg(ui::nombreImprime(isotope.nombreDeMasse, ui::localeNombres()).trimmed(),
                             ui::nombreImprime(isotope.pourcentage, ui::localeNombres()).trimmed()));
    // The isotopes are joined with " ; " so that the colon inside each isotope's phrase stays
    // distinct from the separator.
    return TexteCarte::tr("Isotopes naturels : %1").arg(parts.join(u" ; "_s));
}

// "K 2, L 8, M 1": each shell's letter with its number of electrons.
QString structure(const Element &element)
{
    // " 2 8 1" splits into "2", "8" and "1", with empty pieces dropped. The loop pairs them with
    // the letters "KLM" and stops at the shorter of the two lists, so a mismatch drops the surplus
    // instead of reading past either list.
    const QStringList nombres = element.structure.split(u' ', Qt::SkipEmptyParts);
    QStringList couches;
    for (qsizetype i = 0; i < element.couches.size() && i < nombres.size(); ++i)
        couches.append(element.couches.at(i) + u' ' + nombres.at(i));
    return TexteCarte::tr("Structure électronique : %1").arg(couches.join(u", "_s));
}

QString temperature(std::optional<float> valeur)
{
    // An absent temperature is read as "inconnue" instead of a number.
    return valeur ? TexteCarte::tr("%1 °C").arg(ui::nombreGroupe(*valeur)) : TexteCarte::tr("inconnue");
}

} // namespace

QString nom(int z)
{
    // A z outside 1..103 throws out_of_range from the table.
    return TexteCarte::tr("Carte d'identité %1").arg(article::avecDe(Elements::table()[z].nom));
}

QString fiche(int z)
{
    const Element &element = Elements::table()[z];
    const QLocale &locale = ui::localeNombres();
    // The two temperature lines depend on sublime. A subliming element has no boiling point, and
    // its fusion value is read out as its sublimation point.
    const QStringList lignes {
        TexteCarte::tr("Numéro atomique : Z = %1").arg(z),
        TexteCarte::tr("Symbole : %1").arg(element.symbole),
        TexteCarte::tr("Nom : %1").arg(element.nom),
        TexteCarte::tr("Masse molaire atomique : M = %1 g · mol⁻¹").arg(ui::masseMolaire(element.masse)),
        isotopes(element),
        structure(element),
        TexteCarte::tr("Température d'ébullition : %1")
            .arg(element.sublime ? TexteCarte::tr("aucune, le corps simple se sublime")
                                 : temperature(element.ebullition)),
        (element.sublime ? TexteCarte::tr("Température de sublimation : %1")
                         : TexteCarte::tr("Température de fusion : %1"))
            .arg(temperature(element.fusion)),
        TexteCarte::tr("État physique dans les CNTP : %1").arg(enMot(element.etat)),
        TexteCarte::tr("Découverte : %1")
            .arg(element.decouverte ? ui::nombreGeneral(float(*element.decouverte), locale)
                                    : TexteCarte::tr("avant J.-C.")),
        TexteCarte::tr("Rayon atomique : %1")
            .arg(element.rayon ? TexteCarte::tr("r = %1 nm").arg(ui::nombreDecimales(*element.rayon, 3, 6, locale))
                               : TexteCarte::tr("inconnu")),
        TexteCarte::tr("Pour en savoir plus : %1").arg(element.description.trimmed()),
    };
    // One fact a line, joined with newlines and with no trailing one.
    return lignes.join(u'\n');
}

} // namespace texteCarte
