#pragma once

#include <QList>
#include <QString>

// The four graphs: what each plots against Z, its titles, the scale of its
// vertical axis and the ticks and labels along it.
namespace echelles {

// Values v = premiere, premiere + pas, ... up to derniere.
struct Graduations {
    int premiere;
    int derniere;
    int pas;
};

struct Echelle {
    QString titre; // the window caption
    QString titreAxe; // written at the top of the vertical axis
    // The vertical scale: `pixels` pixels for every `unites` of value, kept
    // as a ratio so that a value halfway between two pixels stays exact.
    int pixels;
    int unites;
    Graduations mineures; // grey ticks
    Graduations majeures; // black ticks with a label
    QString (*etiquette)(int v);
    // The element's values in the graph's unit; none when it has no value.
    QList<double> (*valeurs)(int z);
    // One value per element joined by a line, or isolated points.
    bool relie;
    // The reference line A = 2 Z of the isotope graph.
    bool droiteDeReference;

    // Height of value v above the Z axis, in pixels.
    double hauteur(double v) const { return v * pixels / unites; }
};

// The graph chosen by `choixgraphe` 1..4, or none for any other value.
const Echelle *echelle(int choixgraphe);

// y of the Z axis for a choice: the temperature graphs (3 and up) keep room
// below it for the negative values.
int yorigine(int choixgraphe);

} // namespace echelles
