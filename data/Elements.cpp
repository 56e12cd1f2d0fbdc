#include "Elements.h"

#include "Isotopes.h"
#include "Module1.h"

#include <stdexcept>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

Etat etatDe(const QString &etat)
{
    if (etat == u"gaz")
        return Etat::gaz;
    if (etat == u"liquide")
        return Etat::liquide;
    return Etat::solide;
}

Famille familleDe(qint16 code)
{
    return code >= 1 && code <= 4 ? Famille(code) : Famille::aucune;
}

// Molecules of more than one atom: H2, N2, O2, F2, Cl2, Br2, I2, P4, S8.
QString indiceDe(int z)
{
    switch (z) {
    case 1:
    case 7:
    case 8:
    case 9:
    case 17:
    case 35:
    case 53:
        return u"2"_s;
    case 15:
        return u"4"_s;
    case 16:
        return u"8"_s;
    default:
        return {};
    }
}

constexpr int technetium = 43;
constexpr int promethium = 61;
constexpr int bismuth = 83;
constexpr int carbone = 6;
constexpr int arsenic = 33;

Element enregistrement(int z)
{
    using namespace Module1;
    Element e;
    e.z = z;
    e.symbole = symbole(z);
    e.nom = nom(z);
    e.masse = masse(z);
    e.isotopes = isotopes(z);
    e.autresiso = autresiso(z);
    e.tebul = tebul(z);
    e.tfus = tfus(z);
    e.etat = etat(z);
    e.couches = couches(z);
    e.structure = structure(z);
    e.oxydation = oxydation(z);
    e.famille = famille(z);
    e.decouverte = decouverte(z);
    e.description = description(z);
    e.rayon = rayon(z);

    e.etatPhysique = etatDe(e.etat);
    e.familleChimique = familleDe(e.famille);
    e.metal = estMetal(z);
    e.radioactif = z == technetium || z == promethium || z > bismuth;
    e.isotopesNaturels = !litIsotopes(e.isotopes).isEmpty();
    e.sublime = z == carbone || z == arsenic;
    e.place = forme::place(z);
    e.indiceCorpsSimple = indiceDe(z);
    return e;
}

} // namespace

Elements::Elements()
{
    Module1::remplittout();
    for (int z = forme::premierElement; z <= forme::dernierElement; ++z)
        m_elements[std::size_t(z)] = enregistrement(z);
}

const Elements &Elements::table()
{
    static const Elements elements;
    return elements;
}

const Element &Elements::operator[](int z) const
{
    if (!forme::connu(z))
        throw std::out_of_range("Elements: no element " + std::to_string(z));
    return m_elements[std::size_t(z)];
}
