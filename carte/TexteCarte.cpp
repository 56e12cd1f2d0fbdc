#include "TexteCarte.h"

#include "Article.h"
#include "Elements.h"
#include "Formats.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace texteCarte {

namespace {

// The program's texts, French in the source, through the translation.
QString tr(const char *texte)
{
    return QCoreApplication::translate("TexteCarte", texte);
}

QString isotopes(const Element &element)
{
    if (element.isotopesNaturels.isEmpty())
        return tr("Pas d'isotope stable");
    QStringList parts;
    for (const Isotope &isotope : element.isotopesNaturels)
        parts.append(tr("A = %1 : %2 %")
                         .arg(ui::nombreImprime(isotope.nombreDeMasse, ui::localeNombres()).trimmed(),
                             ui::nombreImprime(isotope.pourcentage, ui::localeNombres()).trimmed()));
    return tr("Isotopes naturels : %1").arg(parts.join(u" ; "_s));
}

// "K 2, L 8, M 1": each shell's letter with its number of electrons.
QString structure(const Element &element)
{
    const QStringList nombres = element.structure.split(u' ', Qt::SkipEmptyParts);
    QStringList couches;
    for (qsizetype i = 0; i < element.couches.size() && i < nombres.size(); ++i)
        couches.append(element.couches.at(i) + u' ' + nombres.at(i));
    return tr("Structure électronique : %1").arg(couches.join(u", "_s));
}

QString temperature(std::optional<float> valeur)
{
    return valeur ? tr("%1 °C").arg(ui::nombreGroupe(*valeur)) : tr("inconnue");
}

} // namespace

QString nom(int z)
{
    return tr("Carte d'identité %1").arg(article::avecDe(Elements::table()[z].nom));
}

QString fiche(int z)
{
    const Element &element = Elements::table()[z];
    const QLocale &locale = ui::localeNombres();
    const QStringList lignes {
        tr("Numéro atomique : Z = %1").arg(z),
        tr("Symbole : %1").arg(element.symbole),
        tr("Nom : %1").arg(element.nom),
        tr("Masse molaire atomique : M = %1 g · mol⁻¹").arg(ui::masseMolaire(element.masse)),
        isotopes(element),
        structure(element),
        tr("Température d'ébullition : %1").arg(temperature(element.ebullition)),
        (element.sublime ? tr("Température de sublimation : %1") : tr("Température de fusion : %1"))
            .arg(temperature(element.fusion)),
        tr("État physique dans les CNTP : %1").arg(enMot(element.etat)),
        tr("Découverte : %1")
            .arg(element.decouverte ? ui::nombreGeneral(float(*element.decouverte), locale) : tr("avant J.-C.")),
        tr("Rayon atomique : %1")
            .arg(
                element.rayon ? tr("r = %1 nm").arg(ui::nombreDecimales(*element.rayon, 3, 6, locale)) : tr("inconnu")),
        tr("Pour en savoir plus : %1").arg(element.description.trimmed()),
    };
    return lignes.join(u'\n');
}

} // namespace texteCarte
