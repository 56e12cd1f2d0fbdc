#pragma once

#include "Question.h"
#include "Reglage.h"

#include <QList>

namespace exercices {

// Draws the questions of a series within the range, never asking about the
// same element (or the same family) twice. The draw is seeded with the sheet
// number and uses only the engine's own output, whose sequence the C++
// standard fixes: a sheet number gives the same questions on every computer.
// When the kinds chosen run out of elements (the four families, say), the
// series is shorter than asked.
QList<Question> genere(const Reglage &reglage);

} // namespace exercices
