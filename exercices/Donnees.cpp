/*
 * Each function reads one field of record z from Elements::table(). It passes z straight to the
 * table's index, with no check of its own.
 */
#include "Donnees.h"

#include "Elements.h"

namespace exercices::donnees {

QString symbole(int z)
{
    return Elements::table()[z].symbole;
}

QString nom(int z)
{
    return Elements::table()[z].nom;
}

int famille(int z)
{
    return Elements::table()[z].famille;
}

QString couches(int z)
{
    return Elements::table()[z].couches;
}

QString structure(int z)
{
    return Elements::table()[z].structure;
}

bool estMetal(int z)
{
    return Elements::table()[z].metal;
}

} // namespace exercices::donnees
