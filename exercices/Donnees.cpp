#include "Donnees.h"

#include "Module1.h"

namespace exercices::donnees {

QString symbole(int z)
{
    return Module1::symbole(z);
}

QString nom(int z)
{
    return Module1::nom(z);
}

int famille(int z)
{
    return Module1::famille(z);
}

QString couches(int z)
{
    return Module1::couches(z);
}

QString structure(int z)
{
    return Module1::structure(z);
}

bool estMetal(int z)
{
    return Module1::estMetal(z);
}

} // namespace exercices::donnees
