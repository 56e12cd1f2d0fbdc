#pragma once

#include "Forme.h"

#include <QString>
#include <QtGlobal>

// One element as the program knows it: the fifteen values of its tables,
// with their no-value marks, and the facts the windows derive from them.
enum class Etat { solide, liquide, gaz };

// The chemical families the table tints; their order is that of the tables' codes 1..4.
enum class Famille { aucune, alcalins, alcalinoTerreux, halogenes, gazNobles };

struct Element {
    int z = 0;
    // The values, as the tables hold them.
    QString symbole;
    QString nom;
    float masse = 0; // g/mol
    QString isotopes; // "A*percent*A*percent*..." or "aucun"
    QString autresiso;
    float tebul = 0; // degrees Celsius, 0 = no value
    float tfus = 0; // degrees Celsius, 0 = no value
    QString etat; // "solide", "liquide" or "gaz", as written on the card
    QString couches; // shell letters, "K" to "KLMNOPQ"
    QString structure; // electrons per shell, " 2 8 1"
    QString oxydation;
    qint16 famille = 0; // 0 none, 1 alkali, 2 alkaline-earth, 3 halogens, 4 noble gases
    float decouverte = 0; // year, 0 = before the Christian era
    QString description;
    float rayon = 0; // nm, 0 = no value

    // What follows from them.
    Etat etatPhysique = Etat::solide;
    Famille familleChimique = Famille::aucune;
    bool metal = false; // the description begins with "M"
    bool radioactif = false; // technetium, promethium and everything after bismuth
    bool isotopesNaturels = false; // a natural composition is known
    bool sublime = false; // carbon and arsenic pass from solid to gas
    forme::Place place;
    // The simple body's formula: the symbol and the atoms per molecule ("2"
    // for H2, "8" for S8), empty for a lone atom.
    QString indiceCorpsSimple;
};
