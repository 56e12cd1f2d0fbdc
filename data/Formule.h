#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class Elements;

// One element of a formula: how many atoms of it, and what they weigh. A
// fractional hydrate makes a count fractional: CaSO₄·½H₂O holds 4,5 O.
struct Constituant {
    int z = 0;
    double atomes = 0;
    double masseElement = 0; // g/mol, the card's value
    double contribution = 0; // atomes * masseElement

    bool operator==(const Constituant &) const = default;
};

// Where a formula goes wrong, in characters of the text as typed, and why.
struct ErreurFormule {
    qsizetype debut = 0;
    qsizetype longueur = 0;
    QString message;

    bool operator==(const ErreurFormule &) const = default;
};

// A formula as read: its elements in the order they first appear, its mass,
// its charge, and the formula written back with real subscripts ("H₂SO₄",
// "SO₄²⁻", "CuSO₄·5H₂O"). When `erreur` is set, the rest is empty.
struct Formule {
    QList<Constituant> constituants;
    double masseMolaire = 0; // g/mol
    qint64 charge = 0;
    QString ecrite;
    std::optional<ErreurFormule> erreur;

    bool valide() const { return !erreur.has_value(); }
    double pourcentage(const Constituant &c) const { return 100.0 * c.contribution / masseMolaire; }
};

// The largest count a formula may hold, typed or multiplied out: far beyond
// any substance of a lesson, and products of two of them stay inside 64 bits.
inline constexpr qint64 atomesMax = 1'000'000'000;

// The largest charge an ion of a lesson carries; beyond it a typing error is likelier.
inline constexpr qint64 chargeMax = 8;

// Reads a formula as pupils and lessons write it: symbols with their exact
// case, counts, () and [] nested to any depth, the bonds of a semi-developed
// formula (CH3-CH2-OH), a hydrate dot ("·", ".", "*" or the French comma)
// followed by its coefficient, whole or not (CaSO4·0,5H2O, CaSO4·½H2O), a
// charge at the end (SO4^2-, SO4 2-, SO₄²⁻, SO4²-, Fe⁺³, NH4+,
// [Cu(NH3)4]2+) that does not change the mass, then a state symbol ((s),
// (l), (g), (aq)) that is set aside, subscript digits pasted in and blanks
// between parts.
// The text is read once from left to right, without recursion, so that any
// length and any depth of nesting is read in linear time.
Formule analyseFormule(QStringView texte, const Elements &elements);
