#pragma once

#include <QString>

// The only door from the exercises to the element data: every question and
// every answer is read through these few functions, so that the exercises
// follow any correction of the data and change source in one place.
namespace exercices::donnees {

QString symbole(int z);
QString nom(int z);
// 0 none, 1 alkali metals, 2 alkaline-earth metals, 3 halogens, 4 noble gases.
int famille(int z);
// The shell letters ("KLM") and the electrons in each (" 2 8 1").
QString couches(int z);
QString structure(int z);
bool estMetal(int z);

} // namespace exercices::donnees
