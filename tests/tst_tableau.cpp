#include "Tableau.h"

#include <QTest>

class TestTableau : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void starts() { Tableau t; }
};

QTEST_MAIN(TestTableau)
#include "tst_tableau.moc"
