#include "InstanceUnique.h"

#include "Proprietaire.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

Q_LOGGING_CATEGORY(lcInstance, "classification.instance")

namespace {

// How long a copy waits for the one that holds the place to answer: that one
// listens as soon as it holds the lock, so only a copy that hangs takes that
// long, and the new one then runs beside it rather than not at all.
constexpr int delaiReponseMs = 5000;
// Between two tries, while the copy holding the lock starts listening.
constexpr int pasMs = 20;

// ":0", ":0.0" and "unix:0" name one X display: the screen number and the
// local host's spelling are left out; a remote host is kept.
QString ecranX(const QString &nom)
{
    const qsizetype deuxPoints = nom.lastIndexOf(u':');
    if (deuxPoints < 0)
        return nom;
    QString hote = nom.left(deuxPoints);
    if (hote == u"unix"_s)
        hote.clear();
    return hote + u':' + nom.mid(deuxPoints + 1).section(u'.', 0, 0);
}

} // namespace

InstanceUnique::InstanceUnique(QString dossier, const QString &nom, QObject *parent)
    : QObject(parent)
    , m_dossier(std::move(dossier))
    , m_adresse(QDir(m_dossier).filePath(nom + u".socket"_s))
    , m_cheminVerrou(QDir(m_dossier).filePath(nom + u".lock"_s))
    , m_verrou(m_cheminVerrou)
{
    // Held for the whole run: only a dead copy's lock is stale.
    m_verrou.setStaleLockTime(0);
    connect(&m_serveur, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *appel = m_serveur.nextPendingConnection()) {
            appel->abort();
            appel->deleteLater();
            qCInfo(lcInstance, "another copy was started: the window comes to the front");
            emit appelee();
        }
    });
}

InstanceUnique::~InstanceUnique()
{
    m_serveur.close();
}

QString InstanceUnique::dossierDeLUtilisateur()
{
    // Without the desktop's runtime folder, Qt would make one in the
    // temporary folder, where another user may have made it first.
    const QString dossier = QStandardPaths::writableLocation(qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
            ? QStandardPaths::AppLocalDataLocation
            : QStandardPaths::RuntimeLocation);
    if (!dossier.isEmpty() && !QFileInfo::exists(dossier)) {
        QDir().mkpath(QFileInfo(dossier).path());
        QDir().mkdir(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return dossier;
}

QString InstanceUnique::nomDeLaSession()
{
    QString ecran = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (ecran.isEmpty())
        ecran = ecranX(qEnvironmentVariable("DISPLAY"));
    if (ecran.isEmpty())
        ecran = QGuiApplication::platformName();
    // A file name holds no folder separator.
    ecran.replace(u'/', u'_');
    return u"classification-%1-%2"_s.arg(QSysInfo::machineHostName(), ecran);
}

bool InstanceUnique::prendLaPlace()
{
    if (!dossierPrive(m_dossier)) {
        qCWarning(lcInstance, "%s is not the user's alone: this copy runs without looking for another",
            qUtf8Printable(m_dossier));
        return true;
    }
    const QDeadlineTimer delai(delaiReponseMs);
    do {
        if (verrouille()) {
            ecoute();
            return true;
        }
        if (appelle())
            return false;
        QThread::msleep(pasMs);
    } while (!delai.hasExpired());
    qCWarning(lcInstance, "the copy that holds %s does not answer: this one runs too", qUtf8Printable(m_cheminVerrou));
    return true;
}

bool InstanceUnique::verrouille()
{
    // Only the user writes in the folder, so what another user left there
    // can go; kept, it would count as a lock held for ever.
    if (appartientAAutrui(m_cheminVerrou))
        QFile::remove(m_cheminVerrou);
    return m_verrou.tryLock(0);
}

void InstanceUnique::ecoute()
{
    // A dead copy's socket, or another user's object, would stop the listening.
    QLocalServer::removeServer(m_adresse);
    if (!m_serveur.listen(m_adresse))
        qCWarning(
            lcInstance, "cannot listen at %s: %s", qUtf8Printable(m_adresse), qUtf8Printable(m_serveur.errorString()));
}

bool InstanceUnique::appelle() const
{
    // Another user's socket is never called: its answer would stop this copy.
    if (appartientAAutrui(m_adresse))
        return false;
    QLocalSocket appel;
    // The connection itself is the call.
    appel.connectToServer(m_adresse);
    return appel.waitForConnected(delaiReponseMs);
}
