#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The one place where the pages read the element data. A page quotes an
// element value as a placeholder, filled when the page is shown, so that the
// help and the course can never disagree with the cards:
//
//   {{nom:Na}} {{Nom:11}}       the name, as written or with a capital
//   {{symbole:11}} {{z:Na}}     symbol, atomic number
//   {{masse:Na}}                molar mass (g/mol), as the card writes it
//   {{tfus:Fe}} {{tebul:Fe}}    melting and boiling temperatures (°C)
//   {{rayon:Na}}                atomic radius (nm)
//   {{decouverte:Na}}           year of discovery
//   {{etat:Na}}                 physical state
//   {{structure:Na}}            electrons per shell, as on the card: K2 L8 M1
//   {{isotopes:Cl}}             the natural isotopes and their abundances
//   {{abondance:Cl:35}}         the abundance of one isotope (%)
//   {{masseMolaire:H2O}}        the molar mass of a formula (g/mol)
//
// An element is named by its symbol or its atomic number.
namespace aide {

// The atomic number of "Na" or "11"; nothing for an unknown element.
std::optional<int> numeroElement(const QString &reference);

// One value, or nothing when the field is unknown or the element has no such
// value (a temperature or radius of 0, an isotope it does not have).
std::optional<QString> valeurElement(const QString &champ, const QString &reference, const QString &argument = {});

// The text with every placeholder replaced. A placeholder that gives no value
// is left visible between brackets and named in `erreurs`.
QString remplitValeurs(const QString &texte, QStringList *erreurs = nullptr);

} // namespace aide
