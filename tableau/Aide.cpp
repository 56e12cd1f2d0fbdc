#include "Aide.h"

#include "FichierOrdinaire.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace aide {

QString chemin(const QString &dossier, const QString &fichier)
{
    const QString separe = QDir::fromNativeSeparators(dossier);
    return separe.endsWith(u'/') ? separe + fichier : separe + u'/' + fichier;
}

bool ouvre(const QString &chemin)
{
    // A tube or a device in place of the file is no help file.
    if (!QFileInfo::exists(chemin) || ui::refusDuChemin(chemin))
        return false;
    QDesktopServices::openUrl(QUrl::fromLocalFile(chemin));
    return true;
}

} // namespace aide
