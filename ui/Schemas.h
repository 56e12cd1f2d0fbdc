#pragma once

#include "CadreCarte.h"
#include "Legende.h"

#include <QCoreApplication>

#include <QString>

#include <optional>

struct Element;

namespace ui {

class Surface;

// The colour modes of the table, numbered as they have always been.
enum Mode {
    modeAucun = 1,
    modeMetaux = 2,
    modeEtatPhysique = 3,
    modeRadioactifs = 4,
    modeFamilles = 5,
    modeRayonAtomique = 6,
};

inline constexpr int premierMode = modeAucun;
inline constexpr int dernierMode = modeRayonAtomique;

// The states at a temperature: the physical-state mode seen at a whole
// temperature in degrees Celsius, one mode number per degree after the
// table's modes, so that every drawing handed a mode follows the temperature.
inline constexpr int temperatureMinimale = -273;
inline constexpr int temperatureMaximale = 6000;
// The mode of a temperature, brought within the range.
int modeTemperature(int celsius);
// The temperature of a mode; none for the table's own modes.
std::optional<int> temperatureDuMode(int mode);
// The mode whose button stands ticked: the states at a temperature are the
// physical states'.
int modeDuBouton(int mode);

// What a colour mode means, in one place: how an element's box is filled,
// what the legend shows, how the card's frame is tinted and what the printed
// page says under its title. A new mode is one more scheme in Schemas.cpp.
class Schema
{
    Q_DECLARE_TR_FUNCTIONS(ui::Schema)

public:
    virtual ~Schema() = default;

    // Fills the background of element e's box on a 41 x 49 canvas just
    // cleared to white; the number, symbol and name are written over it.
    virtual void fondCase(Surface &canevas, const Element &e) const;
    // Whether the symbol is written in the box (the radius sphere takes its place).
    virtual bool symboleEcrit() const { return true; }

    // What the legend box shows, and the title over it; empty for none.
    virtual Legende legende() const { return {}; }

    // The tint of the card's frame for element e.
    virtual cadre::Teinte teinteCadre(const Element &e) const;

    // Under the printed page's title; empty for none.
    virtual QString sousTitre() const = 0;
};

// The scheme of a mode; an unknown mode gets the plain one.
const Schema &schema(int mode);

} // namespace ui
