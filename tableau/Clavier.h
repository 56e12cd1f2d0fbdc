#pragma once

#include <qnamespace.h>

// Moving through the table with the arrow keys, as the boxes lie on screen:
// Left and Right along the row, over its gaps; Up and Down to the nearest
// row above or below that has a box in about the same column. Returns the
// element reached, or z itself when nothing lies that way.
int voisinClavier(int z, Qt::Key touche);
