#include "Sphere.h"

#include "Couleurs.h"
#include "Element.h"
#include "Surface.h"

#include <map>
#include <utility>

namespace ui {

namespace {

// The outline is the colour of the names that the boxes end with.
const QColor &contour = rougeFonce;

// Six discs, each lighter one smaller and shifted up and to the left, then
// the outline traced again.
void traceSphere(Surface &dessine, float r)
{
    struct Couche {
        QColor couleur;
        float decalage;
        float rayon;
    };
    static const Couche couches[] = {
        { { 80, 120, 175 }, 0, 55 },
        { { 100, 140, 195 }, 5, 45 },
        { { 115, 155, 210 }, 10, 35 },
        { { 130, 170, 225 }, 13, 28 },
        { { 145, 185, 240 }, 15, 21 },
        { { 160, 200, 255 }, 17, 15 },
    };
    const QPointF centre(19, 20);
    dessine.setRemplissagePlein(true);
    bool premiere = true;
    for (const Couche &couche : couches) {
        dessine.setCouleurRemplissage(couche.couleur);
        const QPointF decale = centre - QPointF(couche.decalage * r, couche.decalage * r);
        dessine.cercle(decale, couche.rayon * r, premiere ? noir : couche.couleur);
        premiere = false;
    }
    dessine.setRemplissagePlein(false);
    dessine.cercle(centre, couches[0].rayon * r, contour);
}

} // namespace

// The spheres are most of the cost of the radius mode and never change: on
// the screen each is traced once for its element and pixel ratio, and copied
// afterwards. A page or a file gets them traced.
void dessineSphere(Surface &dessine, const Element &e)
{
    if (!e.rayon)
        return;
    if (!dessine.retenue()) {
        traceSphere(dessine, *e.rayon);
        return;
    }
    static std::map<std::pair<int, qreal>, QImage> spheres;
    const auto cle = std::make_pair(e.z, dessine.ratio());
    auto trouvee = spheres.find(cle);
    if (trouvee == spheres.end()) {
        Surface sphere(dessine.taille(), dessine.ratio(), Qt::transparent);
        traceSphere(sphere, *e.rayon);
        trouvee = spheres.emplace(cle, sphere.image()).first;
    }
    dessine.peint({ 0, 0 }, trouvee->second);
}

} // namespace ui
