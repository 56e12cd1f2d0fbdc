#include "CadreCarte.h"

#include "Formats.h"
#include "Surface.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace cadre {

namespace {

// Each component of line i is base + pente × i. The slopes are kept in sixths
// so that the halves (240 + 1/2, 250 + 3/6) are exact and round to even.
struct Degrade {
    std::array<int, 3> base;
    std::array<int, 3> penteEnSixiemes;
};

constexpr int sixiemes = 6;

constexpr std::array<Degrade, 10> degrades { {
    { { 195, 195, 195 }, { 12, 12, 12 } }, // aucune: 2, 2, 2
    { { 255, 165, 135 }, { 0, 18, 24 } }, // nonMetal: 0, 3, 4
    { { 195, 225, 255 }, { 12, 6, 0 } }, // metal: 2, 1, 0
    { { 240, 240, 195 }, { 3, 3, 12 } }, // solide: 1/2, 1/2, 2
    { { 135, 255, 255 }, { 24, 0, 0 } }, // gaz: 4, 0, 0
    { { 75, 75, 255 }, { 36, 36, 0 } }, // liquide: 6, 6, 0
    { { 250, 210, 180 }, { 1, 9, 15 } }, // alcalins: 1/6, 3/2, 5/2
    { { 250, 180, 210 }, { 1, 15, 9 } }, // alcalinoTerreux: 1/6, 5/2, 3/2
    { { 105, 250, 180 }, { 30, 1, 15 } }, // halogenes: 5, 1/6, 5/2
    { { 105, 180, 250 }, { 30, 15, 1 } }, // gazRares: 5, 5/2, 1/6
} };

int composante(const Degrade &degrade, std::size_t c, int i)
{
    return ui::arrondi(double(degrade.base[c] * sixiemes + degrade.penteEnSixiemes[c] * i) / sixiemes);
}

} // namespace

QColor couleurLigne(Teinte teinte, int i)
{
    const Degrade &degrade = degrades.at(std::size_t(teinte));
    return QColor(composante(degrade, 0, i), composante(degrade, 1, i), composante(degrade, 2, i));
}

void dessine(ui::Surface &support, Teinte teinte)
{
    for (int i = 0; i < lignes; ++i) {
        // The outline of the box from (i, i) to (SW - i, SH - i), laid as its
        // four sides: filling is many times quicker than stroking, and the
        // sides stay sharp at every pixel ratio.
        const QColor couleur = couleurLigne(teinte, i);
        const qreal droite = support.taille().width() - i;
        const qreal bas = support.taille().height() - i;
        support.boitePleine(QPointF(i, i), QPointF(droite, i), couleur);
        support.boitePleine(QPointF(i, bas), QPointF(droite, bas), couleur);
        support.boitePleine(QPointF(i, i), QPointF(i, bas), couleur);
        support.boitePleine(QPointF(droite, i), QPointF(droite, bas), couleur);
    }
}

} // namespace cadre
