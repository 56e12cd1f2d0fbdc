#pragma once

#include <QFlags>

#include <optional>
#include <vector>

namespace ui {

// The colour modes of the table.
enum class Mode {
    aucun,
    metaux,
    etatPhysique,
    radioactifs,
    familles,
    rayonAtomique,
};
inline constexpr Mode modes[]
    = { Mode::aucun, Mode::metaux, Mode::etatPhysique, Mode::radioactifs, Mode::familles, Mode::rayonAtomique };

// The texts a box writes. An exercise leaves out the one that would answer it.
enum EcritCase { ecritNumero = 0x1, ecritSymbole = 0x2, ecritNom = 0x4 };
Q_DECLARE_FLAGS(EcritsCase, EcritCase)
Q_DECLARE_OPERATORS_FOR_FLAGS(EcritsCase)
inline constexpr EcritsCase tousLesEcrits = ecritNumero | ecritSymbole | ecritNom;

// The range of the states at a temperature, in whole degrees Celsius.
inline constexpr int temperatureMinimale = -273;
inline constexpr int temperatureMaximale = 6000;

// What the pupil sees of the table: a colour mode, the physical states
// possibly at a chosen temperature, and the texts the boxes write. Every
// drawing of the table (window, printed page, copied or saved image, card's
// frame) is made from one of these, so that they cannot differ.
struct Vue {
    Vue() = default;
    // A mode alone is seen with every text written.
    Vue(Mode mode, std::optional<int> temperature = std::nullopt, EcritsCase ecrits = tousLesEcrits)
        : mode(mode)
        , temperature(temperature)
        , ecrits(ecrits)
    { }

    Mode mode = Mode::etatPhysique;
    // Only with the physical states: the states at this temperature rather
    // than in the standard conditions.
    std::optional<int> temperature;
    EcritsCase ecrits = tousLesEcrits;

    // The states at a temperature, brought within the range.
    static Vue aTemperature(int celsius);

    bool operator==(const Vue &) const = default;
};

// What an exercise keeps from the pupil while a question stands: the texts
// it leaves on the boxes and the colour modes that would give the answer away.
struct Masque {
    EcritsCase ecrits = tousLesEcrits;
    std::vector<Mode> modesCaches;

    // The view as the table shows it under the mask: a hidden mode shows as
    // none.
    Vue applique(Vue vue) const;

    bool operator==(const Masque &) const = default;
};

} // namespace ui
