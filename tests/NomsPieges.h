#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

// What a hostile folder holds in place of a file: a tube, which blocks
// whoever opens it, or a link that another user made.
inline bool creeTube(const QString &chemin)
{
    return mkfifo(QFile::encodeName(chemin).constData(), 0600) == 0;
}

inline bool estTube(const QString &chemin)
{
    struct stat etat;
    return lstat(QFile::encodeName(chemin).constData(), &etat) == 0 && S_ISFIFO(etat.st_mode);
}

// A link at `chemin` to `cible`, owned by nobody when `deQuelquUnDAutre`
// (which takes the superuser, who runs the tests).
inline bool creeLien(const QString &cible, const QString &chemin, bool deQuelquUnDAutre = false)
{
    constexpr uid_t personne = 65534;
    const QByteArray nom = QFile::encodeName(chemin);
    if (symlink(QFile::encodeName(cible).constData(), nom.constData()) != 0)
        return false;
    return !deQuelquUnDAutre || lchown(nom.constData(), personne, personne) == 0;
}
