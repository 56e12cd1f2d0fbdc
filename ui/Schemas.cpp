/*
 * Gives each colour mode of the table its Schema: the box background, whether the symbol is
 * written, the legend as data, the card frame's tint and the subtitle. The fixed schemes are
 * function-local statics, made on the first call to schema. Each whole Celsius degree in range has
 * its own SchemaTemperature, and all of them are built together. Modes from premierModeTemperature
 * on encode a temperature: modeTemperature and temperatureDuMode convert between the two, and
 * modeDuBouton maps such a mode back to the physical-state button.
 */
#include "Schemas.h"

#include "Element.h"
#include "EtatTemperature.h"
#include "Formats.h"
#include "Images.h"
#include "Sphere.h"
#include "Surface.h"
#include "Teintes.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace ui {

namespace {

// Opposite corners of a box's canvas, which is 41 x 49 like GrilleCases' tailleCase.
constexpr QPointF coinCase { 0, 0 };
constexpr QPointF coinOppose { 41, 49 };

void fondPlein(Surface &canevas, const QColor &couleur)
{
    canevas.boitePleine(coinCase, coinOppose, couleur);
}

// A swatch of the legend and what it stands for.
struct Ligne {
    Legende::Echantillon echantillon;
    Legende::Texte texte;
};

// Pairs each swatch with its text in the order given, so echantillons and textes have the same
// length. atomeTemoin and trefle keep their false defaults.
Legende legendeDeLignes(std::initializer_list<Ligne> lignes, qreal taille = 10, QString titre = {})
{
    Legende legende;
    for (const Ligne &ligne : lignes) {
        legende.echantillons.push_back(ligne.echantillon);
        legende.textes.push_back(ligne.texte);
    }
    legende.taille = taille;
    legende.titre = std::move(titre);
    return legende;
}

// The note over the legends of the physical states.
QString titreConditionsNormales()
{
    return Schema::tr(" Dans les CNTP");
}

// The plain table keeps the base class's empty background and cadre::aucune, and has no subtitle.
class SchemaAucun : public Schema
{
public:
    QString sousTitre() const override { return {}; }
};

class SchemaMetaux : public Schema
{
public:
    void fondCase(Surface &canevas, const Element &e) const override
    {
        fondPlein(canevas, e.metal ? teintes::metal : teintes::nonMetal);
    }
    Legende legende() const override
    {
        return legendeDeLignes({ { { { 10, 10 }, { 25, 25 }, teintes::metal }, { { 35, 10 }, Schema::tr("métaux") } },
            { { { 10, 35 }, { 25, 50 }, teintes::nonMetal }, { { 35, 35 }, Schema::tr("non-métaux") } } });
    }
    cadre::Teinte teinteCadre(const Element &e) const override { return e.metal ? cadre::metal : cadre::nonMetal; }
    QString sousTitre() const override { return Schema::tr("métaux / non-métaux"); }
};

// How a state shows: the box's colour and the card frame's tint.
struct AspectEtat {
    QColor couleur;
    cadre::Teinte teinte;
};

// Solide is the value returned after the switch, for solide and for any value that no case names.
AspectEtat aspect(Etat etat)
{
    switch (etat) {
    case Etat::gaz:
        return { teintes::gaz, cadre::gaz };
    case Etat::liquide:
        return { teintes::liquide, cadre::liquide };
    case Etat::solide:
        break;
    }
    return { teintes::solide, cadre::solide };
}

class SchemaEtatPhysique : public Schema
{
public:
    void fondCase(Surface &canevas, const Element &e) const override { fondPlein(canevas, aspect(e.etat).couleur); }
    Legende legende() const override
    {
        // Three 16-pixel swatches 19 pixels apart, at y 3, 22 and 41, each text at its swatch's
        // top.
        return legendeDeLignes(
            { { { { 10, 3 }, { 25, 18 }, teintes::gaz }, { { 35, 3 }, Schema::tr("gaz") } },
                { { { 10, 22 }, { 25, 37 }, teintes::liquide }, { { 35, 22 }, Schema::tr("liquide") } },
                { { { 10, 41 }, { 25, 56 }, teintes::solide }, { { 35, 41 }, Schema::tr("solide") } } },
            10, titreConditionsNormales());
    }
    cadre::Teinte teinteCadre(const Element &e) const override { return aspect(e.etat).teinte; }
    QString sousTitre() const override { return Schema::tr("État physique"); }
};

// The physical states at one temperature; an element whose deciding point is
// unknown takes a neutral colour of its own, explained in the legend.
class SchemaTemperature : public Schema
{
public:
    explicit SchemaTemperature(int celsius)
        : m_celsius(celsius)
    { }

    void fondCase(Surface &canevas, const Element &e) const override
    {
        const std::optional<Etat> etat = etatA(e, m_celsius);
        fondPlein(canevas, etat ? aspect(*etat).couleur : teintes::inconnue);
    }
    // The title has a leading blank like titreConditionsNormales. nombreGroupe writes -259 as
    // "-259" and 1538 as "1 538", with a no-break space.
    Legende legende() const override
    {
        // Four lines in the box's 65 pixels: the family legend's small type.
        return legendeDeLignes(
            { { { { 5, 3 }, { 15, 13 }, teintes::gaz }, { { 20, 1 }, Schema::tr("gaz") } },
                { { { 5, 18 }, { 15, 28 }, teintes::liquide }, { { 20, 16 }, Schema::tr("liquide") } },
                { { { 5, 33 }, { 15, 43 }, teintes::solide }, { { 20, 31 }, Schema::tr("solide") } },
                { { { 5, 48 }, { 15, 58 }, teintes::inconnue }, { { 20, 46 }, Schema::tr("valeur inconnue") } } },
            8, u' ' + Schema::tr("À %1 °C").arg(nombreGroupe(m_celsius)));
    }
    cadre::Teinte teinteCadre(const Element &e) const override
    {
        const std::optional<Etat> etat = etatA(e, m_celsius);
        // Same test as fondCase, so a box without a known state gets cadre::aucune.
        return etat ? aspect(*etat).teinte : cadre::aucune;
    }
    QString sousTitre() const override { return Schema::tr("État physique à %1 °C").arg(nombreGroupe(m_celsius)); }

private:
    int m_celsius;
};

class SchemaRadioactifs : public Schema
{
public:
    // A non-radioactive box is left as dessineCase cleared it, white. A radioactive one gets the
    // 17 x 17 trefoil from x 20, inside the 41-pixel width.
    void fondCase(Surface &canevas, const Element &e) const override
    {
        if (e.radioactif)
            canevas.peint({ 20, 1 }, images::radioactivite());
    }
    Legende legende() const override
    {
        Legende legende;
        // Two lines of text, placed right of where dessineLegende paints the trefoil at
        // coinTrefle, with no swatches.
        legende.textes = { { { 35, 15 }, Schema::tr("élément") }, { { 35, 30 }, Schema::tr("radioactif") } };
        legende.trefle = true;
        return legende;
    }
    QString sousTitre() const override { return Schema::tr("Éléments radioactifs"); }
};

class SchemaFamilles : public Schema
{
public:
    void fondCase(Surface &canevas, const Element &e) const override
    {
        switch (e.famille) {
        case Famille::alcalins:
            fondPlein(canevas, teintes::alcalins);
            return;
        case Famille::alcalinoTerreux:
            fondPlein(canevas, teintes::alcalinoTerreux);
            return;
        case Famille::halogenes:
            fondPlein(canevas, teintes::halogenes);
            return;
        case Famille::gazNobles:
            fondPlein(canevas, teintes::gazNobles);
            return;
        case Famille::aucune:
            // Elements of no family are painted white, like the plain table.
            fondPlein(canevas, blanc);
            return;
        }
    }
    Legende legende() const override
    {
        // Unframed, the halogens' swatch a pixel taller than the others.
        return legendeDeLignes(
            { { { { 5, 3 }, { 15, 13 }, teintes::alcalins, false }, { { 20, 1 }, Schema::tr("alcalins") } },
                { { { 5, 18 }, { 15, 28 }, teintes::alcalinoTerreux, false },
                    { { 20, 16 }, Schema::tr("alcalino-terreux") } },
                { { { 5, 32 }, { 15, 43 }, teintes::halogenes, false }, { { 20, 31 }, Schema::tr("halogènes") } },
                { { { 5, 48 }, { 15, 58 }, teintes::gazNobles, false }, { { 20, 46 }, Schema::tr("gaz nobles") } } },
            8);
    }
    cadre::Teinte teinteCadre(const Element &e) const override
    {
        // The tint is found by offset: a family of value n gives cadre::alcalins + n - 1. So the
        // family of value 1 gets cadre::alcalins and the next values follow in order, which needs
        // both enums to list the families alike.
        return e.famille == Famille::aucune ? cadre::aucune : cadre::Teinte(cadre::alcalins - 1 + int(e.famille));
    }
    QString sousTitre() const override { return Schema::tr("Familles chimiques"); }
};

class SchemaRayonAtomique : public Schema
{
public:
    // The box shows the element's sphere, and symboleEcrit returning false keeps the symbol off
    // it.
    void fondCase(Surface &canevas, const Element &e) const override { dessineSphere(canevas, e); }
    bool symboleEcrit() const override { return false; }
    Legende legende() const override
    {
        Legende legende;
        legende.atomeTemoin = true;
        // The "0,1 nm" text stands right of the scale bar that atomeTemoin draws, which ends at x
        // 46.
        legende.textes = { { { 12, 2 }, Schema::tr("rayon atomique") }, { { 54, 29 }, Schema::tr("0,1 nm") } };
        return legende;
    }
    QString sousTitre() const override { return Schema::tr("Rayon atomique"); }
};

} // namespace

// No background beyond what the canvas already holds.
void Schema::fondCase(Surface &, const Element &) const
{ }

cadre::Teinte Schema::teinteCadre(const Element &) const
{
    // No frame tint unless a scheme gives one.
    return cadre::aucune;
}

namespace {

constexpr int premierModeTemperature = 1000; // well after the table's modes

} // namespace

int modeTemperature(int celsius)
{
    // The temperature is clamped first, so every result decodes through temperatureDuMode: t
    // degrees gives 1000 + t - temperatureMinimale, and the minimum itself gives 1000.
    return premierModeTemperature + std::clamp(celsius, temperatureMinimale, temperatureMaximale) - temperatureMinimale;
}

std::optional<int> temperatureDuMode(int mode)
{
    // Inverse of modeTemperature. A table mode, below 1000, yields a celsius under the minimum and
    // so no temperature, which is how the two kinds of mode are told apart.
    const int celsius = mode - premierModeTemperature + temperatureMinimale;
    if (celsius < temperatureMinimale || celsius > temperatureMaximale)
        return std::nullopt;
    return celsius;
}

int modeDuBouton(int mode)
{
    // A temperature mode lights the physical-state button; any other mode stands for its own
    // button.
    return temperatureDuMode(mode) ? int(modeEtatPhysique) : mode;
}

const Schema &schema(int mode)
{
    if (const std::optional<int> celsius = temperatureDuMode(mode)) {
        // One small scheme per degree, made together the first time one is asked.
        static const std::vector<SchemaTemperature> temperatures = [] {
            std::vector<SchemaTemperature> liste;
            // Reserved whole, then built from the lowest degree up, so that index i holds
            // temperatureMinimale + i.
            liste.reserve(std::size_t(temperatureMaximale - temperatureMinimale + 1));
            for (int t = temperatureMinimale; t <= temperatureMaximale; ++t)
                liste.emplace_back(t);
            return liste;
        }();
        // The same offset as the building loop: the lowest degree is at index 0.
        return temperatures[std::size_t(*celsius - temperatureMinimale)];
    }
    static const SchemaAucun aucun;
    static const SchemaMetaux metaux;
    static const SchemaEtatPhysique etatPhysique;
    static const SchemaRadioactifs radioactifs;
    static const SchemaFamilles familles;
    static const SchemaRayonAtomique rayonAtomique;
    // Listed in mode order from premierMode, since the index used below is mode - premierMode.
    static const Schema *const schemas[] = { &aucun, &metaux, &etatPhysique, &radioactifs, &familles, &rayonAtomique };
    // Any mode outside premierMode..dernierMode, and not a temperature, gets the plain table.
    if (mode < premierMode || mode > dernierMode)
        return aucun;
    return *schemas[mode - premierMode];
}

} // namespace ui
