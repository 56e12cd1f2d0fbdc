#pragma once

#include <QStringList>

#include <functional>

// Cuts a text into lines for a column `largeur` wide, breaking only at the
// spaces: each line but the last ends with the last space whose text up to
// it, space included, is narrower than the column. The last line is kept
// whole, and a word wider than the column stands alone on its line.
QStringList coupeLignes(const QString &texte, qreal largeur, const std::function<qreal(const QString &)> &mesure);
