/*
 * Copies the symbol, name and mass of every element from the Elements table into a vector indexed
 * from premierElement. Each mass passes through the shortest decimal of its single-precision
 * value. The lookups by symbol scan the vector and turn an index back into Z. The accessors by Z
 * share one range check in entree.
 */
#include "ElementsFormule.h"

#include "Elements.h"
#include "Module1.h"

#include <charconv>
#include <stdexcept>

namespace {

// The shortest decimal of the single-precision value, read as a double.
double commeEcrite(float valeur)
{
    // to_chars without a format writes the shortest text that reads back as the same float, so
    // 32.1f becomes "32.1". from_chars then parses that text as the double 32.1 instead of
    // 32.099998... 32 chars hold any such text.
    char tampon[32];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur).ptr;
    double lue = 0;
    std::from_chars(tampon, fin, lue);
    return lue;
}

} // namespace

ElementsFormule::ElementsFormule()
{
    const Elements &table = Elements::table();
    // One entry per Z in Module1's range, so index i is Z i + premierElement.
    m_elements.reserve(Module1::dernierElement - Module1::premierElement + 1);
    for (int z = Module1::premierElement; z <= Module1::dernierElement; ++z) {
        const Element &e = table[z];
        // e.masse is a double; passing it to commeEcrite narrows it to float first, so the stored
        // mass is that float's shortest decimal.
        m_elements.push_back({ e.symbole, e.nom, commeEcrite(e.masse) });
    }
}

const ElementsFormule &ElementsFormule::programme()
{
    static const ElementsFormule elements;
    return elements;
}

int ElementsFormule::parSymbole(QStringView texte) const
{
    // The first match in Z order wins; index i holds Z i + premierElement.
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        if (m_elements[i].symbole == texte)
            return int(i) + Module1::premierElement;
    }
    return 0;
}

int ElementsFormule::parSymboleSansCasse(QStringView texte) const
{
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        if (texte.compare(m_elements[i].symbole, Qt::CaseInsensitive) == 0)
            return int(i) + Module1::premierElement;
    }
    return 0;
}

QString ElementsFormule::symbole(int z) const
{
    return entree(z).symbole;
}

QString ElementsFormule::nom(int z) const
{
    return entree(z).nom;
}

double ElementsFormule::masse(int z) const
{
    return entree(z).masse;
}

const ElementsFormule::Entree &ElementsFormule::entree(int z) const
{
    // A Z outside the range throws instead of indexing past the vector.
    if (z < Module1::premierElement || z > Module1::dernierElement)
        throw std::out_of_range("ElementsFormule: numéro atomique hors table");
    return m_elements[std::size_t(z - Module1::premierElement)];
}
