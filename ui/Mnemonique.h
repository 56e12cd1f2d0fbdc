#pragma once

#include <QKeySequence>
#include <QString>

namespace ui {

// Alt and the letter that a caption underlines ("&État physique" gives
// Alt+E): an accented capital is pressed with its plain key, which a
// keyboard has where it has no key for the capital itself. Empty when the
// caption underlines nothing.
QKeySequence mnemonique(const QString &legende);

} // namespace ui
