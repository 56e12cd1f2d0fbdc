#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace Module1 {

struct Isotope {
    qint16 nombreDeMasse; // A
    double abondance; // percent
};

// Reads a natural isotope composition "A*percent*A*percent*...". Reading
// stops, keeping what came before, at the first field that is not a decimal
// number, at a mass number outside 16-bit range, at a pair without its
// abundance or without its final "*". "aucun" and the empty text give none.
QList<Isotope> litIsotopes(const QString &composition);

} // namespace Module1
