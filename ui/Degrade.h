#pragma once

class QPainter;

namespace ui {

// The main window's ground: a vertical gradient from white at the top,
// `largeur` logical pixels wide and lignesDegrade lines high, drawn through
// the painter's transform (which may stretch it to a whole screen).
inline constexpr int lignesDegrade = 601;
void dessineDegrade(QPainter &peintre, int largeur);

} // namespace ui
