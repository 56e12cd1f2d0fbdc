#pragma once

#include <QFlags>
#include <QList>
#include <QString>

#include <optional>

namespace exercices {

// The kinds of question.
enum Sorte {
    ouEstNom = 0x01, // «Où est le sodium ?»: click the box
    ouEstSymbole = 0x02, // «Où est Na ?»: click the box
    symboleDe = 0x04, // «Quel est le symbole du sodium ?»: typed
    nomDuNumero = 0x08, // «Quel élément a pour numéro atomique 11 ?»: typed
    famille = 0x10, // «Clique sur tous les halogènes»: several boxes, then "Valider"
    metal = 0x20, // «Le sodium est-il un métal ?»: "Oui" / "Non"
    structureElectronique = 0x40, // «Quel élément a la structure K² L⁸ M¹ ?»: click the box
};
Q_DECLARE_FLAGS(Sortes, Sorte)
Q_DECLARE_OPERATORS_FOR_FLAGS(Sortes)

inline constexpr Sorte toutesLesSortes[]
    = { ouEstNom, ouEstSymbole, symboleDe, nomDuNumero, famille, metal, structureElectronique };

// The elements the questions are drawn from: always the first ones.
enum class Etendue { vingtPremiers, trenteSixPremiers, tous };
inline constexpr Etendue toutesLesEtendues[] = { Etendue::vingtPremiers, Etendue::trenteSixPremiers, Etendue::tous };

int dernierElement(Etendue etendue);
// "Les 20 premiers éléments", "Les 36 premiers", "Les 103 éléments".
QString libelle(Etendue etendue);
QString libelle(Sorte sorte);

inline constexpr int nombreMinimum = 10;
inline constexpr int nombreMaximum = 20;
inline constexpr int nombreParDefaut = 10;
// Different sheets of the same settings, so that neighbours do not copy.
inline constexpr int nombreVariantes = 1000;

// Everything a series of questions is drawn from. The sheet number carries
// all of it, so that typing the number again gives back the very same sheet
// whatever the dialog showed.
struct Reglage {
    Sortes sortes;
    Etendue etendue = Etendue::vingtPremiers;
    int nombre = nombreParDefaut;
    int variante = 0;

    bool operator==(const Reglage &) const = default;
};

// Settings out of their bounds (no kind, a count outside 10..20, a variant
// outside 0..999) have no number.
std::optional<qint64> numeroFiche(const Reglage &reglage);
std::optional<Reglage> reglageDeFiche(qint64 numero);
// A sheet number as typed: digits, blanks between them allowed.
std::optional<Reglage> lisNumeroFiche(const QString &saisie);
// The longest number, 4 191 999, with room for blanks between its digits.
inline constexpr int longueurNumeroMaximale = 12;

} // namespace exercices
