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
        QTest::addColumn<int>("mode");
        for (int mode = 1; mode <= 6; ++mode)
            QTest::addRow("mode %d", mode) << mode;
    }
    void modeChange()
    {
        QFETCH(int, mode);
        Session session;
        Tableau tableau { session };
        tableau.show();
        const int autre = mode == 1 ? 2 : 1;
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
