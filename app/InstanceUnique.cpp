#include "InstanceUnique.h"

#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Long enough for a copy busy drawing to answer, short enough not to delay a
// first start noticeably.
constexpr int delaiReponseMs = 1000;

} // namespace

InstanceUnique::InstanceUnique(QString nom, QObject *parent)
    : QObject(parent)
    , m_nom(std::move(nom))
{ }

QString InstanceUnique::nomDeLaSession()
{
    QString ecran = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (ecran.isEmpty())
        ecran = qEnvironmentVariable("DISPLAY");
    if (ecran.isEmpty())
        ecran = QGuiApplication::platformName();
    // A socket's name may not hold a folder separator.
    ecran.replace(u'/', u'_');
    return u"classification-%1-%2"_s.arg(getuid()).arg(ecran);
}

bool InstanceUnique::appelleLaCopieOuverte()
{
    QLocalSocket appel;
    appel.connectToServer(m_nom);
    if (!appel.waitForConnected(delaiReponseMs))
        return false;
    appel.write("devant\n");
    appel.waitForBytesWritten(delaiReponseMs);
    appel.disconnectFromServer();
    return true;
}

bool InstanceUnique::ecoute(std::function<void()> ramene)
{
    m_serveur = new QLocalServer(this);
    m_serveur->setSocketOptions(QLocalServer::UserAccessOption);
    // Nobody answered on the name: what is left there is a dead copy's.
    QLocalServer::removeServer(m_nom);
    if (!m_serveur->listen(m_nom))
        return false;
    connect(m_serveur, &QLocalServer::newConnection, this, [this, ramene = std::move(ramene)] {
        while (QLocalSocket *appel = m_serveur->nextPendingConnection()) {
            connect(appel, &QLocalSocket::disconnected, appel, &QObject::deleteLater);
            ramene();
        }
    });
    return true;
}
