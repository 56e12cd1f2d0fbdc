#pragma once

#include "CadreCarte.h"
#include "Legende.h"

#include <QCoreApplication>
#include "Vue.h"

#include <QString>

#include <memory>

struct Element;

namespace ui {

class Surface;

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

// The scheme of what the pupil sees; made for each use, as the states at a
// temperature carry their temperature.
std::unique_ptr<const Schema> schema(const Vue &vue);

} // namespace ui
