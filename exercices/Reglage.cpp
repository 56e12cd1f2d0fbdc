/*
 * Converts settings to sheet numbers and back. numeroFiche packs the kinds, range, count and
 * variant into one integer, reglageDeFiche unpacks it, and lisNumeroFiche reads it from typed
 * text. The range's last element and the labels sit alongside.
 */
#include "Reglage.h"

#include "Textes.h"

namespace exercices {

namespace {

// 7 kinds give 127 non-empty combinations; the Sortes flags value itself, 1 to 127, is what gets
// packed.
constexpr int combinaisonsSortes = (1 << std::size(toutesLesSortes)) - 1;
constexpr int nombreEtendues = int(std::size(toutesLesEtendues));
constexpr int nombresPossibles = nombreMaximum - nombreMinimum + 1;

} // namespace

int dernierElement(Etendue etendue)
{
    switch (etendue) {
    case Etendue::vingtPremiers:
        return 20;
    case Etendue::trenteSixPremiers:
        return 36;
    case Etendue::tous:
        break;
    }
    return 103;
}

QString libelle(Etendue etendue)
{
    switch (etendue) {
    case Etendue::vingtPremiers:
        return Textes::tr("Les 20 premiers éléments");
    case Etendue::trenteSixPremiers:
        return Textes::tr("Les 36 premiers");
    case Etendue::tous:
        break;
    }
    return Textes::tr("Les 103 éléments");
}

QString libelle(Sorte sorte)
{
    switch (sorte) {
    case ouEstNom:
        return Textes::tr("Où est… (par le &nom)");
    case ouEstSymbole:
        return Textes::tr("Où est… (par le s&ymbole)");
    case symboleDe:
        return Textes::tr("&Quel est le symbole…");
    case nomDuNumero:
        return Textes::tr("Quel élément a pour numéro a&tomique…");
    case famille:
        return Textes::tr("Les &familles");
    case metal:
        return Textes::tr("&Métal ou non métal");
    case structureElectronique:
        break;
    }
    return Textes::tr("La st&ructure électronique");
}

// number = (code + 1) × 1000 + variant, the code packing the kinds, the
// range and the count: from 1000 to 4 191 999.
std::optional<qint64> numeroFiche(const Reglage &reglage)
{
    const int sortes = int(reglage.sortes.toInt());
    if (sortes <= 0 || sortes > combinaisonsSortes || reglage.nombre < nombreMinimum || reglage.nombre > nombreMaximum
        || reglage.variante < 0 || reglage.variante >= nombreVariantes)
        return std::nullopt;
    // Mixed radix: kinds − 1 (0..126), then range (0..2), then count − 10 (0..10). With ouEstNom
    // alone, the first range, 10 questions and variant 5, the code is 0 and the number 1005. The
    // largest code, (126 × 3 + 2) × 11 + 10 = 4190, gives 4 191 999.
    const qint64 code = (qint64(sortes - 1) * nombreEtendues + int(reglage.etendue)) * nombresPossibles + reglage.nombre
        - nombreMinimum;
    return (code + 1) * nombreVariantes + reglage.variante;
}

std::optional<Reglage> reglageDeFiche(qint64 numero)
{
    const qint64 code = numero / nombreVariantes - 1;
    // Numbers below 1000 give a negative code, and 127 × 3 × 11 = 4191 codes exist.
    if (numero < 0 || code < 0 || code >= qint64(combinaisonsSortes) * nombreEtendues * nombresPossibles)
        return std::nullopt;
    Reglage reglage;
    // Takes the digits back from the least significant: variant, count, range, then kinds.
    reglage.variante = int(numero % nombreVariantes);
    reglage.nombre = nombreMinimum + int(code % nombresPossibles);
    reglage.etendue = toutesLesEtendues[code / nombresPossibles % nombreEtendues];
    reglage.sortes = Sortes::fromInt(int(code / nombresPossibles / nombreEtendues) + 1);
    return reglage;
}

std::optional<Reglage> lisNumeroFiche(const QString &saisie)
{
    QString chiffres = saisie;
    // Blanks, no-break spaces and narrow no-break spaces are dropped, so "4 191 999" reads as
    // 4191999.
    chiffres.remove(u' ').remove(QChar::Nbsp).remove(u'\u202f');
    bool nombre = false;
    const qint64 numero = chiffres.toLongLong(&nombre);
    // toLongLong accepts a sign, which a sheet number never has.
    if (!nombre || chiffres.startsWith(u'+') || chiffres.startsWith(u'-'))
        return std::nullopt;
    return reglageDeFiche(numero);
}

} // namespace exercices
