#include "ImageCase.h"

#include "Couleurs.h"
#include "Elements.h"
#include "Formats.h"
#include "Schemas.h"
#include "Surface.h"

namespace ui {

namespace {

constexpr qreal largeurCanevas = 41;
// Inside the one-pixel frame that the table draws around each box, with a
// pixel of white on each side so that a long name never touches the frame.
constexpr qreal epaisseurCadre = 1;
constexpr qreal margeNom = 1;
constexpr qreal largeurPourNom = largeurCanevas - 2 * (epaisseurCadre + margeNom);
constexpr qreal taillePleineNom = 6;
constexpr qreal pasTailleNom = 0.25;

// The name's size: the full one, or for a name that would overflow the
// frame, the largest smaller size (in quarter points) at which it fits.
void ajusteTailleNom(Surface &dessine, const QString &nom)
{
    qreal taille = taillePleineNom;
    dessine.setTaille(taille);
    while (dessine.largeurTexte(nom) > largeurPourNom && taille > pasTailleNom) {
        taille -= pasTailleNom;
        dessine.setTaille(taille);
    }
}

} // namespace

void dessineCase(Surface &dessine, int z, const Vue &vue)
{
    const std::unique_ptr<const Schema> schema = ui::schema(vue);
    const EcritsCase ecrits = vue.ecrits;
    const Element &element = Elements::table()[z];
    dessine.efface();
    schema->fondCase(dessine, element);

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
    if (schema->symboleEcrit() && (ecrits & ecritSymbole))
        dessine.ecrit(symbole);

    dessine.setGras(false);
    dessine.setFace(Face::MSSerif);
    dessine.setCouleurTexte(rougeFonce);
    const QString &nom = element.nom;
    ajusteTailleNom(dessine, nom);
    dessine.setPosition({ (largeurCanevas - dessine.largeurTexte(nom)) / 2, 36 });
    if (ecrits & ecritNom)
        dessine.ecrit(nom);
}

} // namespace ui
