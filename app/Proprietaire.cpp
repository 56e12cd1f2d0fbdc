#include "Proprietaire.h"

#include <QFile>
#include <QString>
#include <QtGlobal>

#if defined(Q_OS_UNIX)

#include <sys/stat.h>
#include <unistd.h>

namespace {

// lstat: a link planted at the place is judged as a link.
bool etat(const QString &chemin, struct stat &resultat)
{
    return ::lstat(QFile::encodeName(chemin).constData(), &resultat) == 0;
}

} // namespace

bool appartientAAutrui(const QString &chemin)
{
    struct stat resultat {
    };
    return etat(chemin, resultat) && resultat.st_uid != ::geteuid();
}

bool dossierPrive(const QString &chemin)
{
    struct stat resultat {
    };
    return etat(chemin, resultat) && S_ISDIR(resultat.st_mode) && resultat.st_uid == ::geteuid()
        && (resultat.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

#else

#include <QFileInfo>

// The per-user folders of these systems are closed to other users by the
// system itself.
bool appartientAAutrui(const QString &)
{
    return false;
}

bool dossierPrive(const QString &chemin)
{
    return QFileInfo(chemin).isDir();
}

#endif
