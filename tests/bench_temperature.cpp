#include "Schemas.h"
#include "Session.h"
#include "Tableau.h"

#include <QSlider>
#include <QTest>
#include <QToolButton>

// Not a test: the time of one step of the temperature slider, by its key,
// from the key press to the window painted again; and of the pictures and
// legend alone, the session's mode set directly.
class BenchTemperature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aSliderStep()
    {
        Session session;
        Tableau tableau { session };
        tableau.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tableau));
        QTest::mouseClick(tableau.findChild<QToolButton *>(QStringLiteral("boutonTemperature")), Qt::LeftButton);
        auto *curseur = tableau.findChild<QSlider *>(QStringLiteral("curseurTemperature"));
        bool monte = true;
        QBENCHMARK
        {
            QTest::keyClick(curseur, monte ? Qt::Key_Right : Qt::Key_Left);
            QCoreApplication::processEvents();
            monte = !monte;
        }
    }
    void aModeStep()
    {
        Session session;
        Tableau tableau { session };
        tableau.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tableau));
        int celsius = 25;
        QBENCHMARK
        {
            session.setVue(ui::Vue::aTemperature(++celsius));
        }
    }
};

QTEST_MAIN(BenchTemperature)
#include "bench_temperature.moc"
