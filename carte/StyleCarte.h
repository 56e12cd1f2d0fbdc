#pragma once

#include <QColor>

// What the card's sheet and its isotope chart share.
namespace carte {

inline const QColor bleuTexte { 0, 0, 200 }; // the left column's texts

} // namespace carte
