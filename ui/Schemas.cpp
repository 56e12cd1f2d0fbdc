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

constexpr QPointF coinCase { 0, 0 };
constexpr QPointF coinOppose { 41, 49 };

void fondPlein(Surface &canevas, const QColor &couleur)
{
    canevas.boitePleine(coinCase, coinOppose, couleur);
}

void ecritA(Surface &surface, QPointF position, const QString &texte)
{
    surface.setPosition(position);
    surface.ecrit(texte);
}

// A swatch of the legend: a tinted square and what it stands for.
struct Echantillon {
    QPointF coin1;
    QPointF coin2;
    QColor couleur;
    QString texte;
    QPointF position;
};

void echantillonsEncadres(Surface &legende, std::initializer_list<Echantillon> echantillons)
{
    for (const Echantillon &e : echantillons) {
        legende.boitePleine(e.coin1, e.coin2, e.couleur);
        legende.boite(e.coin1, e.coin2, palette(0));
        ecritA(legende, e.position, e.texte);
    }
}

QString tr(const char *texte)
{
    return QCoreApplication::translate("Schema", texte);
}

class SchemaAucun : public Schema
{
public:
    bool aUneLegende() const override { return false; }
    QString sousTitre() const override { return {}; }
};

class SchemaMetaux : public Schema
{
public:
    void fondCase(Surface &canevas, const Element &e) const override
    {
        fondPlein(canevas, e.metal ? teintes::metal : teintes::nonMetal);
    }
    void legende(Surface &legende) const override
    {
        echantillonsEncadres(legende,
            { { { 10, 10 }, { 25, 25 }, teintes::metal, tr("métaux"), { 35, 10 } },
                { { 10, 35 }, { 25, 50 }, teintes::nonMetal, tr("non-métaux"), { 35, 35 } } });
    }
    cadre::Teinte teinteCadre(const Element &e) const override { return e.metal ? cadre::metal : cadre::nonMetal; }
    QString sousTitre() const override { return tr("métaux / non-métaux"); }
};

// How a state shows: the box's colour and the card frame's tint.
struct AspectEtat {
    QColor couleur;
    cadre::Teinte teinte;
};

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
    void legende(Surface &legende) const override
    {
        echantillonsEncadres(legende,
            { { { 10, 3 }, { 25, 18 }, teintes::gaz, tr("gaz"), { 35, 3 } },
                { { 10, 22 }, { 25, 37 }, teintes::liquide, tr("liquide"), { 35, 22 } },
                { { 10, 41 }, { 25, 56 }, teintes::solide, tr("solide"), { 35, 41 } } });
    }
    bool noteConditionsNormales() const override { return true; }
    cadre::Teinte teinteCadre(const Element &e) const override { return aspect(e.etat).teinte; }
    QString sousTitre() const override { return tr("État physique"); }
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
    void legende(Surface &legende) const override
    {
        // Four lines in the box's 65 pixels: the family legend's small type.
        legende.setTaille(8);
        echantillonsEncadres(legende,
            { { { 5, 3 }, { 15, 13 }, teintes::gaz, tr("gaz"), { 20, 1 } },
                { { 5, 18 }, { 15, 28 }, teintes::liquide, tr("liquide"), { 20, 16 } },
                { { 5, 33 }, { 15, 43 }, teintes::solide, tr("solide"), { 20, 31 } },
                { { 5, 48 }, { 15, 58 }, teintes::inconnue, tr("valeur inconnue"), { 20, 46 } } });
    }
    bool noteConditionsNormales() const override { return true; }
    QString titreDeLegende() const override { return u' ' + tr("À %1 °C").arg(nombreGroupe(m_celsius)); }
    cadre::Teinte teinteCadre(const Element &e) const override
    {
        const std::optional<Etat> etat = etatA(e, m_celsius);
        return etat ? aspect(*etat).teinte : cadre::aucune;
    }
    QString sousTitre() const override { return tr("État physique à %1 °C").arg(nombreGroupe(m_celsius)); }

private:
    int m_celsius;
};

class SchemaRadioactifs : public Schema
{
public:
    void fondCase(Surface &canevas, const Element &e) const override
    {
        if (e.radioactif)
            canevas.peint({ 20, 1 }, images::radioactivite());
    }
    void legende(Surface &legende) const override
    {
        // The trefoil is a separate picture laid over the box, not drawn in it.
        ecritA(legende, { 35, 15 }, tr("élément"));
        ecritA(legende, { 35, 30 }, tr("radioactif"));
    }
    bool trefleDeLegende() const override { return true; }
    QString sousTitre() const override { return tr("Éléments radioactifs"); }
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
            fondPlein(canevas, blanc);
            return;
        }
    }
    void legende(Surface &legende) const override
    {
        const Echantillon familles[] = {
            { { 5, 3 }, { 15, 13 }, teintes::alcalins, tr("alcalins"), { 20, 1 } },
            { { 5, 18 }, { 15, 28 }, teintes::alcalinoTerreux, tr("alcalino-terreux"), { 20, 16 } },
            { { 5, 32 }, { 15, 43 }, teintes::halogenes, tr("halogènes"), { 20, 31 } },
            { { 5, 48 }, { 15, 58 }, teintes::gazNobles, tr("gaz nobles"), { 20, 46 } },
        };
        for (const Echantillon &e : familles)
            legende.boitePleine(e.coin1, e.coin2, e.couleur);
        legende.setTaille(8);
        for (const Echantillon &e : familles)
            ecritA(legende, e.position, e.texte);
    }
    cadre::Teinte teinteCadre(const Element &e) const override
    {
        return e.famille == Famille::aucune ? cadre::aucune : cadre::Teinte(cadre::alcalins - 1 + int(e.famille));
    }
    QString sousTitre() const override { return tr("Familles chimiques"); }
};

class SchemaRayonAtomique : public Schema
{
public:
    void fondCase(Surface &canevas, const Element &e) const override { dessineSphere(canevas, e); }
    bool symboleEcrit() const override { return false; }
    void legende(Surface &legende) const override
    {
        legende.setRemplissagePlein(true);
        legende.setCouleurRemplissage(palette(9));
        legende.cercle({ 23, 37 }, 6, palette(0));
        legende.setCouleurRemplissage(palette(15));
        legende.cercle({ 21, 35 }, 1, palette(11));
        legende.setRemplissagePlein(false);
        legende.ligne({ 40, 37 }, { 46, 37 }, palette(0));
        legende.ligne({ 40, 36 }, { 40, 39 }, palette(0));
        legende.ligne({ 46, 36 }, { 46, 39 }, palette(0));
        ecritA(legende, { 12, 2 }, tr("rayon atomique"));
        ecritA(legende, { 54, 29 }, tr("0,1 nm"));
    }
    QString sousTitre() const override { return tr("Rayon atomique"); }
};

} // namespace

void Schema::fondCase(Surface &, const Element &) const
{ }

void Schema::legende(Surface &) const
{ }

QString Schema::titreDeLegende() const
{
    return tr(" Dans les CNTP");
}

cadre::Teinte Schema::teinteCadre(const Element &) const
{
    return cadre::aucune;
}

namespace {

constexpr int premierModeTemperature = 1000; // well after the table's modes

} // namespace

int modeTemperature(int celsius)
{
    return premierModeTemperature + std::clamp(celsius, temperatureMinimale, temperatureMaximale) - temperatureMinimale;
}

std::optional<int> temperatureDuMode(int mode)
{
    const int celsius = mode - premierModeTemperature + temperatureMinimale;
    if (celsius < temperatureMinimale || celsius > temperatureMaximale)
        return std::nullopt;
    return celsius;
}

int modeDuBouton(int mode)
{
    return temperatureDuMode(mode) ? int(modeEtatPhysique) : mode;
}

const Schema &schema(int mode)
{
    if (const std::optional<int> celsius = temperatureDuMode(mode)) {
        // One small scheme per degree, made together the first time one is asked.
        static const std::vector<SchemaTemperature> temperatures = [] {
            std::vector<SchemaTemperature> liste;
            liste.reserve(std::size_t(temperatureMaximale - temperatureMinimale + 1));
            for (int t = temperatureMinimale; t <= temperatureMaximale; ++t)
                liste.emplace_back(t);
            return liste;
        }();
        return temperatures[std::size_t(*celsius - temperatureMinimale)];
    }
    static const SchemaAucun aucun;
    static const SchemaMetaux metaux;
    static const SchemaEtatPhysique etatPhysique;
    static const SchemaRadioactifs radioactifs;
    static const SchemaFamilles familles;
    static const SchemaRayonAtomique rayonAtomique;
    static const Schema *const schemas[] = { &aucun, &metaux, &etatPhysique, &radioactifs, &familles, &rayonAtomique };
    if (mode < premierMode || mode > dernierMode)
        return aucun;
    return *schemas[mode - premierMode];
}

} // namespace ui
