#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Writing a file that the pupil asked for: whole or not at all, and a failure
// told in French words that say what to do about it.
namespace ui {

// Writes `octets` into the file at `chemin`, beside it first and in its place
// only once complete: a file already there stays as it was on failure. Only
// an ordinary file is written (FichierOrdinaire.h).
// Returns why it failed, or nothing once it is written.
std::optional<QString> ecritFichier(const QString &chemin, const QByteArray &octets);

// The reason for a failed write, from the system's error number: "Le disque
// est plein.", "Ce dossier est en lecture seule.", ...
QString raisonEchecEcriture(int erreur);

} // namespace ui
