#pragma once

#include <QFlags>

namespace ui {

class Surface;

// The texts a box writes. An exercise leaves out the one that would answer it.
enum EcritCase { ecritNumero = 0x1, ecritSymbole = 0x2, ecritNom = 0x4 };
Q_DECLARE_FLAGS(EcritsCase, EcritCase)
Q_DECLARE_OPERATORS_FOR_FLAGS(EcritsCase)
inline constexpr EcritsCase tousLesEcrits = ecritNumero | ecritSymbole | ecritNom;

// The picture of element z in a colour mode on a 41 x 49 canvas: cleared to
// white, the background of the mode's scheme, the number, the symbol and the
// name (those of `ecrits`). Each picture is whole in itself, whatever was
// drawn before.
void dessineCase(Surface &canevas, int z, int mode, EcritsCase ecrits = tousLesEcrits);

} // namespace ui
