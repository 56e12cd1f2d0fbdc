/*
 * Steps from an element to its neighbour in the table's layout by fixed rules on Z. Sideways steps
 * stop at the listed ends of each period, and vertical steps add or take away 8, 18 or 32 by row.
 * Each function returns aucun, 0, for no neighbour and for a Z outside Module1's range.
 */
#include "Voisins.h"

#include "Module1.h"

#include <algorithm>
#include <array>

namespace voisins {

namespace {

constexpr int aucun = 0;

// The last and the first element of each period (the last element of all
// closes the seventh).
constexpr std::array finsDePeriode { 2, 10, 18, 36, 54, 86, 103 };
constexpr std::array debutsDePeriode { 1, 3, 11, 19, 37, 55, 87 };

bool connu(int z)
{
    return z >= Module1::premierElement && z <= Module1::dernierElement;
}

bool parmi(const auto &liste, int z)
{
    return std::ranges::find(liste, z) != liste.end();
}

} // namespace

int apres(int z)
{
    if (!connu(z) || parmi(finsDePeriode, z))
        return aucun;
    return z + 1;
}

int avant(int z)
{
    if (!connu(z) || parmi(debutsDePeriode, z))
        return aucun;
    return z - 1;
}

// Li..Mg gain 8, K..Y gain 18 and Cs..Lu gain 32. For example, 12 goes to 20, 39 to 57 and 58 to
// 90. Elements from 72 up have nothing below.
int bas(int z)
{
    if (!connu(z))
        return aucun;
    if (z == 1)
        return 3;
    if (z <= 12)
        return z + 8;
    if (z <= 39)
        return z + 18;
    if (z <= 71)
        return z + 32;
    return aucun;
}

// The mirror of bas. 10..20 lose 8 and 31..57 lose 18, so 31 goes to 13. From 72 on they lose 32,
// so 89 goes to 57. Be..F, the transition row 21..30 and the Ce..Lu row have nothing above.
int haut(int z)
{
    if (!connu(z))
        return aucun;
    if (z == 3)
        return 1;
    if (z <= 9)
        return aucun;
    if (z <= 20)
        return z - 8;
    if (z <= 30)
        return aucun;
    if (z <= 57)
        return z - 18;
    if (z <= 71)
        return aucun;
    return z - 32;
}

} // namespace voisins
