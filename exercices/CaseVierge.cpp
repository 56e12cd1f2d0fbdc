#include "CaseVierge.h"

#include "Couleurs.h"
#include "GrilleCases.h"
#include "ImageCase.h"
#include "Schemas.h"
#include "Surface.h"

#include <QPainter>

namespace exercices {

void dessineCaseVierge(QPainter &peintre, int z, bool avecNumero)
{
    peintre.save();
    peintre.translate(ui::grille::positionCase(z));
    ui::Surface boite(peintre, ui::grille::tailleCase);
    // The number alone is drawn: a symbol or a name clipped away would
    // still be in a PDF's text, for the pupil to copy.
    if (avecNumero)
        ui::dessineCase(boite, z, ui::modeAucun, ui::ecritNumero);
    boite.boite(
        { 0, 0 }, { qreal(ui::grille::tailleCase.width() - 1), qreal(ui::grille::tailleCase.height() - 1) }, ui::noir);
    peintre.restore();
}

} // namespace exercices
