#pragma once

#include <QString>

class QWidget;

// The page of help that F1 opens over each window, given to the window (or a
// part of one) where it is made; the help itself reads it back.
namespace aide {

// The name of the property that gives a window, or a part of one, its page.
inline constexpr char proprietePage[] = "pageAide";

// Gives the widget (and what it holds) its page of help.
void rattache(QWidget *widget, const QString &page);

namespace pages {

inline const QString principale = QStringLiteral("aide-tableau");
inline const QString carte = QStringLiteral("aide-carte");
inline const QString graphe = QStringLiteral("aide-graphe");
inline const QString recherche = QStringLiteral("aide-recherche");
inline const QString mendeleiev = QStringLiteral("aide-mendeleiev");
inline const QString exercices = QStringLiteral("aide-exercices"); // the exercise dialog and its summary
inline const QString masseMolaire = QStringLiteral("aide-masse-molaire");
inline const QString temperature = QStringLiteral("aide-temperature"); // the slider, inside the main window
// Where "&Aide" and "&Voir le cours" open.
inline const QString accueilAide = QStringLiteral("aide-accueil");
inline const QString accueilCours = QStringLiteral("cours-accueil");
// F1 over the help window itself.
inline const QString fenetreAide = QStringLiteral("aide-fenetre-aide");

} // namespace pages

} // namespace aide
