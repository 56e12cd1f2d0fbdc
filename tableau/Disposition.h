#pragma once

#include "GrilleCases.h"

#include <QRect>
#include <QSize>

// Where everything stands in the main window, in pixels of its client area.
namespace disposition {

inline constexpr QSize client { 801, 542 };
using ui::grille::tailleCase;

// The top row.
inline constexpr QRect listenom { 0, 0, 65, 41 };
inline constexpr QRect boutonEtatPhysique { 64, 0, 89, 41 };
inline constexpr QRect boutonMetaux { 152, 0, 73, 41 };
inline constexpr QRect boutonFamilles { 224, 0, 73, 41 };
inline constexpr QRect boutonRayonAtomique { 296, 0, 89, 41 };
inline constexpr QRect boutonRadioactifs { 384, 0, 89, 41 };
inline constexpr QRect boutonGraphes { 472, 0, 65, 41 };
inline constexpr QRect boutonImprimer { 536, 0, 65, 41 };
inline constexpr QRect boutonCours { 600, 0, 81, 41 };
inline constexpr QRect boutonAide { 680, 0, 57, 41 };
inline constexpr QRect quitter { 736, 0, 65, 41 };

// The free band between the top row and the table, and what an exercise
// puts there while it runs.
inline constexpr QRect bande { 0, 44, 801, 40 };
inline constexpr QRect boutonExercices { 8, 48, 100, 32 };
inline constexpr QRect masseMolaire { 112, 48, 116, 32 };
inline constexpr QRect temperature { 232, 48, 116, 32 };
inline constexpr QRect questionJeu { 8, 44, 440, 40 };
inline constexpr QRect saisieJeu { 452, 50, 110, 28 };
inline constexpr QRect ouiJeu { 452, 50, 53, 28 };
inline constexpr QRect nonJeu { 509, 50, 53, 28 };
inline constexpr QRect validerJeu { 566, 50, 64, 28 };
inline constexpr QRect scoreJeu { 634, 44, 96, 40 };
inline constexpr QRect terminerJeu { 734, 50, 62, 28 };

// The sentence under the table.
inline constexpr QRect phraseAvantLien { 176, 392, 217, 17 };
inline constexpr QRect lienMendeleiev { 392, 392, 81, 17 };
inline constexpr QRect phraseApresLien { 472, 392, 289, 17 };

// The sentence's place, where an exercise writes each verdict instead.
inline constexpr QRect phrase { 176, 392, 585, 17 };

// The legend.
inline constexpr QRect noteConditionsNormales { 32, 440, 121, 17 };
inline constexpr QRect legende { 32, 456, 121, 65 };
// The temperature's slider, its field and its reset button, in the 20 pixels
// under the legend, widened to the free margins on either side of it.
inline constexpr QRect reglageTemperature { 4, 522, 170, 20 };

// The boxes, where the blank tables of the sheets also put them.
using ui::grille::cadreCase;
using ui::grille::positionCase;

} // namespace disposition
