/*
 * Times drawing each of the four graphs, numbered 1 to 4, onto one surface of the graph's client
 * size at ratio 1, with the image read back on each run.
 */
#include "DispositionGraphe.h"
#include "Surface.h"
#include "Tracegraphe.h"

#include <QTest>

// Drawing a whole graph, as the window does once when it opens.
class BenchGraphe : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void tracegraphe_data()
    {
        QTest::addColumn<int>("choix");
        QTest::newRow("isotopes") << 1;
        QTest::newRow("radius") << 2;
        QTest::newRow("melting") << 3;
        QTest::newRow("boiling") << 4;
    }

    void tracegraphe()
    {
        QFETCH(int, choix);
        // Made once, outside the loop, so each run only draws over it.
        ui::Surface surface(dispositionGraphe::client, 1.0);
        QBENCHMARK
        {
            ::tracegraphe(surface, choix);
            surface.image();
        }
    }
};

QTEST_MAIN(BenchGraphe)
#include "bench_graphe.moc"
