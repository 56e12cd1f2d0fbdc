#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int demarrageMs = 15000;

} // namespace

// The program started again on the same display: the copy already open comes
// forward and the new one ends; on another display both run.
class TestInstance : public QObject
{
    Q_OBJECT

    QTemporaryDir sockets; // where the local sockets are, away from other runs
    QList<QProcess *> copies;

    QProcess *lance(const QString &ecran)
    {
        auto *copie = new QProcess(this);
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environnement.insert(u"DISPLAY"_s, ecran);
        environnement.remove(u"WAYLAND_DISPLAY"_s);
        environnement.insert(u"TMPDIR"_s, sockets.path());
        environnement.insert(u"QT_LOGGING_RULES"_s, u"classification.instance.info=true"_s);
        copie->setProcessEnvironment(environnement);
        copie->start(QStringLiteral(PROGRAMME), {});
        copies.append(copie);
        return copie;
    }

    // Whether the copy is still running a while after its start: it listens by then.
    static bool resteOuverte(QProcess *copie) { return copie->waitForStarted() && !copie->waitForFinished(3000); }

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
        QProcess *seconde = lance(u":71"_s);
        QVERIFY(seconde->waitForFinished(demarrageMs));
        QCOMPARE(seconde->exitStatus(), QProcess::NormalExit);
        QCOMPARE(seconde->exitCode(), 0);
        QByteArray journal;
        QTRY_VERIFY2((journal += premiere->readAllStandardError()).contains("comes to the front"), journal.constData());
        QCOMPARE(premiere->state(), QProcess::Running);
    }

    void anotherDisplayRunsItsOwnCopy()
    {
        QProcess *premiere = lance(u":71"_s);
        QVERIFY(resteOuverte(premiere));
        QVERIFY(resteOuverte(lance(u":72"_s)));
    }

    void aCrashedCopyDoesNotStopTheNextStart()
    {
        QProcess *plantee = lance(u":73"_s);
        QVERIFY(resteOuverte(plantee));
        ::kill(pid_t(plantee->processId()), SIGKILL); // leaves its socket behind
        QVERIFY(plantee->waitForFinished());

        QProcess *suivante = lance(u":73"_s);
        QVERIFY(resteOuverte(suivante));
        QProcess *encore = lance(u":73"_s);
        QVERIFY(encore->waitForFinished(demarrageMs));
        QCOMPARE(encore->exitCode(), 0);
        QCOMPARE(suivante->state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestInstance)
#include "tst_instance.moc"
