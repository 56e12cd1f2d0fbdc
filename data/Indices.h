#pragma once

#include <QChar>
#include <QString>

#include <utility>

// The subscript and superscript characters that formulas are written with:
// read in what the pupil pastes, written in what the calculator shows.
namespace indices {

enum class Position { ligne, indice, exposant };

// Where a character stands and the character on the line it stands for:
// '₂' -> (indice, '2'), '⁻' -> (exposant, '−'), 'H' -> (ligne, 'H').
std::pair<Position, QChar> surLaLigne(QChar c);

// 12 -> "₁₂"
QString enIndices(qint64 nombre);

// 18 -> "¹⁸"
QString enExposants(qint64 nombre);

// A charge as written after a formula: -2 -> "²⁻", 1 -> "⁺".
QString enExposant(qint64 charge);

} // namespace indices
