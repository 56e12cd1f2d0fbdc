#pragma once

#include <QMargins>
#include <QRect>

namespace ui {

// The frame, around a client area of the given size, that stands centred on
// the screen; the client area is that frame less its margins.
QRect cadreCentre(const QRect &ecran, QSize client, const QMargins &marges);

} // namespace ui
