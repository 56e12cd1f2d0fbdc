#include "EcritureFichier.h"

#include "FichierOrdinaire.h"

#include <QSaveFile>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace ui {

QString raisonEchecEcriture(int erreur)
{
    switch (erreur) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // the file may grow no further: for the pupil, the same as a full disk
        return u"Le disque est plein."_s;
    case EROFS:
        return u"Ce dossier est en lecture seule."_s;
    case EACCES:
    case EPERM:
        return u"Vous n'avez pas le droit d'écrire dans ce dossier."_s;
    case ENOENT:
    case ENOTDIR:
        return u"Ce dossier n'existe pas."_s;
    case ENAMETOOLONG:
        return u"Le nom du fichier est trop long."_s;
    case EIO:
        return u"Le disque ne répond pas correctement."_s;
    default:
        return u"Le fichier n'a pas pu être écrit (erreur %1)."_s.arg(erreur);
    }
}

std::optional<QString> ecritFichier(const QString &chemin, const QByteArray &octets)
{
    // Qt keeps the system's error number only as an English sentence: it is
    // read here, right after the call that failed.
    if (const std::optional<QString> refus = refusDuChemin(chemin))
        return refus;
    QSaveFile fichier(chemin);
    errno = 0;
    if (!fichier.open(QIODevice::WriteOnly))
        return raisonEchecEcriture(errno);
    if (fichier.write(octets) != octets.size() || !fichier.flush()) {
        const int erreur = errno;
        fichier.cancelWriting();
        return raisonEchecEcriture(erreur);
    }
    if (!fichier.commit())
        return raisonEchecEcriture(errno);
    return std::nullopt;
}

} // namespace ui
