/*
 * Centres the client content, zoomed by the factor ui::facteurQuiRemplit gives for the window, by
 * halving the space left on each axis.
 */
#include "PleinEcran.h"

#include "Disposition.h"
#include "Echelonne.h"
#include "Zoom.h"

Cadrage cadrePleinEcran(QSize fenetre)
{
    const qreal facteur = ui::facteurQuiRemplit(disposition::client, fenetre);
    const QSize contenu = ui::zoome(QRect(QPoint(), disposition::client), facteur).size();
    return { facteur, QPoint((fenetre.width() - contenu.width()) / 2, (fenetre.height() - contenu.height()) / 2) };
}
