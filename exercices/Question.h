#pragma once

#include "Reglage.h"

#include <QFlags>
#include <QSet>
#include <QString>

namespace exercices {

// How the pupil answers.
enum class Saisie {
    uneCase, // a click (or Enter) on one box
    plusieursCases, // boxes selected, then "Valider"
    texte, // typed in a field
    ouiNon, // "Oui" / "Non"
};

// What the table must not show while the question stands, lest it give the
// answer away: the key box's read-out of the pointed element, or a colour mode.
enum Indice {
    indiceNumero = 0x01,
    indiceSymbole = 0x02,
    indiceNom = 0x04,
    indiceFamille = 0x08, // the chemical families mode
    indiceMetal = 0x10, // the metals / non-metals mode
};
Q_DECLARE_FLAGS(Indices, Indice)
Q_DECLARE_OPERATORS_FOR_FLAGS(Indices)

// Where the question is put: on the table, or on a printed sheet where the
// pupil writes the question's number in the boxes.
enum class Support { table, fiche };

struct Question {
    Sorte sorte = ouEstNom;
    // The element asked about, or for `famille` the family code (1 to 4).
    int sujet = 1;
    // The last element of the range, that bounds the family's boxes.
    int dernier = 103;

    Saisie saisie() const;
    // `rang` is the question's number on the sheet (1, 2, ...).
    QString enonce(Support support = Support::table, int rang = 0) const;
    // The boxes that answer it: the element's own box for every kind but
    // the families, whose members within the range are all expected.
    QSet<int> casesAttendues() const;
    // The right answer as the summary and the answer key write it.
    QString reponseAttendue() const;
    Indices indicesCaches() const;

    bool operator==(const Question &) const = default;
};

// "sodium (Na)".
QString designation(int z);
// "Li, Na, K", in the order of the table.
QString symboles(const QSet<int> &cases);
// "K² L⁸ M¹".
QString structureEcrite(int z);

} // namespace exercices
