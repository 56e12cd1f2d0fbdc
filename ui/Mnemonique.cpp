/*
 * Derives an Alt shortcut from a caption's ampersand, pressing an accented letter by its base
 * letter.
 */
#include "Mnemonique.h"

namespace ui {

QKeySequence mnemonique(const QString &legende)
{
    const QKeySequence telle = QKeySequence::mnemonic(legende);
    const int esperluette = legende.indexOf(u'&');
    if (telle.isEmpty() || esperluette < 0 || esperluette + 1 >= legende.size())
        return telle;
    const QString decomposee = legende.at(esperluette + 1).decomposition();
    // A plain letter has no decomposition, so Qt's own sequence stands.
    if (decomposee.isEmpty())
        return telle;
    return QKeySequence(Qt::ALT | Qt::Key(decomposee.at(0).toUpper().unicode()));
}

} // namespace ui
