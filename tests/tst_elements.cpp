/*
 * Checks the element table and the grid it is drawn on. Each record, looked up by atomic number
 * through Elements::table(), must carry its state, family, metal, radioactive and sublimating
 * flags, atoms per molecule and place in the grid. Lookups by exact symbol, case-blind symbol and
 * name must return the atomic number, or 0 when nothing matches. Indexes 0 and 104 must throw
 * std::out_of_range. forme::place and forme::elementA must undo each other over the whole range,
 * and the periods must follow the rows. Data-driven slots pair a _data method that builds the rows
 * with a body that reads them through QFETCH and QTEST.
 */
#include "Elements.h"
#include "Forme.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestElements : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows are spot checks spread across the table. Enums are stored as int columns, so the
    // body casts the record's fields to int before QTEST compares them. Cérium on row 8 and
    // lawrencium on row 9 sit on the two rows below the main grid, which the period arithmetic in
    // the last test relies on.
    void recordsCarryTheDerivedFacts_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("etat");
        QTest::addColumn<int>("famille");
        QTest::addColumn<bool>("metal");
        QTest::addColumn<bool>("radioactif");
        QTest::addColumn<bool>("sublime");
        QTest::addColumn<int>("atomes");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("colonne");
        const int solide = int(Etat::solide), liquide = int(Etat::liquide), gaz = int(Etat::gaz);
        QTest::newRow("hydrogène") << 1 << gaz << int(Famille::aucune) << false << false << false << 2 << 1 << 1;
        QTest::newRow("carbone") << 6 << solide << int(Famille::aucune) << false << false << true << 1 << 2 << 14;
        QTest::newRow("sodium") << 11 << solide << int(Famille::alcalins) << true << false << false << 1 << 3 << 1;
        QTest::newRow("soufre") << 16 << solide << int(Famille::aucune) << false << false << false << 8 << 3 << 16;
        QTest::newRow("chlore") << 17 << gaz << int(Famille::halogenes) << false << false << false << 2 << 3 << 17;
        QTest::newRow("arsenic") << 33 << solide << int(Famille::aucune) << false << false << true << 1 << 4 << 15;
        QTest::newRow("technétium") << 43 << solide << int(Famille::aucune) << true << true << false << 1 << 5 << 7;
        QTest::newRow("cérium") << 58 << solide << int(Famille::aucune) << true << false << false << 1 << 8 << 4;
        QTest::newRow("mercure") << 80 << liquide << int(Famille::aucune) << true << false << false << 1 << 6 << 12;
        QTest::newRow("bismuth") << 83 << solide << int(Famille::aucune) << true << false << false << 1 << 6 << 15;
        QTest::newRow("polonium") << 84 << solide << int(Famille::aucune) << true << true << false << 1 << 6 << 16;
        QTest::newRow("radon") << 86 << gaz << int(Famille::gazNobles) << false << true << false << 1 << 6 << 18;
        QTest::newRow("lawrencium") << 103 << solide << int(Famille::aucune) << true << true << false << 1 << 9 << 17;
    }

    // Only z is fetched by hand, because it is needed to index the table; QTEST fetches each other
    // column by name and compares it in the same step.
    void recordsCarryTheDerivedFacts()
    {
        QFETCH(int, z);
        // The subscript takes the atomic number itself, not a zero-based index, as the check on
        // e.z that follows confirms.
        const Element &e = Elements::table()[z];
        QCOMPARE(e.z, z);
        QTEST(int(e.etat), "etat");
        QTEST(int(e.famille), "famille");
        QTEST(e.metal, "metal");
        QTEST(e.radioactif, "radioactif");
        QTEST(e.sublime, "sublime");
        QTEST(e.atomesParMolecule, "atomes");
        QTEST(e.place.ligne, "ligne");
        QTEST(e.place.colonne, "colonne");
    }

    // Sample elements on both sides: 11 and 92 must list natural isotopes, while 43 and 103 must
    // list none.
    void naturalIsotopesAreKnownForStableElementsOnly()
    {
        QVERIFY(!Elements::table()[11].isotopesNaturels.isEmpty());
        QVERIFY(!Elements::table()[92].isotopesNaturels.isEmpty());
        QVERIFY(Elements::table()[43].isotopesNaturels.isEmpty());
        QVERIFY(Elements::table()[103].isotopesNaturels.isEmpty());
    }

    // Each row gives the expected result of all three lookups, with 0 meaning not found. Together
    // they show the rules: parSymbole matches case exactly, parSymboleSansCasse ignores case only,
    // and parNom needs the exact lower-case accented name. None of them trims blanks. For example,
    // "CO" gives 0 from the exact lookup but 27 from the case-blind one.
    void elementsAreFoundBySymbolAndByName_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("parSymbole");
        QTest::addColumn<int>("sansCasse");
        QTest::addColumn<int>("parNom");
        QTest::newRow("Co") << u"Co"_s << 27 << 27 << 0;
        QTest::newRow("CO") << u"CO"_s << 0 << 27 << 0;
        QTest::newRow("na") << u"na"_s << 0 << 11 << 0;
        QTest::newRow("last") << u"Lr"_s << 103 << 103 << 0;
        QTest::newRow("étain") << u"étain"_s << 0 << 0 << 50;
        QTest::newRow("without its accent") << u"etain"_s << 0 << 0 << 0;
        QTest::newRow("with a capital") << u"Sodium"_s << 0 << 0 << 0;
        QTest::newRow("empty") << QString() << 0 << 0 << 0;
        QTest::newRow("symbol with a blank") << u"Co "_s << 0 << 0 << 0;
    }
    void elementsAreFoundBySymbolAndByName()
    {
        QFETCH(QString, texte);
        QTEST(Elements::table().parSymbole(texte), "parSymbole");
        QTEST(Elements::table().parSymboleSansCasse(texte), "sansCasse");
        QTEST(Elements::table().parNom(texte), "parNom");
    }

    // A round trip over the whole table. It fails if two elements share a symbol or a name, or if
    // case folding makes two symbols collide.
    void everySymbolAndNameLeadsBackToItsElement()
    {
        for (int z = forme::premierElement; z <= forme::dernierElement; ++z) {
            const Element &e = Elements::table()[z];
            QCOMPARE(Elements::table().parSymbole(e.symbole), z);
            QCOMPARE(Elements::table().parSymboleSansCasse(e.symbole.toUpper()), z);
            QCOMPARE(Elements::table().parNom(e.nom), z);
        }
    }

    void anElementOutsideTheTableIsRejected()
    {
        // QVERIFY_THROWS_EXCEPTION evaluates the subscript and passes only if std::out_of_range
        // escapes from it.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Elements::table()[0]);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Elements::table()[104]);
    }

    // Rows at or past ligneLanthanides are the two rows drawn apart from the grid, so their period
    // is the row minus 2. For example, cérium placed on row 8 gives period 6; elements on ordinary
    // rows have a period equal to their row.
    void everyPlaceHoldsOneElementAndPeriodsFollowTheRows()
    {
        for (int z = forme::premierElement; z <= forme::dernierElement; ++z) {
            const forme::Place place = forme::place(z);
            QCOMPARE(forme::elementA(place), z);
            const int ligne = place.ligne >= forme::ligneLanthanides ? place.ligne - 2 : place.ligne;
            QCOMPARE(forme::periode(z), ligne);
        }
        // Grid cells that hold no element give 0, and an atomic number past the table gives a
        // default-constructed Place.
        QCOMPARE(forme::elementA({ 1, 2 }), 0);
        QCOMPARE(forme::elementA({ 7, 4 }), 0);
        QCOMPARE(forme::place(104), forme::Place());
    }
};

// QTEST_APPLESS_MAIN creates no application object, because the table and the grid need no event
// loop or widgets.
QTEST_APPLESS_MAIN(TestElements)
#include "tst_elements.moc"
