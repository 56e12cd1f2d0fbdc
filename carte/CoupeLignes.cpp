/*
 * Greedy line breaking: each pass finds the longest prefix of the rest that ends in a space and
 * still measures under the width, cuts it off as a line and starts again on what remains.
 */
#include "CoupeLignes.h"

QStringList coupeLignes(const QString &texte, qreal largeur, const std::function<qreal(const QString &)> &mesure)
{
    QStringList lignes;
    QString reste = texte;
    for (;;) {
        // Scan the spaces of the rest; `coupure` is the length of the line so far.
        qsizetype coupure = 0;
        bool finDuTexte = false;
        // An empty text stops at k = 1 and gives one empty line; a trailing space that still fits
        // runs k past the end, so the rest is kept whole as the last line.
        for (qsizetype k = 1;; ++k) {
            if (k <= reste.size() && reste.at(k - 1) == u' ') {
                if (mesure(reste.first(k)) < largeur) {
                    coupure = k;
                    continue;
                }
                if (coupure == 0)
                    coupure = k;
                break;
            }
            if (k >= reste.size()) {
                finDuTexte = true;
                break;
            }
        }
        if (finDuTexte) {
            lignes.append(reste);
            return lignes;
        }
        lignes.append(reste.first(coupure));
        reste.remove(0, coupure);
        if (reste.isEmpty())
            return lignes;
    }
}
