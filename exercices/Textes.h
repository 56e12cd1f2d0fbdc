#pragma once

#include <QCoreApplication>

namespace exercices {

// The translation context of the exercises' texts: Textes::tr("…").
class Textes
{
    Q_DECLARE_TR_FUNCTIONS(exercices)
};

} // namespace exercices
