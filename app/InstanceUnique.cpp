#include "InstanceUnique.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <cstring>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Long enough for a copy busy drawing to answer, short enough not to delay a
// first start noticeably.
constexpr timeval delaiReponse { 1, 0 };

// The socket file lies in the temporary folder, as TMPDIR sets it; a name too
// long for a socket address has none.
std::optional<sockaddr_un> adresse(const QString &nom)
{
    const QByteArray chemin = QFile::encodeName(QDir(QDir::tempPath()).absoluteFilePath(nom));
    sockaddr_un resultat {};
    if (chemin.size() >= qsizetype(sizeof resultat.sun_path))
        return std::nullopt;
    resultat.sun_family = AF_UNIX;
    std::memcpy(resultat.sun_path, chemin.constData(), size_t(chemin.size()));
    return resultat;
}

int nouvelleSocket(int options)
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | options, 0);
}

} // namespace

InstanceUnique::InstanceUnique(QString nom, QObject *parent)
    : QObject(parent)
    , m_nom(std::move(nom))
{ }

InstanceUnique::~InstanceUnique()
{
    if (m_ecoute < 0)
        return;
    ::close(m_ecoute);
    if (const auto ici = adresse(m_nom))
        ::unlink(ici->sun_path);
}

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
    const auto ou = adresse(m_nom);
    if (!ou)
        return false;
    const int appel = nouvelleSocket(0);
    if (appel < 0)
        return false;
    // A copy that does not take the call within the delay counts as absent.
    ::setsockopt(appel, SOL_SOCKET, SO_SNDTIMEO, &delaiReponse, sizeof delaiReponse);
    // Refused: nobody listens, the file is a crashed copy's (or there is none).
    // Taken: the call itself asks the copy to come forward.
    const bool repond = ::connect(appel, reinterpret_cast<const sockaddr *>(&*ou), sizeof *ou) == 0;
    ::close(appel);
    return repond;
}

bool InstanceUnique::ecoute(std::function<void()> ramene)
{
    const auto ici = adresse(m_nom);
    if (!ici || m_ecoute >= 0)
        return false;
    const int ecoute = nouvelleSocket(SOCK_NONBLOCK);
    if (ecoute < 0)
        return false;
    // Nobody answered on the name: what is left there is a dead copy's.
    ::unlink(ici->sun_path);
    if (::bind(ecoute, reinterpret_cast<const sockaddr *>(&*ici), sizeof *ici) != 0
        || ::chmod(ici->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(ecoute, SOMAXCONN) != 0) {
        ::close(ecoute);
        return false;
    }
    m_ecoute = ecoute;
    auto *veille = new QSocketNotifier(m_ecoute, QSocketNotifier::Read, this);
    connect(veille, &QSocketNotifier::activated, this, [this, ramene = std::move(ramene)] {
        for (int appel; (appel = ::accept4(m_ecoute, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            ::close(appel);
            ramene();
        }
    });
    return true;
}
