#pragma once

#include <QPoint>
#include <QSize>

// Where everything of the graph stands, in pixels of the graph window's
// client area. Z runs along the horizontal axis, the value up the vertical one.
namespace dispositionGraphe {

// The window's client area when no main window gives its size.
inline constexpr QSize client { 801, 542 };

// Z maps to x = xAxeVertical + pasZ * Z.
inline constexpr int xAxeVertical = 80;
inline constexpr int pasZ = 6;

// y of the Z axis: temperature graphs keep room below it for negative values.
inline constexpr int yOrigineHaute = 460;
inline constexpr int yOrigineBasse = 520;

// The vertical axis runs from its arrow head down to the lowest Z axis.
inline constexpr int hautAxeVertical = 20;
inline constexpr int basAxeVertical = 520;
inline constexpr int finAxeZ = 740;

// Arrow heads: length along the axis and half-width across it.
inline constexpr int longueurFleche = 10;
inline constexpr int demiLargeurFleche = 5;

// Z ticks, as offsets above (negative) and below the Z axis; labels just below.
inline constexpr int dernierTraitZ = 105;
inline constexpr int premiereEtiquetteZ = 10;
inline constexpr int derniereEtiquetteZ = 100;
inline constexpr int pasEtiquettesZ = 10;
inline constexpr int traitMineurZHaut = -2;
inline constexpr int traitMineurZBas = 3;
inline constexpr int traitMajeurZHaut = -3;
inline constexpr int traitMajeurZBas = 4;
inline constexpr int decalageEtiquetteZ = 2;
inline constexpr QPoint titreAxeZ { 650, -24 }; // y relative to the Z axis

// Ticks of the vertical axis, from x to x, and the right edge of its labels.
inline constexpr int traitMineurGauche = 78;
inline constexpr int traitMineurDroite = 83;
inline constexpr int traitMajeurGauche = 77;
inline constexpr int traitMajeurDroite = 84;
inline constexpr int bordEtiquettes = 75;
inline constexpr QPoint titreAxeVertical { 90, 20 };

// The reference line A = 2 Z of the isotope graph, from the origin to Z = 100.
inline constexpr QPoint finDroiteReference { 680, 120 };
inline constexpr QPoint texteDroiteReference { 685, 110 };

// Where the pointer shows the guide lines, bounds included.
inline constexpr int gaucheZoneTrace = 80;
inline constexpr int droiteZoneTrace = 720;
inline constexpr int hautZoneTrace = 20;
inline constexpr int basZoneTrace = 520;

} // namespace dispositionGraphe
