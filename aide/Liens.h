#pragma once

#include "Vue.h"

#include <QString>

#include <optional>

class QUrl;

// The links of the help and course pages that act on the program, and the
// pictures that the pages ask for. Both are read here and nowhere else.
//
//   classification:carte/11    classification:carte/Na   the card of sodium
//   classification:mode/familles                          a colour mode of the table
//   classification:graphe/rayon                           one of the four graphs
//   classification:mendeleiev                             the Mendeleev page
//
//   image:cle                      the key box
//   image:case/11?mode=familles    an element box in a colour mode
//   image:legende?mode=etat        the legend of a colour mode
//   image:carte/Na                 an element card
//   image:graphe/fusion            a graph
namespace aide {

inline const QString schemaAction = QStringLiteral("classification");
inline const QString schemaImage = QStringLiteral("image");

struct Action {
    enum class Genre { carte, mode, graphe, mendeleiev };
    Genre genre;
    int valeur = 0; // Z, mode (a ui::Mode) or graph (choixgraphe 1..4); 0 for the Mendeleev page
    bool operator==(const Action &) const = default;
};

struct ImageDemandee {
    enum class Genre { cle, caseElement, legende, carte, graphe };
    Genre genre;
    int z = 0; // for a box and a card
    ui::Mode mode = ui::Mode::aucun; // for a box and a legend
    int graphe = 0; // choixgraphe 1..4
    bool operator==(const ImageDemandee &) const = default;
};

// The mode or graph named in a link ("familles", "rayon"), if there is one.
std::optional<ui::Mode> modeNomme(const QString &nom);
std::optional<int> grapheNomme(const QString &nom);

// What a link asks for; nothing for a link of another scheme, an unknown
// element, mode or graph, or a path of another form.
std::optional<Action> litAction(const QUrl &lien);
std::optional<ImageDemandee> litImage(const QUrl &lien);

} // namespace aide
