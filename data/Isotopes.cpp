/*
 * Splits a composition text into (mass number, abundance) pairs, taking two star-terminated fields
 * on each pass and moving the view past them. Every pair read before the first bad one is kept.
 */
#include "Isotopes.h"

#include <QStringView>

#include <cmath>
#include <limits>
#include <optional>

namespace Module1 {

namespace {

// A field of digits with an optional "." and fraction, nothing else.
std::optional<double> litNombre(QStringView champ)
{
    if (champ.isEmpty())
        return std::nullopt;
    bool point = false;
    for (QChar c : champ) {
        if (c == u'.' && !point)
            point = true;
        else if (!c.isDigit() || c.unicode() > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const double valeur = champ.toDouble(&ok);
    return ok ? std::optional(valeur) : std::nullopt;
}

} // namespace

QList<Isotope> litIsotopes(const QString &composition)
{
    QList<Isotope> isotopes;
    QStringView reste(composition);
    while (!reste.isEmpty()) {
        const qsizetype etoile1 = reste.indexOf(u'*');
        if (etoile1 < 0)
            break;
        const qsizetype etoile2 = reste.indexOf(u'*', etoile1 + 1);
        if (etoile2 < 0)
            break;
        const auto masse = litNombre(reste.first(etoile1));
        const auto abondance = litNombre(reste.sliced(etoile1 + 1, etoile2 - etoile1 - 1));
        // The mass is compared before rounding, so 32767.6 is refused while 32767.4 rounds to
        // 32767.
        if (!masse || !abondance || *masse > std::numeric_limits<qint16>::max())
            break;
        isotopes.append({ qint16(std::nearbyint(*masse)), *abondance });
        reste = reste.sliced(etoile2 + 1);
    }
    return isotopes;
}

} // namespace Module1
