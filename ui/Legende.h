#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

#include <vector>

namespace ui {

class Surface;

// What the legend of a colour mode shows, as data: each scheme gives its
// own (Schemas.h) and one renderer lays any of them out, so that the window,
// the printed page and the help's pictures show the same legend.
// Coordinates are pixels of the legend box.
struct Legende {
    // A tinted square and, unless it stands alone, its black outline.
    struct Echantillon {
        QPointF coin1;
        QPointF coin2; // corners inclusive
        QColor couleur;
        bool encadre = true;
    };
    // A text, its top-left corner at `position`.
    struct Texte {
        QPointF position;
        QString texte;
    };

    std::vector<Echantillon> echantillons;
    std::vector<Texte> textes;
    qreal taille = 10; // points, of every text
    bool atomeTemoin = false; // a sample atom beside a 0.1 nm scale
    bool trefle = false; // the radioactivity trefoil beside the texts
    QString titre; // the bar above the box; empty for none

    bool vide() const { return echantillons.empty() && textes.empty() && !atomeTemoin; }
};

// Where the trefoil stands in the box.
inline constexpr QPointF coinTrefle { 8, 24 };

// Draws the legend box (cleared first to white) on a surface of its size:
// swatches, sample atom, texts in MS Sans Serif, and the trefoil unless
// `avecTrefle` is false (the printed page has always left it out).
void dessineLegende(Surface &boite, const Legende &legende, bool avecTrefle = true);

} // namespace ui
