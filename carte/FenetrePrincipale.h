#pragma once

#include <QPixmap>
#include <QRect>

// What the card window reads of the main window, which opens it.
class FenetrePrincipale
{
public:
    virtual ~FenetrePrincipale() = default;

    // The picture that the table shows in box P(z), drawn at the pixel ratio.
    virtual QPixmap imageCase(int z, qreal ratio) const = 0;
    // The main window's frame on the screen (the card stands below its top edge).
    virtual QRect cadre() const = 0;
    // The card closes the search window when it loads.
    virtual void dechargeRecherche() = 0;
};
