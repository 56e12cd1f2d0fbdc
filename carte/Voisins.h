#pragma once

// The neighbours of an element in the table's layout, which the card's arrows
// step to: periods of 2, 8, 8, 18, 18 and 32 elements, lanthanum and actinium
// under yttrium, cerium to lutetium and thorium to lawrencium in two rows of
// their own. Each rule gives 0 where there is no neighbour, and for a Z
// outside 1..103.
namespace voisins {

int apres(int z); // next in the period
int avant(int z); // previous in the period
int bas(int z); // below
int haut(int z); // above

} // namespace voisins
