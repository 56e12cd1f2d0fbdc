#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// The file system at its worst, for as long as the object lives: a disk that
// takes no more than a few kilobytes per file, or a folder the program may
// not write in.
class DisqueHostile
{
public:
    enum Sorte { Aucune, Plein, DossierInterdit };

    DisqueHostile(Sorte sorte, const QString &dossier)
        : m_sorte(sorte)
        , m_dossier(dossier.toLocal8Bit())
    {
        if (m_sorte == Plein) {
            // A write past the limit fails with an error instead of killing the program.
            m_signal = std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &m_limite);
            const rlimit petite { 4096, m_limite.rlim_max };
            setrlimit(RLIMIT_FSIZE, &petite);
        } else if (m_sorte == DossierInterdit) {
            chmod(m_dossier.constData(), 0555);
            // The superuser writes anywhere: the test writes as nobody.
            if (geteuid() == 0)
                m_devenuPersonne = seteuid(personne) == 0;
        }
    }

    ~DisqueHostile()
    {
        if (m_sorte == Plein) {
            setrlimit(RLIMIT_FSIZE, &m_limite);
            std::signal(SIGXFSZ, m_signal);
        } else if (m_sorte == DossierInterdit) {
            if (m_devenuPersonne && seteuid(0) != 0)
                std::abort();
            chmod(m_dossier.constData(), 0755);
        }
    }

    DisqueHostile(const DisqueHostile &) = delete;
    DisqueHostile &operator=(const DisqueHostile &) = delete;

private:
    static constexpr uid_t personne = 65534;

    Sorte m_sorte;
    QByteArray m_dossier;
    rlimit m_limite {};
    void (*m_signal)(int) = nullptr;
    bool m_devenuPersonne = false;
};

// A file already there, whose content "ancien" a failed write must leave as it is.
inline bool creeFichierAncien(const QString &chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write("ancien") == 6;
}

// What a write of `fichier` left in its folder: told with `raison` in a message
// that names the file, or no message when `raison` is empty; the old file
// `ancien` as it was; and no other name than `restent`.
inline void verifieEcritureEntiere(const QString &message, const QString &fichier, const QString &raison,
    const QString &ancien, const QStringList &restent)
{
    if (raison.isEmpty()) {
        QCOMPARE(message, QString());
    } else {
        QVERIFY2(message.contains(QStringLiteral("« %1 »").arg(fichier)), qPrintable(message));
        QVERIFY2(message.endsWith(u'\n' + raison), qPrintable(message));
    }
    QFile lu(ancien);
    QVERIFY(lu.open(QIODevice::ReadOnly));
    QCOMPARE(lu.readAll(), QByteArray("ancien"));
    QCOMPARE(QDir(QFileInfo(ancien).path()).entryList(QDir::Files), restent);
}
