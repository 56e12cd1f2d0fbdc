#include "CaseVierge.h"

#include "Couleurs.h"
#include "ImageCase.h"
#include "Schemas.h"
#include "Disposition.h"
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
    peintre.translate(disposition::positionCase(z));
    ui::Surface boite(peintre, disposition::tailleCase);
    if (avecNumero) {
        peintre.save();
        peintre.setClipRect(0, 0, disposition::tailleCase.width(), hauteurNumero);
        ui::dessineCase(boite, z, ui::modeAucun);
        peintre.restore();
    }
    boite.boite({ 0, 0 }, { qreal(disposition::tailleCase.width() - 1), qreal(disposition::tailleCase.height() - 1) },
        ui::noir);
    peintre.restore();
}

} // namespace exercices
