#pragma once

#include "Element.h"

#include <QStringView>

#include <array>

// The 103 element records, read once from the element file compiled into the
// program and read-only from then on. Reading an element outside 1..103
// throws, so that a wrong number is reported where it is used.
class Elements
{
public:
    // The one table of the program, read at its first use.
    static const Elements &table();

    const Element &operator[](int z) const;

    // The element whose symbol is exactly this text ("Co" is cobalt), 0 when none.
    int parSymbole(QStringView texte) const;
    // The element whose symbol is this text with other capitals ("NA" -> 11), 0 when none.
    int parSymboleSansCasse(QStringView texte) const;
    // The element of this name, written as the table writes it ("étain"), 0 when none.
    int parNom(QStringView texte) const;

    Elements(const Elements &) = delete;
    Elements &operator=(const Elements &) = delete;

private:
    Elements();

    template<typename Critere> int premier(Critere critere) const;

    std::array<Element, forme::dernierElement + 1> m_elements;
};
