#pragma once

#include "Forme.h"

#include <QList>
#include <QString>

#include <optional>

// One element as the program knows it, read from the element file
// (elements.json). A value the file does not know is absent, never 0.
enum class Etat { solide, liquide, gaz };

// The chemical families the table tints.
enum class Famille { aucune, alcalins, alcalinoTerreux, halogenes, gazNobles };

// The state as the card writes it: "solide", "liquide" or "gaz".
QString enMot(Etat etat);

struct Isotope {
    int nombreDeMasse = 0; // A
    double pourcentage = 0; // of the natural element's atoms
};

struct Element {
    int z = 0;
    QString symbole;
    QString nom;
    double masse = 0; // g/mol, the decimal the file writes
    QList<Isotope> isotopesNaturels; // empty: no stable isotope
    QString autresIsotopes; // "(17, 18)" or "préparé par synthèse"; empty when none are listed
    // Single precision, as the graphs and the card have always rounded them.
    std::optional<float> fusion; // degrees Celsius
    std::optional<float> ebullition; // degrees Celsius
    Etat etat = Etat::solide; // at normal temperature and pressure
    QString couches; // shell letters, "K" to "KLMNOPQ"
    QString structure; // electrons per shell, " 2 8 1"
    QString oxydation;
    Famille famille = Famille::aucune;
    std::optional<int> decouverte; // the year; none when known before the Christian era
    QString description;
    std::optional<float> rayon; // nm
    bool metal = false;
    bool radioactif = false;
    bool sublime = false; // passes from solid to gas, so its one point is a sublimation
    int atomesParMolecule = 1; // of the simple body: 2 for H2, 8 for S8
    forme::Place place;
};
