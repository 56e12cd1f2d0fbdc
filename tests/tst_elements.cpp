#include "Elements.h"
#include "Forme.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestElements : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordsCarryTheDerivedFacts_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("etat");
        QTest::addColumn<int>("famille");
        QTest::addColumn<bool>("metal");
        QTest::addColumn<bool>("radioactif");
        QTest::addColumn<bool>("sublime");
        QTest::addColumn<QString>("indice");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("colonne");
        const int solide = int(Etat::solide), liquide = int(Etat::liquide), gaz = int(Etat::gaz);
        QTest::newRow("hydrogène") << 1 << gaz << int(Famille::aucune) << false << false << false << u"2"_s << 1 << 1;
        QTest::newRow("carbone") << 6 << solide << int(Famille::aucune) << false << false << true << QString() << 2
                                 << 14;
        QTest::newRow("sodium") << 11 << solide << int(Famille::alcalins) << true << false << false << QString() << 3
                                << 1;
        QTest::newRow("soufre") << 16 << solide << int(Famille::aucune) << false << false << false << u"8"_s << 3 << 16;
        QTest::newRow("chlore") << 17 << gaz << int(Famille::halogenes) << false << false << false << u"2"_s << 3 << 17;
        QTest::newRow("arsenic") << 33 << solide << int(Famille::aucune) << false << false << true << QString() << 4
                                 << 15;
        QTest::newRow("technétium") << 43 << solide << int(Famille::aucune) << true << true << false << QString() << 5
                                    << 7;
        QTest::newRow("cérium") << 58 << solide << int(Famille::aucune) << true << false << false << QString() << 8
                                << 4;
        QTest::newRow("mercure") << 80 << liquide << int(Famille::aucune) << true << false << false << QString() << 6
                                 << 12;
        QTest::newRow("bismuth") << 83 << solide << int(Famille::aucune) << true << false << false << QString() << 6
                                 << 15;
        QTest::newRow("polonium") << 84 << solide << int(Famille::aucune) << true << true << false << QString() << 6
                                  << 16;
        QTest::newRow("radon") << 86 << gaz << int(Famille::gazNobles) << false << true << false << QString() << 6
                               << 18;
        QTest::newRow("lawrencium") << 103 << solide << int(Famille::aucune) << true << true << false << QString() << 9
                                    << 17;
    }

    void recordsCarryTheDerivedFacts()
    {
        QFETCH(int, z);
        const Element &e = Elements::table()[z];
        QCOMPARE(e.z, z);
        QTEST(int(e.etatPhysique), "etat");
        QTEST(int(e.familleChimique), "famille");
        QTEST(e.metal, "metal");
        QTEST(e.radioactif, "radioactif");
        QTEST(e.sublime, "sublime");
        QTEST(e.indiceCorpsSimple, "indice");
        QTEST(e.place.ligne, "ligne");
        QTEST(e.place.colonne, "colonne");
    }

    void naturalIsotopesAreKnownForStableElementsOnly()
    {
        QVERIFY(Elements::table()[11].isotopesNaturels);
        QVERIFY(Elements::table()[92].isotopesNaturels);
        QVERIFY(!Elements::table()[43].isotopesNaturels);
        QVERIFY(!Elements::table()[103].isotopesNaturels);
    }

    void anElementOutsideTheTableIsRejected()
    {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Elements::table()[0]);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Elements::table()[104]);
    }

    void everyPlaceHoldsOneElementAndPeriodsFollowTheRows()
    {
        for (int z = forme::premierElement; z <= forme::dernierElement; ++z) {
            const forme::Place place = forme::place(z);
            QCOMPARE(forme::elementA(place), z);
            const int ligne = place.ligne >= forme::ligneLanthanides ? place.ligne - 2 : place.ligne;
            QCOMPARE(forme::periode(z), ligne);
        }
        QCOMPARE(forme::elementA({ 1, 2 }), 0);
        QCOMPARE(forme::elementA({ 7, 4 }), 0);
        QCOMPARE(forme::place(104), forme::Place());
    }
};

QTEST_APPLESS_MAIN(TestElements)
#include "tst_elements.moc"
