#include "Session.h"
#include "Tableau.h"

#include <QTest>

// Not a test: the time of a mode change (the 103 pictures and the legend)
// and of building the main window.
class BenchTableau : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modeChange_data()
    {
        QTest::addColumn<ui::Mode>("mode");
        for (ui::Mode mode : ui::modes)
            QTest::addRow("mode %d", int(mode)) << mode;
    }
    void modeChange()
    {
        QFETCH(ui::Mode, mode);
        Session session;
        Tableau tableau { session };
        tableau.show();
        const ui::Mode autre = mode == ui::Mode::aucun ? ui::Mode::metaux : ui::Mode::aucun;
        QBENCHMARK
        {
            session.setMode(autre);
            session.setMode(mode);
        }
    }

    void buildingTheMainWindow()
    {
        QBENCHMARK
        {
            Session session;
            Tableau tableau { session };
        }
    }
};

QTEST_MAIN(BenchTableau)
#include "bench_tableau.moc"
