#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int demarrageMs = 15000;

} // namespace

// The program started again on the same display: the copy already open comes
// forward and the new one ends; on another display both run.
class TestInstance : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier; // the user's runtime folder, away from other runs
    QList<QProcess *> copies;

    QProcess *lance(const QString &ecran)
    {
        auto *copie = new QProcess(this);
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environnement.insert(u"DISPLAY"_s, ecran);
        environnement.remove(u"WAYLAND_DISPLAY"_s);
        environnement.insert(u"XDG_RUNTIME_DIR"_s, dossier.path());
        environnement.insert(u"QT_LOGGING_RULES"_s, u"classification.instance.info=true"_s);
        copie->setProcessEnvironment(environnement);
        copie->start(QStringLiteral(PROGRAMME), {});
        copies.append(copie);
        return copie;
    }

    // Whether the copy is still running a while after its start: it listens by then.
    static bool resteOuverte(QProcess *copie) { return copie->waitForStarted() && !copie->waitForFinished(3000); }

    // Whether the copy ended at once, as a copy that found another does.
    static bool seRetire(QProcess *copie)
    {
        return copie->waitForFinished(demarrageMs) && copie->exitStatus() == QProcess::NormalExit
            && copie->exitCode() == 0;
    }

    // Where the program keeps its lock and socket for this display.
    QString place(const QString &ecran, const QString &objet) const
    {
        return dossier.filePath(u"classification-%1-%2.%3"_s.arg(QSysInfo::machineHostName(), ecran, objet));
    }

private Q_SLOTS:
    void cleanup()
    {
        for (QProcess *copie : std::as_const(copies)) {
            copie->kill();
            copie->waitForFinished();
        }
        qDeleteAll(copies);
        copies.clear();
    }

    void aSecondStartBringsTheFirstForwardAndEnds()
    {
        QProcess *premiere = lance(u":71"_s);
        QVERIFY(resteOuverte(premiere));
        QVERIFY(seRetire(lance(u":71"_s)));
        QByteArray journal;
        QTRY_VERIFY2((journal += premiere->readAllStandardError()).contains("comes to the front"), journal.constData());
        QCOMPARE(premiere->state(), QProcess::Running);
    }

    // Started at the same moment, as a double click on a slow machine does:
    // exactly one keeps running, and every other one called it forward.
    void tenCopiesStartedAtOnceLeaveOne()
    {
        constexpr int nombre = 10;
        QList<QProcess *> lancees;
        for (int i = 0; i < nombre; ++i)
            lancees.append(lance(u":75"_s));
        QList<QProcess *> ouvertes;
        for (QProcess *copie : std::as_const(lancees)) {
            if (!seRetire(copie))
                ouvertes.append(copie);
        }
        QCOMPARE(ouvertes.size(), 1);
        QByteArray journal;
        QTRY_COMPARE_WITH_TIMEOUT(
            (journal += ouvertes.first()->readAllStandardError()).count("comes to the front"), nombre - 1, demarrageMs);
    }

    void anotherDisplayRunsItsOwnCopy()
    {
        QProcess *premiere = lance(u":71"_s);
        QVERIFY(resteOuverte(premiere));
        QVERIFY(resteOuverte(lance(u":72"_s)));
    }

    void spellingsOfOneDisplayFindOneCopy_data()
    {
        QTest::addColumn<QString>("premier");
        QTest::addColumn<QString>("second");
        QTest::newRow("a screen of it") << u":76"_s << u":76.0"_s;
        QTest::newRow("the local socket named") << u":76.0"_s << u"unix:76"_s;
        QTest::newRow("both") << u"unix:76.0"_s << u":76"_s;
    }

    void spellingsOfOneDisplayFindOneCopy()
    {
        QFETCH(QString, premier);
        QFETCH(QString, second);
        QVERIFY(resteOuverte(lance(premier)));
        QVERIFY(seRetire(lance(second)));
    }

    void aCrashedCopyDoesNotStopTheNextStart()
    {
        QProcess *plantee = lance(u":73"_s);
        QVERIFY(resteOuverte(plantee));
        ::kill(pid_t(plantee->processId()), SIGKILL); // leaves its lock and socket behind
        QVERIFY(plantee->waitForFinished());

        QProcess *suivante = lance(u":73"_s);
        QVERIFY(resteOuverte(suivante));
        QVERIFY(seRetire(lance(u":73"_s)));
        QCOMPARE(suivante->state(), QProcess::Running);
    }

    // Another user's object at the place (only root can put one in the
    // user's folder, so root plays that user): the program neither ends,
    // as an answering socket once made it, nor runs without the check, as
    // a plain file once made it.
    void anotherUsersObjectAtThePlaceChangesNothing_data()
    {
        QTest::addColumn<QString>("objet");
        QTest::addColumn<bool>("repond");
        QTest::newRow("an answering socket") << u"socket"_s << true;
        QTest::newRow("a file at the socket's place") << u"socket"_s << false;
        QTest::newRow("a file at the lock's place") << u"lock"_s << false;
    }

    void anotherUsersObjectAtThePlaceChangesNothing()
    {
        QFETCH(QString, objet);
        QFETCH(bool, repond);
        const passwd *autre = ::getpwnam("nobody");
        if (::geteuid() != 0 || !autre)
            QSKIP("only root can give a file to another user");
        const QString ecran = u":77"_s;
        const QString chemin = place(ecran, objet);
        QLocalServer etranger;
        if (repond) {
            QVERIFY(etranger.listen(chemin));
        } else {
            QFile fichier(chemin);
            QVERIFY(fichier.open(QIODevice::WriteOnly));
        }
        QCOMPARE(::chown(QFile::encodeName(chemin).constData(), autre->pw_uid, autre->pw_gid), 0);

        QProcess *premiere = lance(ecran);
        QVERIFY(resteOuverte(premiere));
        QVERIFY(!etranger.waitForNewConnection(0));
        QVERIFY(seRetire(lance(ecran)));
        QCOMPARE(premiere->state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestInstance)
#include "tst_instance.moc"
