/*
 * Gives the French word the card writes for a state. "solide" is returned after the switch, so it
 * also covers any value outside the three named states.
 */
#include "Element.h"

using namespace Qt::Literals::StringLiterals;

QString enMot(Etat etat)
{
    switch (etat) {
    case Etat::liquide:
        return u"liquide"_s;
    case Etat::gaz:
        return u"gaz"_s;
    case Etat::solide:
        break;
    }
    return u"solide"_s;
}
