/*
 * Builds views at a clamped temperature and applies an exercise's mask to a view.
 */
#include "Vue.h"

#include <algorithm>

namespace ui {

Vue Vue::aTemperature(int celsius)
{
    return { Mode::etatPhysique, std::clamp(celsius, temperatureMinimale, temperatureMaximale) };
}

Vue Masque::applique(Vue vue) const
{
    if (std::find(modesCaches.begin(), modesCaches.end(), vue.mode) != modesCaches.end())
        vue = { Mode::aucun };
    vue.ecrits &= ecrits;
    return vue;
}

} // namespace ui
