/*
 * Centres a frame, the client size grown by the margins, on a screen rectangle, with integer
 * halving.
 */
#include "Placement.h"

namespace ui {

QRect cadreCentre(const QRect &ecran, QSize client, const QMargins &marges)
{
    const QSize exterieur = client.grownBy(marges);
    return QRect(QPoint(ecran.x() + (ecran.width() - exterieur.width()) / 2,
                     ecran.y() + (ecran.height() - exterieur.height()) / 2),
        exterieur);
}

} // namespace ui
