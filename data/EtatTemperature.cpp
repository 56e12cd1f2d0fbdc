#include "EtatTemperature.h"

std::optional<Etat> etatA(const Element &e, double celsius)
{
    const bool fusionConnue = e.tfus != 0;
    const bool ebullitionConnue = e.tebul != 0;
    if (e.sublime && fusionConnue)
        return celsius < e.tfus ? Etat::solide : Etat::gaz;
    if (ebullitionConnue && celsius >= e.tebul)
        return Etat::gaz;
    if (fusionConnue && celsius < e.tfus)
        return Etat::solide;
    if (fusionConnue && ebullitionConnue)
        return Etat::liquide;
    return std::nullopt;
}
