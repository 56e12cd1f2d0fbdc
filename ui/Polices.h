#pragma once

#include <QFont>

// The three faces the windows name, and the 96-dpi point-to-pixel rule: a
// size given in points is turned into whole pixels here, so that a drawing
// does not depend on the dots per inch that the screen reports.
namespace ui {

// The reference screen's resolution: a logical pixel of every drawing is one
// of its pixels, whether it lands on a screen, on paper or in a file.
inline constexpr int pixelsParPouce = 96;

enum class Face {
    Arial, // Liberation Sans
    MSSansSerif, // Liberation Sans
    MSSerif, // Liberation Serif
};

// Pixels of an em at 96 dots per inch, rounded to whole pixels as the
// reference screen does: 10 pt -> 13 px, 8 pt -> 11 px, 6 pt -> 8 px.
int pixelsDePoints(qreal points);

QFont police(Face face, qreal points, bool gras = false, bool italique = false);

// Sets the size in points of an existing font with the same rule.
void setTaillePoints(QFont &font, qreal points);

} // namespace ui
