/*
 * Maps an atomic number to the top-left pixel of its box. The two rows under the table are placed
 * by direct offset, and the main block is placed through a table of runs laid along the grid.
 */
#include "Disposition.h"

namespace disposition {

namespace {

QPoint grille(int ligne, int colonne)
{
    // Rows and columns count from 1, with cells 40 wide and 48 high; row 1, column 18 gives (32 +
    // 680, 88) = (712, 88).
    return QPoint(32 + 40 * (colonne - 1), 88 + 48 * (ligne - 1));
}

struct Bloc {
    int premier; // first Z of a run of the main block
    int dernier;
    int ligne;
    int colonne; // column of the first Z
};

constexpr Bloc blocs[] = {
    { 1, 1, 1, 1 },
    { 2, 2, 1, 18 },
    { 3, 4, 2, 1 },
    { 5, 10, 2, 13 },
    { 11, 12, 3, 1 },
    { 13, 18, 3, 13 },
    { 19, 36, 4, 1 },
    { 37, 54, 5, 1 },
    { 55, 57, 6, 1 },
    { 72, 86, 6, 4 },
    { 87, 89, 7, 1 },
};

constexpr int separeeX = 176;
constexpr int lanthanidesY = 432;
constexpr int actinidesY = 480;

} // namespace

QPoint positionCase(int z)
{
    // Numbers 58 to 71 and 90 to 103 form the two separate rows, each starting at x 176 with the
    // same 40-pixel pitch.
    if (z >= 58 && z <= 71)
        return QPoint(separeeX + 40 * (z - 58), lanthanidesY);
    if (z >= 90 && z <= 103)
        return QPoint(separeeX + 40 * (z - 90), actinidesY);
    for (const Bloc &bloc : blocs) {
        if (z >= bloc.premier && z <= bloc.dernier)
            return grille(bloc.ligne, bloc.colonne + z - bloc.premier);
    }
    // A number that falls in no range gets (-1, -1).
    return QPoint(-1, -1);
}

} // namespace disposition
