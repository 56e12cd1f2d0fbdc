#pragma once

#include <QString>

#include <optional>

// The files the program reads and writes are ordinary files. A tube in their
// place would block the program on opening it, a device would take its bytes,
// and a link that someone else made would send them into another file.
namespace ui {

// Why the program must neither read nor write at `chemin`, or nothing when it
// may: a regular file, a name not taken yet, or a chain of links of the
// user's own (dotfiles kept elsewhere) that ends at one of those.
std::optional<QString> refusDuChemin(const QString &chemin);

// Whether the link at `chemin` itself, not what it points at, belongs to the
// user who runs the program (or to the administrator, who made the system's
// own links). Where files have no owner, every link is the user's.
bool lienDeLUtilisateur(const QString &chemin);

} // namespace ui
