#pragma once

#include "Element.h"

#include <array>

// The 103 element records, built once from the fill routines and read-only
// from then on. Reading an element outside 1..103 throws, so that a wrong
// number is reported where it is used.
class Elements
{
public:
    // The one table of the program, built at its first use.
    static const Elements &table();

    const Element &operator[](int z) const;

    Elements(const Elements &) = delete;
    Elements &operator=(const Elements &) = delete;

private:
    Elements();

    std::array<Element, forme::dernierElement + 1> m_elements;
};
