#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// One copy of the program per user and display: a copy started while another
// runs on the same display calls that one to the front, then ends. Two users,
// two displays, or two machines sharing a home each keep their own copy.
//
// The place is a lock file and a local socket beside it, in a folder that
// only the user can write to: the copy that takes the lock listens on the
// socket at once, so that copies started at the same moment find either the
// lock free or a copy to call. What another user left at the place is no copy
// of this user's: it is taken over, never called.
class InstanceUnique : public QObject
{
    Q_OBJECT

public:
    // The place is `nom`.lock and `nom`.socket in `dossier`.
    InstanceUnique(QString dossier, const QString &nom, QObject *parent = nullptr);
    ~InstanceUnique() override;

    // The desktop's runtime folder, where it has one; the user's own data
    // folder elsewhere. Made, for the user alone, if it is missing.
    static QString dossierDeLUtilisateur();
    // The machine and the display the program shows on, in a file name.
    static QString nomDeLaSession();

    // Whether this copy is to run: it holds the place and answers the copies
    // started later, or no copy of the user's answers there. Otherwise the
    // copy that holds it has been called forward, and this one ends.
    bool prendLaPlace();

Q_SIGNALS:
    // A copy started later called this one forward.
    void appelee();

private:
    bool verrouille();
    void ecoute();
    bool appelle() const;

    QString m_dossier;
    QString m_adresse; // the socket's
    QString m_cheminVerrou;
    QLockFile m_verrou;
    QLocalServer m_serveur; // closed before the lock is given back
};
