#include "Legende.h"

#include "Couleurs.h"
#include "Images.h"
#include "Polices.h"
#include "Surface.h"

namespace ui {

namespace {

// A light-blue atom of 6 pixels' radius, lit from the upper left, and a bar
// of the same length: the scale of the spheres in the boxes.
void atomeTemoin(Surface &boite)
{
    boite.setRemplissagePlein(true);
    boite.setCouleurRemplissage(palette(9));
    boite.cercle({ 23, 37 }, 6, palette(0));
    boite.setCouleurRemplissage(palette(15));
    boite.cercle({ 21, 35 }, 1, palette(11));
    boite.setRemplissagePlein(false);
    boite.ligne({ 40, 37 }, { 46, 37 }, palette(0));
    boite.ligne({ 40, 36 }, { 40, 39 }, palette(0));
    boite.ligne({ 46, 36 }, { 46, 39 }, palette(0));
}

} // namespace

void dessineLegende(Surface &boite, const Legende &legende, bool avecTrefle)
{
    boite.efface();
    boite.setFace(Face::MSSansSerif);
    boite.setGras(false);
    boite.setTaille(legende.taille);
    boite.setRemplissagePlein(false);
    boite.setCouleurTexte(noir);

    for (const Legende::Echantillon &e : legende.echantillons) {
        boite.boitePleine(e.coin1, e.coin2, e.couleur);
        if (e.encadre)
            boite.boite(e.coin1, e.coin2, palette(0));
    }
    if (legende.atomeTemoin)
        atomeTemoin(boite);
    for (const Legende::Texte &t : legende.textes) {
        boite.setPosition(t.position);
        boite.ecrit(t.texte);
    }
    if (legende.trefle && avecTrefle)
        boite.peint(coinTrefle, images::radioactivite());
}

} // namespace ui
