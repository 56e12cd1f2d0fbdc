#pragma once

namespace ui {

// Keeps Qt's style from caching its pictures of buttons, frames and scroll
// bars. They are keyed by the palette, and a window with colours of its own
// has a new palette each time it opens: each card, search window or page
// opened added its set, and Qt keeps the name of every picture it ever cached,
// even after dropping the picture. The program's own pictures are drawn and
// kept by its windows; the style's few controls are cheap to draw again.
void limiteCacheImages();

} // namespace ui
