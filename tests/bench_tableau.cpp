#include "Tableau.h"

#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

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
        Tableau tableau;
        tableau.show();
        auto *option = tableau.findChild<QRadioButton *>(u"Op"_s + QString::number(mode));
        auto *autre = tableau.findChild<QRadioButton *>(mode == 1 ? u"Op2"_s : u"Op1"_s);
        QBENCHMARK
        {
            autre->setChecked(true);
            option->setChecked(true);
        }
    }

    void buildingTheMainWindow()
    {
        QBENCHMARK
        {
            Tableau tableau;
        }
    }
};

QTEST_MAIN(BenchTableau)
#include "bench_tableau.moc"
