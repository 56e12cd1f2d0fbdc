#pragma once

#include <QString>

// The read-out that follows the pointer over a graph: the element whose Z is
// nearest and its value, in words.
namespace lecture {

// The element whose Z is nearest to x in the window, 1 to 103.
int zProche(double x);

// «fer (Z = 26) : 1 535 °C», «oxygène (Z = 8) : A = 16, 17, 18»,
// «arsenic (Z = 33) : pas de valeur»; empty for a choice that is not a graph.
QString lectureGraphe(int choixgraphe, int z);

} // namespace lecture
