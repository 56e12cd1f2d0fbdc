/*
 * Finds the box an arrow key leads to by scanning every element's screen position. Because of
 * this, gaps in a row and the separate rows under the table are followed as they are drawn, not by
 * atomic number. Each search keeps the closest candidate and falls back to z itself.
 */
#include "Clavier.h"

#include "Disposition.h"
#include "Forme.h"

#include <cstdlib>
#include <limits>

namespace {

// Half the horizontal pitch: a box further aside than this is in another column.
constexpr int memeColonne = 20;

// Nearest box on exactly the same row, towards sens (-1 left, +1 right). Multiplying the offset by
// sens makes the wanted side positive, so one test serves both keys. At a row's end nothing
// qualifies and z is returned.
int versLeCote(int z, int sens)
{
    const QPoint ici = disposition::positionCase(z);
    int trouve = z;
    int meilleur = std::numeric_limits<int>::max();
    for (int autre = forme::premierElement; autre <= forme::dernierElement; ++autre) {
        const QPoint la = disposition::positionCase(autre);
        const int ecart = (la.x() - ici.x()) * sens;
        if (la.y() == ici.y() && ecart > 0 && ecart < meilleur) {
            meilleur = ecart;
            trouve = autre;
        }
    }
    return trouve;
}

// The closest row in direction sens wins first, and within that row the box least offset sideways.
// Boxes more than memeColonne pixels aside are ignored: 20 pixels still counts, 21 does not. So a
// box with nothing roughly above or below it stays where it is.
int versLaLigne(int z, int sens)
{
    const QPoint ici = disposition::positionCase(z);
    int trouve = z;
    int ligneTrouvee = std::numeric_limits<int>::max(); // distance to the row of `trouve`
    int decalage = std::numeric_limits<int>::max();
    for (int autre = forme::premierElement; autre <= forme::dernierElement; ++autre) {
        const QPoint la = disposition::positionCase(autre);
        const int distance = (la.y() - ici.y()) * sens;
        const int aCote = std::abs(la.x() - ici.x());
        if (distance <= 0 || aCote > memeColonne)
            continue;
        if (distance < ligneTrouvee || (distance == ligneTrouvee && aCote < decalage)) {
            ligneTrouvee = distance;
            decalage = aCote;
            trouve = autre;
        }
    }
    return trouve;
}

} // namespace

int voisinClavier(int z, Qt::Key touche)
{
    // Numbers outside the table are returned unchanged rather than looked up.
    if (z < forme::premierElement || z > forme::dernierElement)
        return z;
    switch (touche) {
    case Qt::Key_Left:
        return versLeCote(z, -1);
    case Qt::Key_Right:
        return versLeCote(z, +1);
    case Qt::Key_Up:
        return versLaLigne(z, -1);
    case Qt::Key_Down:
        return versLaLigne(z, +1);
    default:
        return z;
    }
}
