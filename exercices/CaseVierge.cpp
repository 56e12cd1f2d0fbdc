#include "CaseVierge.h"

#include "Couleurs.h"
#include "GrilleCases.h"
#include "ImageCase.h"
#include "Schemas.h"
#include "Surface.h"

#include <QPainter>

namespace exercices {

namespace {

// The number stands in the top band of the picture, above the symbol
// (written from y = 14): the band alone keeps the number and nothing else.
constexpr int hauteurNumero = 13;

} // namespace

void dessineCaseVierge(QPainter &peintre, int z, bool avecNumero)
{
    peintre.save();
    peintre.translate(ui::grille::positionCase(z));
    ui::Surface boite(peintre, ui::grille::tailleCase);
    if (avecNumero) {
        peintre.save();
        peintre.setClipRect(0, 0, ui::grille::tailleCase.width(), hauteurNumero);
        ui::dessineCase(boite, z, ui::Mode::aucun);
        peintre.restore();
    }
    boite.boite(
        { 0, 0 }, { qreal(ui::grille::tailleCase.width() - 1), qreal(ui::grille::tailleCase.height() - 1) }, ui::noir);
    peintre.restore();
}

} // namespace exercices
