#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the boxes of the table stand, in pixels of the main window's client
// area: shared by the window and by the sheets that draw a blank table.
namespace ui::grille {

inline constexpr QSize tailleCase { 41, 49 };
// The boxes' area, from the top-left box to the bottom-right corner of the
// actinides' row.
inline constexpr QRect cadreGrille { 32, 88, 721, 441 };

// Top-left corner of box P(z), 1 <= z <= 103: a grid of 7 periods and 18
// groups with a pitch of 40 x 48, so that neighbouring frames coincide, and
// the two separate rows of lanthanides and actinides below it.
QPoint positionCase(int z);

inline QRect cadreCase(int z)
{
    return QRect(positionCase(z), tailleCase);
}

} // namespace ui::grille
