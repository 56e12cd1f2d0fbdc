#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// The elements as the molar-mass calculator reads them: symbol, name and molar
// mass. They are copied once from the program's tables, so that a formula's
// mass is made of the very masses the cards show; only this class knows where
// they come from.
class ElementsFormule
{
public:
    // Reads the program's element records.
    ElementsFormule();

    // The one copy that the windows share; it never changes once built.
    static const ElementsFormule &programme();

    // The element whose symbol is exactly this text ("Co" is cobalt), 0 when none.
    int parSymbole(QStringView texte) const;
    // The element whose symbol is this text with other capitals ("NA" -> 11), 0 when none.
    int parSymboleSansCasse(QStringView texte) const;

    QString symbole(int z) const;
    QString nom(int z) const;
    // In g/mol: the value the card writes, read back as a double so that sums
    // carry no single-precision noise (32.1f -> 32.1).
    double masse(int z) const;

private:
    struct Entree {
        QString symbole;
        QString nom;
        double masse = 0;
    };

    const Entree &entree(int z) const;

    std::vector<Entree> m_elements; // index z - premierElement
};
