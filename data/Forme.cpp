/*
 * Maps Z to a row and column of the table and back by scanning runs of consecutive elements that
 * share a row. A list of period starts gives each Z its period, and sideways steps stay within one
 * period. Vertical steps move one row from the element's place and never cross between the main
 * rows and the two rare-earth rows.
 */
#include "Forme.h"

#include <array>

namespace forme {

namespace {

struct Suite {
    int premier; // first Z of a run of one row
    int dernier;
    int ligne;
    int colonne; // column of the first Z
};

// For example, Z 26 falls in the run 19..36, so it sits in row 4, column 1 + 26 - 19 = 8.
constexpr Suite suites[] = {
    { 1, 1, 1, 1 },
    { 2, 2, 1, 18 },
    { 3, 4, 2, 1 },
    { 5, 10, 2, 13 },
    { 11, 12, 3, 1 },
    { 13, 18, 3, 13 },
    { 19, 36, 4, 1 },
    { 37, 54, 5, 1 },
    { 55, 57, 6, 1 },
    { 58, 71, ligneLanthanides, colonneTerresRares },
    { 72, 86, 6, 4 },
    { 87, 89, 7, 1 },
    { 90, 103, ligneActinides, colonneTerresRares },
};

// The first element of each period, and one past the last.
constexpr std::array debutsDePeriode { 1, 3, 11, 19, 37, 55, 87, dernierElement + 1 };

// Rows 8 and 9 stand for the sixth and seventh periods.
constexpr bool memeBloc(int ligneA, int ligneB)
{
    // True when both rows are main rows or both are rows from ligneLanthanides on.
    return (ligneA >= ligneLanthanides) == (ligneB >= ligneLanthanides);
}

int voisinVertical(int z, int sens)
{
    const Place ici = place(z);
    // Row 0 is what place gives for a Z that lies in no run.
    if (ici.ligne == 0)
        return 0;
    const Place la { ici.ligne + sens, ici.colonne };
    if (!memeBloc(ici.ligne, la.ligne))
        return 0;
    // elementA gives 0 for an empty cell. Above Z 21, at row 4 column 3, row 3 column 3 is empty.
    return elementA(la);
}

} // namespace

Place place(int z)
{
    for (const Suite &suite : suites) {
        if (z >= suite.premier && z <= suite.dernier)
            return { suite.ligne, suite.colonne + z - suite.premier };
    }
    return {};
}

int elementA(Place ou)
{
    for (const Suite &suite : suites) {
        if (ou.ligne == suite.ligne && ou.colonne >= suite.colonne
            && ou.colonne <= suite.colonne + suite.dernier - suite.premier)
            return suite.premier + ou.colonne - suite.colonne;
    }
    return 0;
}

int periode(int z)
{
    if (!connu(z))
        return 0;
    int p = 0;
    // For z 26, the starts 3, 11 and 19 are at most 26 and 37 is not, so p stops at 3 and the
    // period is 4. The sentinel dernierElement + 1 stops the loop at Z 103, whose period is 7.
    while (debutsDePeriode[std::size_t(p + 1)] <= z)
        ++p;
    return p + 1;
}

int apres(int z)
{
    // For the last element, periode(104) is 0 and so differs from 7, and the answer is 0. The same
    // holds for avant(1) through periode(0).
    return connu(z) && periode(z + 1) == periode(z) ? z + 1 : 0;
}

int avant(int z)
{
    return connu(z) && periode(z - 1) == periode(z) ? z - 1 : 0;
}

int haut(int z)
{
    return voisinVertical(z, -1);
}

int bas(int z)
{
    return voisinVertical(z, +1);
}

} // namespace forme
