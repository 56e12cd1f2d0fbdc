#include "Session.h"
#include "Tableau.h"
#include "Zoom.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <vector>

// Not a test: how long the zoom takes, on a 3840 x 2160 screen (run with
// QT_QPA_PLATFORM=offscreen:configfile=tests/ecrans/projecteur.json).
// Each figure is the median of several runs, in milliseconds.
namespace {

constexpr int fois = 15;

qreal mediane(std::vector<qreal> mesures)
{
    std::ranges::sort(mesures);
    return mesures[mesures.size() / 2];
}

// Milliseconds from `geste` until the window has painted all it shows.
qreal duree(QWidget &fenetre, const std::function<void()> &geste)
{
    QElapsedTimer chrono;
    chrono.start();
    geste();
    fenetre.repaint();
    return chrono.nsecsElapsed() / 1e6;
}

} // namespace

class BenchZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aZoomStepTo200()
    {
        Session session;
        Tableau tableau { session };
        session.zoom().setNiveau(175);
        tableau.affiche();
        QVERIFY(QTest::qWaitForWindowExposed(&tableau));
        std::vector<qreal> mesures;
        for (int i = 0; i < fois; ++i) {
            session.zoom().setNiveau(175);
            tableau.repaint();
            mesures.push_back(duree(tableau, [&] { session.zoom().setNiveau(200); }));
        }
        qInfo("zoom step 175 %% -> 200 %%, main window redrawn: %.1f ms", mediane(mesures));
    }

    void enteringFullScreen()
    {
        Session session;
        Tableau tableau { session };
        tableau.affiche();
        QVERIFY(QTest::qWaitForWindowExposed(&tableau));
        const QSize ecran = tableau.screen()->size();
        std::vector<qreal> mesures;
        for (int i = 0; i < fois; ++i) {
            session.zoom().setPleinEcran(false);
            QTRY_VERIFY(tableau.size() != ecran);
            // A window manager confirms leaving after the size has changed:
            // entering again at once would cross its answer.
            QTest::qWait(200);
            mesures.push_back(duree(tableau, [&] {
                session.zoom().setPleinEcran(true);
                // Bounded, for a window manager that would not grant it.
                const QDeadlineTimer limite(5000);
                while (tableau.size() != ecran && !limite.hasExpired())
                    QCoreApplication::processEvents();
            }));
            QCOMPARE(tableau.size(), ecran);
        }
        qInfo("entering full screen on %dx%d: %.1f ms", ecran.width(), ecran.height(), mediane(mesures));
    }

    void startUpAtARememberedLevel()
    {
        std::vector<qreal> normal;
        std::vector<qreal> double_;
        for (int i = 0; i < fois; ++i) {
            for (int niveau : { 100, 200 }) {
                QElapsedTimer chrono;
                chrono.start();
                Session session;
                session.zoom().setNiveau(niveau);
                Tableau tableau { session };
                tableau.affiche();
                QVERIFY(QTest::qWaitForWindowExposed(&tableau));
                tableau.repaint();
                (niveau == 100 ? normal : double_).push_back(chrono.nsecsElapsed() / 1e6);
            }
        }
        qInfo("start-up at 100 %%: %.1f ms, at a remembered 200 %%: %.1f ms (ratio %.2f)", mediane(normal),
            mediane(double_), mediane(double_) / mediane(normal));
    }
};

QTEST_MAIN(BenchZoom)
#include "bench_zoom.moc"
