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

constexpr qreal largeurCanevas = 41;

QColor fondMetaux(int z)
{
    return Elements::table()[z].metal ? teintes::metal : teintes::nonMetal;
}

QColor fondEtat(int z)
{
    switch (Elements::table()[z].etatPhysique) {
    case Etat::gaz:
        return teintes::gaz;
    case Etat::liquide:
        return teintes::liquide;
    case Etat::solide:
        break;
    }
    return teintes::solide;
}

QColor fondFamille(int z)
{
    switch (Elements::table()[z].familleChimique) {
    case Famille::alcalins:
        return teintes::alcalins;
    case Famille::alcalinoTerreux:
        return teintes::alcalinoTerreux;
    case Famille::halogenes:
        return teintes::halogenes;
    case Famille::gazNobles:
        return teintes::gazNobles;
    case Famille::aucune:
        break;
    }
    return ui::blanc;
}

// Six discs, each lighter one smaller and shifted up and to the left, then
// the outline traced again in the canvas's text colour.
void traceSphere(ui::Surface &dessine, int z)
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
    const float r = Elements::table()[z].rayon;
    const QPointF centre(19, 20);
    dessine.setRemplissagePlein(true);
    bool premiere = true;
    for (const Couche &couche : couches) {
        dessine.setCouleurRemplissage(couche.couleur);
        const QPointF decale = centre - QPointF(couche.decalage * r, couche.decalage * r);
        dessine.cercle(decale, couche.rayon * r, premiere ? ui::noir : couche.couleur);
        premiere = false;
    }
    dessine.setRemplissagePlein(false);
    dessine.cercle(centre, couches[0].rayon * r, dessine.couleurTexte());
}

// The spheres are most of the cost of the radius mode and never change: on
// the screen each is traced once for its element, ring colour and pixel
// ratio, and copied afterwards. A page or a file gets them traced.
void dessineSphere(ui::Surface &dessine, int z)
{
    if (!dessine.retenue()) {
        traceSphere(dessine, z);
        return;
    }
    static std::map<std::tuple<int, QRgb, qreal>, QImage> spheres;
    const auto cle = std::make_tuple(z, dessine.couleurTexte().rgb(), dessine.ratio());
    auto trouvee = spheres.find(cle);
    if (trouvee == spheres.end()) {
        ui::Surface sphere(dessine.taille(), dessine.ratio(), Qt::transparent);
        sphere.setCouleurTexte(dessine.couleurTexte());
        traceSphere(sphere, z);
        trouvee = spheres.emplace(cle, sphere.image()).first;
    }
    dessine.peint({ 0, 0 }, trouvee->second);
}

} // namespace

void dessineCase(ui::Surface &dessine, int z, int mode)
{
    dessine.efface();
    switch (mode) {
    case modeMetaux:
        dessine.boitePleine({ 0, 0 }, { 41, 49 }, fondMetaux(z));
        break;
    case modeEtatPhysique:
        dessine.boitePleine({ 0, 0 }, { 41, 49 }, fondEtat(z));
        break;
    case modeRadioactifs:
        if (Elements::table()[z].radioactif)
            dessine.peint({ 20, 1 }, ui::images::radioactivite());
        break;
    case modeFamilles:
        dessine.boitePleine({ 0, 0 }, { 41, 49 }, fondFamille(z));
        break;
    case modeRayonAtomique:
        dessineSphere(dessine, z);
        break;
    default:
        break;
    }

    dessine.setFace(ui::Face::Arial);
    dessine.setTaille(7);
    dessine.setGras(false);
    dessine.setCouleurTexte(ui::noir);
    dessine.setPosition({ 0, 0 });
    dessine.ecrit(ui::nombreSigne(z));

    dessine.setTaille(12);
    dessine.setGras(true);
    dessine.setCouleurTexte(ui::marine);
    const QString &symbole = Elements::table()[z].symbole;
    dessine.setPosition({ qreal(ui::arrondi((largeurCanevas - dessine.largeurTexte(symbole)) / 2 - 2)), 14 });
    if (mode != modeRayonAtomique)
        dessine.ecrit(symbole);

    dessine.setGras(false);
    dessine.setFace(ui::Face::MSSerif);
    dessine.setTaille(6);
    dessine.setCouleurTexte(ui::rougeFonce);
    const QString &nom = Elements::table()[z].nom;
    const qreal largeurNom = dessine.largeurTexte(nom);
    // A name wider than the box starts at its left edge and is cut at the right.
    dessine.setPosition({ largeurCanevas > largeurNom ? (largeurCanevas - largeurNom) / 2 : 0, 36 });
    dessine.ecrit(nom);
}

namespace {

struct Echantillon {
    QPointF coin1;
    QPointF coin2;
    QColor couleur;
    QString texte;
    QPointF position;
};

void ecritA(ui::Surface &surface, QPointF position, const QString &texte)
{
    surface.setPosition(position);
    surface.ecrit(texte);
}

void echantillonsEncadres(ui::Surface &legende, std::initializer_list<Echantillon> echantillons)
{
    for (const Echantillon &e : echantillons) {
        legende.boitePleine(e.coin1, e.coin2, e.couleur);
        legende.boite(e.coin1, e.coin2, ui::palette(0));
        ecritA(legende, e.position, e.texte);
    }
}

} // namespace

void dessineLegende(ui::Surface &legende, int mode)
{
    legende.efface();
    legende.setFace(ui::Face::MSSansSerif);
    legende.setGras(false);
    legende.setTaille(10);
    legende.setRemplissagePlein(false);
    legende.setCouleurTexte(ui::noir);

    switch (mode) {
    case modeMetaux:
        echantillonsEncadres(legende,
            { { { 10, 10 }, { 25, 25 }, teintes::metal, u"métaux"_s, { 35, 10 } },
                { { 10, 35 }, { 25, 50 }, teintes::nonMetal, u"non métaux"_s, { 35, 35 } } });
        break;
    case modeEtatPhysique:
        echantillonsEncadres(legende,
            { { { 10, 3 }, { 25, 18 }, teintes::gaz, u"gaz"_s, { 35, 3 } },
                { { 10, 22 }, { 25, 37 }, teintes::liquide, u"liquide"_s, { 35, 22 } },
                { { 10, 41 }, { 25, 56 }, teintes::solide, u"solide"_s, { 35, 41 } } });
        break;
    case modeRadioactifs:
        // The trefoil is a separate picture laid over the box, not drawn in it.
        ecritA(legende, { 35, 15 }, u"élément"_s);
        ecritA(legende, { 35, 30 }, u"radioactif"_s);
        break;
    case modeFamilles: {
        const Echantillon familles[] = {
            { { 5, 3 }, { 15, 13 }, teintes::alcalins, u"alcalins"_s, { 20, 1 } },
            { { 5, 18 }, { 15, 28 }, teintes::alcalinoTerreux, u"alcalino-terreux"_s, { 20, 16 } },
            { { 5, 32 }, { 15, 43 }, teintes::halogenes, u"halogènes"_s, { 20, 31 } },
            { { 5, 48 }, { 15, 58 }, teintes::gazNobles, u"gaz nobles"_s, { 20, 46 } },
        };
        for (const Echantillon &e : familles)
            legende.boitePleine(e.coin1, e.coin2, e.couleur);
        legende.setTaille(8);
        for (const Echantillon &e : familles)
            ecritA(legende, e.position, e.texte);
        break;
    }
    case modeRayonAtomique:
        legende.setRemplissagePlein(true);
        legende.setCouleurRemplissage(ui::palette(9));
        legende.cercle({ 23, 37 }, 6, ui::palette(0));
        legende.setCouleurRemplissage(ui::palette(15));
        legende.cercle({ 21, 35 }, 1, ui::palette(11));
        legende.setRemplissagePlein(false);
        legende.ligne({ 40, 37 }, { 46, 37 }, ui::palette(0));
        legende.ligne({ 40, 36 }, { 40, 39 }, ui::palette(0));
        legende.ligne({ 46, 36 }, { 46, 39 }, ui::palette(0));
        ecritA(legende, { 12, 2 }, u"rayon atomique"_s);
        ecritA(legende, { 54, 29 }, u"0,1 nm"_s);
        break;
    default:
        break;
    }
}
