/*
 * Tests the points in a fixed order, so that a known point settles the case it covers even when
 * the other point is missing.
 */
#include "EtatTemperature.h"

std::optional<Etat> etatA(const Element &e, double celsius)
{
    const auto &fusion = e.fusion;
    const auto &ebullition = e.ebullition;
    // For a subliming element, fusion holds the sublimation point; at exactly that temperature it
    // counts as gas.
    if (e.sublime && fusion)
        return celsius < *fusion ? Etat::solide : Etat::gaz;
    if (ebullition && celsius >= *ebullition)
        return Etat::gaz;
    if (fusion && celsius < *fusion)
        return Etat::solide;
    // Liquid is given only when both points are known.
    if (fusion && ebullition)
        return Etat::liquide;
    return std::nullopt;
}
