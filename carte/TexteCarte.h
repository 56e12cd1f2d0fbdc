#pragma once

#include <QString>

// The card in words, for those who hear it: what a screen reader says of
// the window and of its sheet.
namespace texteCarte {

// "Carte d'identité du sodium", "Carte d'identité de l'hydrogène".
QString nom(int z);

// The sheet's content in reading order, one fact a line: number, symbol,
// name, molar mass, natural isotopes with their shares, electron structure,
// temperatures, state, discovery, atomic radius and description, numbers
// written as the sheet writes them.
QString fiche(int z);

} // namespace texteCarte
