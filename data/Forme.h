#pragma once

// The shape of the table, in one place: where each element stands in the
// grid, and the neighbours the card's arrows step to. Rows 1 to 7 are the
// periods, columns 1 to 18; cerium to lutetium (row 8) and thorium to
// lawrencium (row 9) stand apart, in columns 4 to 17, under lanthanum's and
// actinium's places.
namespace forme {

inline constexpr int premierElement = 1;
inline constexpr int dernierElement = 103;
inline constexpr int lignes = 9;
inline constexpr int colonnes = 18;
inline constexpr int ligneLanthanides = 8;
inline constexpr int ligneActinides = 9;
inline constexpr int colonneTerresRares = 4; // the first column of rows 8 and 9

struct Place {
    int ligne = 0; // 0 for no element
    int colonne = 0;
    friend constexpr bool operator==(Place, Place) = default;
};

constexpr bool connu(int z)
{
    return z >= premierElement && z <= dernierElement;
}

// The place of z; {0, 0} outside 1..103.
Place place(int z);
// The element at a place, or 0.
int elementA(Place place);
// The period of z (1..7), or 0.
int periode(int z);
// The card's neighbours, 0 where there is none: the next and previous
// element of the period, and the element just above or below in the same
// column of the same block.
int apres(int z);
int avant(int z);
int haut(int z);
int bas(int z);

} // namespace forme
