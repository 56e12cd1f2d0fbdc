#pragma once

#include "Question.h"
#include "Reglage.h"

#include <QList>
#include <QSizeF>

class QPainter;
class QPrinter;

namespace exercices {

// A worksheet: its questions come from its settings, its number from both.
struct FicheExercices {
    Reglage reglage;
    // Each box of the blank table with its number, or empty.
    bool numerosDansCases = true;
};

// The two pages, on a page of `zone` pixels at 96 an inch (the painter maps
// them onto the device). The questions: title, the sheet's number in the top
// right corner, a blank table and the numbered questions with room for the
// answers. The answer key, "Corrigé": every answer, and the table with each
// question's number written in the boxes that answer it.
void dessinePageQuestions(QPainter &peintre, QSizeF zone, const FicheExercices &fiche);
void dessinePageCorrige(QPainter &peintre, QSizeF zone, const FicheExercices &fiche);

// Prints both pages. False when the printer cannot start or fails part-way.
bool imprimeFiche(QPrinter &imprimante, const FicheExercices &fiche);

} // namespace exercices
