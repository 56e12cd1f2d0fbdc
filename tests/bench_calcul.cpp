#include "CalculMasse.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// One keystroke in the calculator's field: the formula read again, the
// result, the table and the error mark rewritten, and the window repainted.
class BenchCalcul : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void frappe_data()
    {
        QTest::addColumn<QString>("formule");
        QTest::newRow("short") << u"H2SO"_s;
        QTest::newRow("complex hydrate") << u"[Cu(NH3)4]SO4·H2"_s;
        QTest::newRow("two hundred characters") << u"CH2"_s.repeated(66) + u"H"_s;
    }

    void frappe()
    {
        QFETCH(QString, formule);
        CalculMasse fenetre;
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        auto *champ = fenetre.findChild<QLineEdit *>(u"champFormule"_s);
        champ->setText(formule);
        fenetre.repaint();
        // Every other stroke ends the last symbol's count, then rubs it out:
        // the rows and the result change each time.
        bool ajoute = true;
        QBENCHMARK
        {
            if (ajoute)
                QTest::keyClick(champ, Qt::Key_4);
            else
                QTest::keyClick(champ, Qt::Key_Backspace);
            fenetre.repaint();
            ajoute = !ajoute;
        }
    }
};

QTEST_MAIN(BenchCalcul)
#include "bench_calcul.moc"
