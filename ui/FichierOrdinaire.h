#pragma once

#include <QString>

#include <optional>

// The files the program reads and writes are ordinary files. A tube in their
// place would block the program on opening it, a device would take its bytes,
// and a link that someone else made would send them into another file.
namespace ui {

// Why the program must neither read nor write at `chemin`, or nothing when it
// may: a regular file, a name not taken yet, or a chain of links of the
// user's own (dotfiles kept elsewhere) that ends at one of those. A link is
// the user's when it belongs to the user who runs the program.
std::optional<QString> refusDuChemin(const QString &chemin);

} // namespace ui
