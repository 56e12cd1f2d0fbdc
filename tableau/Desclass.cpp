/*
 * Draws an element's box picture and a mode's legend onto a Surface. Face, size, weight and colour
 * are set before each text, so the result does not depend on what the surface was last used for.
 * The mode's schema supplies the box background, whether the symbol is written, and the legend's
 * body.
 */
#include "Desclass.h"

#include "Couleurs.h"
#include "Elements.h"
#include "Formats.h"
#include "Images.h"
#include "Surface.h"

#include <map>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

// Width of the box canvas that the symbol and the name are centred in.
constexpr qreal largeurCanevas = 41;

} // namespace

void dessineCase(ui::Surface &dessine, int z, int mode)
{
    const ui::Schema &schema = ui::schema(mode);
    const Element &element = Elements::table()[z];
    dessine.efface();
    schema.fondCase(dessine, element);

    dessine.setFace(ui::Face::Arial);
    dessine.setTaille(7);
    dessine.setGras(false);
    dessine.setCouleurTexte(ui::noir);
    dessine.setPosition({ 0, 0 });
    dessine.ecrit(ui::nombreSigne(z));

    dessine.setTaille(12);
    dessine.setGras(true);
    dessine.setCouleurTexte(ui::marine);
    const QString &symbole = element.symbole;
    // Centred, then shifted two pixels left and rounded to a whole pixel. For example, a symbol 15
    // wide gives (41 - 15) / 2 - 2 = 11. The position is set even when the schema hides the
    // symbol.
    dessine.setPosition({ qreal(ui::arrondi((largeurCanevas - dessine.largeurTexte(symbole)) / 2 - 2)), 14 });
    if (schema.symboleEcrit())
        dessine.ecrit(symbole);

    dessine.setGras(false);
    dessine.setFace(ui::Face::MSSerif);
    dessine.setTaille(6);
    dessine.setCouleurTexte(ui::rougeFonce);
    const QString &nom = element.nom;
    const qreal largeurNom = dessine.largeurTexte(nom);
    // A name wider than the box starts at its left edge and is cut at the right.
    dessine.setPosition({ largeurCanevas > largeurNom ? (largeurCanevas - largeurNom) / 2 : 0, 36 });
    dessine.ecrit(nom);
}

void dessineLegende(ui::Surface &legende, int mode)
{
    legende.efface();
    legende.setFace(ui::Face::MSSansSerif);
    legende.setGras(false);
    legende.setTaille(10);
    legende.setRemplissagePlein(false);
    legende.setCouleurTexte(ui::noir);

    ui::schema(mode).legende(legende);
}
