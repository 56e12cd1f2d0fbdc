#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Elements;
struct Constituant;
struct Formule;

// What the calculator writes of a formula, in the program's number format
// (one decimal, as classes write molar masses): on screen, on the
// clipboard and for screen readers.
class TexteMasse
{
    Q_DECLARE_TR_FUNCTIONS(TexteMasse)

public:
    // "M(H₂SO₄) = 98,1 g·mol⁻¹", with Unicode subscripts, for the clipboard.
    static QString resultat(const Formule &formule);
    // The same in words, for a screen reader: "Masse molaire de H2SO4 : 98,1 grammes par mole".
    static QString resultatParle(const Formule &formule);

    static QStringList entetes();
    static QStringList cellules(const Formule &formule, const Constituant &constituant, const Elements &elements);

    // The result and its table, one row a line and tabs between the cells,
    // so that it pastes into a text as into a spreadsheet.
    static QString copie(const Formule &formule, const Elements &elements);
};
