#pragma once

#include <QPoint>
#include <QSize>

// How the main window's client content (801 x 542 at 100 %) is drawn: scaled
// by `facteur` from `origine`.
struct Cadrage {
    qreal facteur = 1.0;
    QPoint origine;

    bool operator==(const Cadrage &) const = default;
};

// Full screen: the content scaled uniformly to the largest size that fits
// `fenetre`, whatever the factor, and centred in it.
Cadrage cadrePleinEcran(QSize fenetre);
