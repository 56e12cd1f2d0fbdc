/*
 * Translates between the subscript and superscript characters of formulas and the plain characters
 * they stand for: surLaLigne reads pasted text, and the other functions write counts and charges
 * back. Subscript digits form one consecutive run and are shifted by arithmetic, while
 * superscripts are scattered, so they are matched by rank against a paired table.
 */
#include "Indices.h"

namespace indices {

namespace {

constexpr char16_t indiceZero = u'₀';
constexpr char16_t indiceNeuf = u'₉';
// The superscripts and, at the same rank, what they stand for on the line.
constexpr char16_t exposants[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻";
constexpr char16_t surLigne[] = u"0123456789+−";
constexpr int rangPlus = 10;
constexpr int rangMoins = 11;

} // namespace

std::pair<Position, QChar> surLaLigne(QChar c)
{
    if (c >= indiceZero && c <= indiceNeuf)
        return { Position::indice, QChar(char16_t(u'0' + (c.unicode() - indiceZero))) };
    // The string's terminating zero ends the search, and ranks 10 and 11 give the signs.
    for (int i = 0; exposants[i]; ++i) {
        if (exposants[i] == c.unicode())
            return { Position::exposant, QChar(surLigne[i]) };
    }
    return { Position::ligne, c };
}

QString enIndices(qint64 nombre)
{
    QString texte = QString::number(nombre);
    for (QChar &c : texte)
        c = QChar(char16_t(indiceZero + (c.unicode() - u'0')));
    return texte;
}

QString enExposants(qint64 nombre)
{
    QString texte;
    for (const QChar c : QString::number(nombre))
        texte += QChar(exposants[c.unicode() - u'0']);
    return texte;
}

QString enExposant(qint64 charge)
{
    const qint64 valeur = charge < 0 ? -charge : charge;
    // A charge of one shows only its sign, so -1 gives "⁻".
    return (valeur != 1 ? enExposants(valeur) : QString()) + QChar(exposants[charge < 0 ? rangMoins : rangPlus]);
}

} // namespace indices
