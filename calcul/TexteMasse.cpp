#include "TexteMasse.h"

#include "ElementsFormule.h"
#include "Formats.h"
#include "Formule.h"
#include "Indices.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using indices::Position;

QString uneDecimale(double valeur)
{
    return ui::nombreDecimales(valeur, 1, 1, ui::localeNombres());
}

// "SO₄²⁻" -> "SO<sub>4</sub><sup>2−</sup>"; a long formula may break after
// any count, so that it wraps in the window instead of widening it.
QString enRiche(const QString &ecrite)
{
    QString riche;
    Position courante = Position::ligne;
    auto ferme = [&] {
        if (courante == Position::indice)
            riche += u"</sub>\u200b"_s;
        else if (courante == Position::exposant)
            riche += u"</sup>"_s;
    };
    for (const QChar c : ecrite) {
        const auto [position, caractere] = indices::surLaLigne(c);
        if (position != courante) {
            ferme();
            if (position == Position::indice)
                riche += u"<sub>"_s;
            else if (position == Position::exposant)
                riche += u"<sup>"_s;
            courante = position;
        }
        riche += QString(caractere).toHtmlEscaped();
    }
    ferme();
    return riche;
}

// "SO₄²⁻" -> "SO4 2−": a speech synthesiser reads digits on the line.
QString enLigne(const QString &ecrite)
{
    QString ligne;
    Position precedente = Position::ligne;
    for (const QChar c : ecrite) {
        const auto [position, caractere] = indices::surLaLigne(c);
        if (position == Position::exposant && precedente != Position::exposant)
            ligne += u' ';
        ligne += caractere;
        precedente = position;
    }
    return ligne;
}

} // namespace

QString TexteMasse::resultat(const Formule &formule)
{
    return tr("M(%1) = %2 g·mol⁻¹").arg(formule.ecrite, uneDecimale(formule.masseMolaire));
}

QString TexteMasse::resultatRiche(const Formule &formule)
{
    return tr("M(%1) = %2 g·mol<sup>−1</sup>").arg(enRiche(formule.ecrite), uneDecimale(formule.masseMolaire));
}

QString TexteMasse::resultatParle(const Formule &formule)
{
    return tr("Masse molaire de %1 : %2 grammes par mole")
        .arg(enLigne(formule.ecrite), uneDecimale(formule.masseMolaire));
}

QStringList TexteMasse::entetes()
{
    return { tr("Symbole"), tr("Nom"), tr("Nombre d'atomes"), tr("M (g/mol)"), tr("Contribution (g/mol)"),
        tr("% en masse") };
}

QStringList TexteMasse::cellules(
    const Formule &formule, const Constituant &constituant, const ElementsFormule &elements)
{
    return { elements.symbole(constituant.z), elements.nom(constituant.z), ui::nombreGroupe(double(constituant.atomes)),
        uneDecimale(constituant.masseElement), uneDecimale(constituant.contribution),
        tr("%1\u00a0%").arg(uneDecimale(formule.pourcentage(constituant))) };
}

QString TexteMasse::copie(const Formule &formule, const ElementsFormule &elements)
{
    QStringList lignes { resultat(formule), entetes().join(u'\t') };
    for (const Constituant &c : formule.constituants)
        lignes.append(cellules(formule, c, elements).join(u'\t'));
    return lignes.join(u'\n') + u'\n';
}
