#include "Isotopes.h"
#include "Module1.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Module1;

class TestDonnees : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { remplittout(); }

    void slotsOutsideTheElementsKeepTheirDefaults()
    {
        QCOMPARE(etat(0), QString());
        for (int z = 104; z <= dernierIndice; ++z) {
            QCOMPARE(etat(z), u"solide"_s);
            QCOMPARE(famille(z), qint16(0));
            QCOMPARE(nom(z), QString());
            QCOMPARE(masse(z), 0.f);
        }
        QCOMPARE(symbole(0), QString());
    }

    void anIndexOutsideTheTablesIsRejected()
    {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, nom(111));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, masse(-1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, std::as_const(famille)[200]);
    }

    void valuesAreStoredAsWritten_data()
    {
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("symbole 103") << symbole(103) << u"Lr"_s;
        QTest::newRow("nom 65") << nom(65) << u"terbium"_s;
        QTest::newRow("nom 50") << nom(50) << u"étain"_s;
        QTest::newRow("isotopes 2") << isotopes(2) << u"4*100*"_s;
        QTest::newRow("isotopes 43") << isotopes(43) << u"aucun"_s;
        QTest::newRow("isotopes 8") << isotopes(8) << u"16*99.76*17*0.038*18*0.20*"_s;
        QTest::newRow("autresiso 48") << autresiso(48) << u"110, 111, 113, 116)"_s;
        QTest::newRow("autresiso 4") << autresiso(4) << QString();
        QTest::newRow("autresiso 93") << autresiso(93) << u"préparé par synthèse"_s;
        QTest::newRow("structure 46") << structure(46) << u" 2 8 18 18"_s;
        QTest::newRow("couches 46") << couches(46) << u"KLMN"_s;
        QTest::newRow("structure 103") << structure(103) << u" 2 8 18 32 32 8 3"_s;
        QTest::newRow("isotopes 90") << isotopes(90) << u"232*100*"_s;
        QTest::newRow("oxydation 74") << oxydation(74) << u" 6, 5, 4, 3, 2"_s;
        QTest::newRow("oxydation 7") << oxydation(7) << u"±3, 5, 4, 2"_s;
        QTest::newRow("etat 35") << etat(35) << u"liquide"_s;
        QTest::newRow("etat 86") << etat(86) << u"gaz"_s;
        QTest::newRow("description 39") << description(39) << u"Métal. "_s;
    }
    void valuesAreStoredAsWritten()
    {
        QFETCH(QString, valeur);
        QFETCH(QString, attendu);
        QCOMPARE(valeur, attendu);
    }

    void numbersAreTheSinglePrecisionValues()
    {
        QCOMPARE(masse(3), 6.9f);
        QCOMPARE(masse(103), 262.f);
        QCOMPARE(tfus(1), -259.2f);
        QCOMPARE(tfus(6), 3727.f);
        QCOMPARE(tebul(74), 5930.f);
        QCOMPARE(rayon(55), 0.267f);
        QCOMPARE(tfus(30), 419.58f);
        QCOMPARE(famille(1), qint16(0));
        QCOMPARE(famille(2), qint16(4));
        QCOMPARE(famille(85), qint16(3));
    }

    void noValueMarksAreWhereTheTableHasNoValue()
    {
        QCOMPARE(tebul(33), 0.f);
        QCOMPARE(tfus(33), 615.f);
        QCOMPARE(tfus(2), 0.f); // helium does not solidify at normal pressure
        for (int z : { 87, 88, 96, 97, 98, 99, 100, 101, 102, 103 })
            QCOMPARE(rayon(z), 0.f);
        for (int z = 97; z <= 103; ++z)
            QCOMPARE(tfus(z), 0.f);
        for (int z : { 33, 84, 91, 96, 97, 103 })
            QCOMPARE(tebul(z), 0.f);
        for (int z : { 6, 16, 26, 29, 30, 47, 50, 51, 79, 80, 82 })
            QCOMPARE(decouverte(z), 0.f);
        QCOMPARE(decouverte(1), 1766.f);
    }

    void theExtremesAreThoseOfTheTable()
    {
        float masseMax = 0, rayonMax = 0, fusionMin = 0, fusionMax = 0, ebullitionMax = 0;
        int zRayonMax = 0;
        for (int z = premierElement; z <= dernierElement; ++z) {
            masseMax = std::max(masseMax, masse(z));
            if (rayon(z) > rayonMax) {
                rayonMax = rayon(z);
                zRayonMax = z;
            }
            fusionMin = std::min(fusionMin, tfus(z));
            fusionMax = std::max(fusionMax, tfus(z));
            ebullitionMax = std::max(ebullitionMax, tebul(z));
        }
        QCOMPARE(masseMax, 262.f);
        QCOMPARE(zRayonMax, 55);
        QCOMPARE(fusionMin, -259.2f);
        QCOMPARE(fusionMax, 3727.f);
        QCOMPARE(ebullitionMax, 5930.f);
    }

    void theShellsAndTheirCountsAgree()
    {
        for (int z = premierElement; z <= dernierElement; ++z) {
            const QStringList nombres = structure(z).split(u' ', Qt::SkipEmptyParts);
            QVERIFY2(structure(z).startsWith(u' '), qPrintable(structure(z)));
            QCOMPARE(nombres.size(), couches(z).size());
            QVERIFY(u"KLMNOPQ"_s.startsWith(couches(z)));
            int somme = 0;
            for (const QString &n : nombres)
                somme += n.toInt();
            QCOMPARE(somme, z);
        }
    }

    void theMetalTestFindsTheTwentyTwoNonMetals()
    {
        const QList<int> nonMetaux
            = { 1, 2, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 33, 34, 35, 36, 52, 53, 54, 85, 86 };
        for (int z = premierElement; z <= dernierElement; ++z) {
            QCOMPARE(estMetal(z), !nonMetaux.contains(z));
            if (estMetal(z))
                QVERIFY2(description(z).startsWith(u"Métal"), qPrintable(description(z)));
        }
    }

    void descriptionsAreParagraphsEndingWithABlank()
    {
        for (int z = premierElement; z <= dernierElement; ++z) {
            const QString &texte = description(z);
            QVERIFY2(texte.size() >= 7 && texte.size() <= 360, qPrintable(QString::number(z)));
            QVERIFY2(texte.endsWith(u". "), qPrintable(texte));
            QVERIFY2(z == 3 || !texte.contains(u"  "), qPrintable(texte));
        }
        QVERIFY(description(3).contains(u"électriques.  Avec"));
    }

    void descriptionsOpenAndMeasureAsListed_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("debut");
        QTest::addColumn<int>("longueur");
        QTest::newRow("hydrogen")
            << 1
            << u"L'élément hydrogène, bien que placé dans la première colonne de la classification périodique, n'est pas un alcalin. Il a été découvert par Cavendish. Inflammable, il réagit avec l'oxygène pour former de l'eau. Il est 14 fois moins dense que l'air. "_s
            << 248;
        QTest::newRow("lithium")
            << 3
            << u"Métal alcalin blanc de densité 0,53. C'est le moins dense de tous les métaux. On l'emploie dans les piles et les accumulateurs des véhicules électriques.  Avec l'aluminium et le magnésium, on obtient des alliages légers. Les sels sont utilisés en psychiatrie comme régulateurs de l'humeur. "_s
            << 290;
        QTest::newRow("chlorine")
            << 17
            << u"Halogène. Non métallique. Gaz toxique de couleur jaune-vert et d'odeur suffocante. Il est préparé par électrolyse du chlorure de sodium et présente une grande réactivité chimique. "_s
            << 180;
        QTest::newRow("uranium")
            << 92
            << u"Métal. C'est l'élément chimique de plus grand numéro atomique existant naturellement sur Terre. L'uranium est utilisé dans les centrales nucléaires pour produire de la chaleur, destinée à la production d'électricité. Les sels d'uranyle sont connus depuis longtemps. Les verriers les utilisaient pour la fabrication de verres fluorescents. "_s
            << 339;
        QTest::newRow("helium") << 2 << u"Non métallique. "_s << 251;
        QTest::newRow("carbon") << 6 << u"L'élément chimique carbone est central en chimie organique. "_s << 245;
        QTest::newRow("nitrogen") << 7 << u"Principal constituant de l'atmosphère (environ 80 %). "_s << 174;
        QTest::newRow("fluorine") << 9 << u"C'est un halogène. "_s << 192;
        QTest::newRow("phosphorus")
            << 15
            << u"L'élément chimique phosphore possède de nombreux points communs avec l'élément chimique azote. "_s
            << 360;
        QTest::newRow("scandium") << 21 << u"Métal peu dense. "_s << 17;
        QTest::newRow("tungsten")
            << 74 << u"Métal gris noir utilisé pour fabriquer des filaments pour lampes à incandescence. "_s << 82;
        QTest::newRow("mercury") << 80 << u"Métal blanc, très brillant et liquide dans les CNTP. "_s << 146;
        QTest::newRow("lead") << 82 << u"Métal dense (11,3) d'un gris bleuâtre. "_s << 274;
        QTest::newRow("lawrencium") << 103 << u"Métal. "_s << 61;
    }
    void descriptionsOpenAndMeasureAsListed()
    {
        QFETCH(int, z);
        QFETCH(QString, debut);
        QFETCH(int, longueur);
        QVERIFY2(description(z).startsWith(debut), qPrintable(description(z)));
        QCOMPARE(description(z).size(), longueur);
    }

    void radioactiveElementsTellTheirHalfLife()
    {
        // Technetium's short text tells its half-life in a shorter sentence.
        for (int z : { 61, 84, 85, 86, 87, 88, 89, 90, 91, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103 })
            QVERIFY2(
                description(z).contains(u"Radioactif, sa période de demi-vie est de "), qPrintable(description(z)));
    }

    void isotopeCompositionsAddUpAsStored()
    {
        for (int z = premierElement; z <= dernierElement; ++z) {
            const QList<Isotope> liste = litIsotopes(isotopes(z));
            if (isotopes(z) == u"aucun") {
                QVERIFY(liste.isEmpty());
                continue;
            }
            QVERIFY(!liste.isEmpty() && liste.size() <= 8);
            double somme = 0;
            for (const Isotope &i : liste)
                somme += i.abondance;
            const QHash<int, double> incomplets = { { 19, 99.942 }, { 50, 99.28 }, { 52, 99.91 }, { 54, 99.81 } };
            QVERIFY2(std::abs(somme - incomplets.value(z, 100.0)) <= 0.05, qPrintable(QString::number(z)));
        }
    }

    void theIsotopeReaderStopsAtBadInput_data()
    {
        QTest::addColumn<QString>("composition");
        QTest::addColumn<QList<int>>("masses");
        QTest::addColumn<QList<double>>("abondances");
        QTest::newRow("oxygen") << u"16*99.76*17*0.038*18*0.20*"_s << QList<int> { 16, 17, 18 }
                                << QList<double> { 99.76, 0.038, 0.2 };
        QTest::newRow("one isotope") << u"4*100*"_s << QList<int> { 4 } << QList<double> { 100 };
        QTest::newRow("none") << u"aucun"_s << QList<int> {} << QList<double> {};
        QTest::newRow("empty") << QString() << QList<int> {} << QList<double> {};
        QTest::newRow("no final star") << u"16*99.76*17*0.038"_s << QList<int> { 16 } << QList<double> { 99.76 };
        QTest::newRow("odd fields") << u"16*99.76*17*"_s << QList<int> { 16 } << QList<double> { 99.76 };
        QTest::newRow("not a number") << u"16*99.76*x*3*18*1*"_s << QList<int> { 16 } << QList<double> { 99.76 };
        QTest::newRow("signed") << u"-16*99*"_s << QList<int> {} << QList<double> {};
        QTest::newRow("two points") << u"16*9.9.1*"_s << QList<int> {} << QList<double> {};
        QTest::newRow("huge mass") << u"99999*1*"_s << QList<int> {} << QList<double> {};
        QTest::newRow("stars only") << u"****"_s << QList<int> {} << QList<double> {};
    }
    void theIsotopeReaderStopsAtBadInput()
    {
        QFETCH(QString, composition);
        QFETCH(QList<int>, masses);
        QFETCH(QList<double>, abondances);
        const QList<Isotope> liste = litIsotopes(composition);
        QCOMPARE(liste.size(), masses.size());
        for (qsizetype i = 0; i < liste.size(); ++i) {
            QCOMPARE(int(liste[i].nombreDeMasse), masses[i]);
            QCOMPARE(liste[i].abondance, abondances[i]);
        }
    }
};

QTEST_APPLESS_MAIN(TestDonnees)
#include "tst_donnees.moc"
