#pragma once

#include <QString>

// How a typed answer is judged: fairly, but not loosely.
namespace exercices {

// A name is right whatever its case, its accents, its blanks and a leading
// article: "  Le SELENIUM " is "sélénium".
bool nomJuste(const QString &saisie, const QString &nom);
// A symbol is right only as written, blanks around it aside: "Na", not "NA".
bool symboleJuste(const QString &saisie, const QString &symbole);

} // namespace exercices
