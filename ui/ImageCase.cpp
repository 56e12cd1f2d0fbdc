#include "ImageCase.h"

#include "Couleurs.h"
#include "Elements.h"
#include "Formats.h"
#include "Schemas.h"
#include "Surface.h"

namespace ui {

namespace {

constexpr qreal largeurCanevas = 41;

} // namespace

void dessineCase(Surface &dessine, int z, int mode, EcritsCase ecrits)
{
    const Schema &schema = ui::schema(mode);
    const Element &element = Elements::table()[z];
    dessine.efface();
    schema.fondCase(dessine, element);

    dessine.setFace(Face::Arial);
    dessine.setTaille(7);
    dessine.setGras(false);
    dessine.setCouleurTexte(noir);
    dessine.setPosition({ 0, 0 });
    if (ecrits & ecritNumero)
        dessine.ecrit(nombreSigne(z));

    dessine.setTaille(12);
    dessine.setGras(true);
    dessine.setCouleurTexte(marine);
    const QString &symbole = element.symbole;
    dessine.setPosition({ qreal(arrondi((largeurCanevas - dessine.largeurTexte(symbole)) / 2 - 2)), 14 });
    if (schema.symboleEcrit() && (ecrits & ecritSymbole))
        dessine.ecrit(symbole);

    dessine.setGras(false);
    dessine.setFace(Face::MSSerif);
    dessine.setTaille(6);
    dessine.setCouleurTexte(rougeFonce);
    const QString &nom = element.nom;
    const qreal largeurNom = dessine.largeurTexte(nom);
    // A name wider than the box starts at its left edge and is cut at the right.
    dessine.setPosition({ largeurCanevas > largeurNom ? (largeurCanevas - largeurNom) / 2 : 0, 36 });
    if (ecrits & ecritNom)
        dessine.ecrit(nom);
}

} // namespace ui
