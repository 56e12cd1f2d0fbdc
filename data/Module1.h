#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <stdexcept>

// The element tables, compiled into the program and filled once at start-up
// to build the element records (Elements.h), which is what the windows read.
// Every table has slots 0 to 110; the fill routines write Z = 1 to 103 and the
// other slots keep their empty value. An index outside 0..110 throws, so that a
// wrong index is reported where it happens instead of reading past the array.
// Only the fill routines can write a table.
namespace Module1 {

void remplitsymbole();
void remplitnom();
void remplitmasse();
void remplitisotopes();
void remplitautresiso();
void remplittebul();
void remplittfus();
void remplitetat();
void remplitcouches();
void remplitstructure();
void remplitoxydation();
void remplitfamille();
void remplitdecouverte();
void remplitdescription();
void remplitrayon();

inline constexpr int premierElement = 1;
inline constexpr int dernierElement = 103;
inline constexpr int dernierIndice = 110;

[[noreturn]] void indiceHorsTable(const char *table, int indice);

template<typename T> class Table
{
public:
    explicit constexpr Table(const char *nomTable)
        : m_nom(nomTable)
    { }

    const T &operator[](int indice) const { return m_valeurs[verifie(indice)]; }
    const T &operator()(int indice) const { return m_valeurs[verifie(indice)]; }

private:
    T &operator[](int indice) { return m_valeurs[verifie(indice)]; }

    friend void remplitsymbole();
    friend void remplitnom();
    friend void remplitmasse();
    friend void remplitisotopes();
    friend void remplitautresiso();
    friend void remplittebul();
    friend void remplittfus();
    friend void remplitetat();
    friend void remplitcouches();
    friend void remplitstructure();
    friend void remplitoxydation();
    friend void remplitfamille();
    friend void remplitdecouverte();
    friend void remplitdescription();
    friend void remplitrayon();

    std::size_t verifie(int indice) const
    {
        if (indice < 0 || indice > dernierIndice)
            indiceHorsTable(m_nom, indice);
        return std::size_t(indice);
    }

    const char *m_nom;
    std::array<T, dernierIndice + 1> m_valeurs {};
};

extern Table<QString> symbole;
extern Table<QString> nom;
extern Table<float> masse; // g/mol
extern Table<QString> isotopes; // "A*percent*A*percent*..." or "aucun"
extern Table<QString> autresiso;
extern Table<float> tebul; // degrees Celsius, 0 = no value
extern Table<float> tfus; // degrees Celsius, 0 = no value
extern Table<QString> etat; // "solide", "liquide" or "gaz"
extern Table<QString> couches; // shell letters, "K" to "KLMNOPQ"
extern Table<QString> structure; // electrons per shell, " 2 8 1"
extern Table<QString> oxydation;
extern Table<qint16> famille; // 0 none, 1 alkali, 2 alkaline-earth, 3 halogens, 4 noble gases
extern Table<float> decouverte; // year, 0 = before the Christian era
extern Table<QString> description; // begins with "M" exactly for the metals
extern Table<float> rayon; // nm, 0 = no value

// Calls the fifteen fill routines in their order; safe to call more than once.
void remplittout();

// An element is a metal when its description begins with a capital "M".
bool estMetal(int z);

} // namespace Module1
