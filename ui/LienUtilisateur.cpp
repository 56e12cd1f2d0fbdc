// The one place that asks the system who owns a link.
#include "FichierOrdinaire.h"

#ifdef Q_OS_UNIX
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ui {

bool lienDeLUtilisateur(const QString &chemin)
{
#ifdef Q_OS_UNIX
    struct stat lien;
    if (lstat(QFile::encodeName(chemin).constData(), &lien) != 0)
        return false;
    return lien.st_uid == geteuid() || lien.st_uid == 0;
#else
    Q_UNUSED(chemin);
    return true;
#endif
}

} // namespace ui
