#pragma once

#include <QString>

// The help and course files, which lie beside the program.
namespace aide {

inline const QString fichierAide = QStringLiteral("ORVA.hlp");
inline const QString fichierCours = QStringLiteral("Voirlecours.chm");

// The file's path in the directory, with exactly one separator between them.
QString chemin(const QString &dossier, const QString &fichier);

// Opens the file with the desktop's own handler for it, without waiting;
// false when there is no such file, or something else than a file in its
// place.
bool ouvre(const QString &chemin);

} // namespace aide
