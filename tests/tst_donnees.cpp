/*
 * Checks the element table in two ways: litElements must read the program's element file whole and
 * must refuse a copy with one fault put in, and the loaded Elements::table() must hold the
 * expected values and agree with itself field by field. The helpers read the file at
 * cheminElements, let a lambda damage the parsed JSON array, and serialise it again, so each data
 * row builds its own faulty document. Each data-driven check is a _data slot that fills named
 * columns row by row and a slot of the same name that fetches them with QFETCH.
 */
#include "Elements.h"
#include "LectureElements.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using forme::dernierElement;
using forme::premierElement;

namespace {

// Indexes Elements::table() by the atomic number itself, so element(26) is iron. The JSON helpers
// below instead use z - 1 on the 0-based record array.
const Element &element(int z)
{
    return Elements::table()[z];
}

// The element file as the program carries it.
QJsonArray fichierElements()
{
    QFile fichier(cheminElements.toString());
    // qFatal stops the whole test run, because every row and every check below depends on this
    // file.
    if (!fichier.open(QIODevice::ReadOnly))
        qFatal("no element file");
    // A document that does not parse gives an empty array here, not an error.
    return QJsonDocument::fromJson(fichier.readAll()).array();
}

// The element file with one fault put in.
QByteArray avecDefaut(const std::function<void(QJsonArray &)> &defaut)
{
    // The file is read again on each call, so a fault put in for one row never reaches another
    // row.
    QJsonArray enregistrements = fichierElements();
    defaut(enregistrements);
    return QJsonDocument(enregistrements).toJson();
}

// One field of element z set to a value, or taken out when the value is undefined.
QByteArray avecChamp(int z, const QString &champ, const QJsonValue &valeur)
{
    return avecDefaut([&](QJsonArray &enregistrements) {
        // z counts from 1 and the records from 0: element 12 is record 11. toObject gives a copy,
        // so the changed object must be stored back below, or the fault would be lost.
        QJsonObject objet = enregistrements[z - 1].toObject();
        // An undefined QJsonValue means the field is removed, which gives the "missing" rows.
        if (valeur.isUndefined())
            objet.remove(champ);
        else
            objet[champ] = valeur;
        enregistrements[z - 1] = objet;
    });
}

// Wraps a single isotope object in a one-entry list, the shape that isotopesNaturels takes in the
// file.
QJsonArray isotope(const QJsonObject &champs)
{
    return { champs };
}

} // namespace

// Each slot reads the table or the file on its own, so the slots can run in any order.
class TestDonnees : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theElementFileReadsWhole()
    {
        // The unchanged file goes through the same serialise-and-read path as the faulty rows. It
        // must give dernierElement records, the last with symbol Lr and the place that
        // forme::place computes for it.
        const std::vector<Element> elements = litElements(QJsonDocument(fichierElements()).toJson());
        QCOMPARE(elements.size(), std::size_t(dernierElement));
        QCOMPARE(elements.back().symbole, u"Lr"_s);
        QCOMPARE(elements.back().place, forme::place(dernierElement));
    }

    void aMalformedFileIsRefusedNamingTheElementAndTheField_data()
    {
        // Each row pairs a document with the start of the refusal it must produce. The reader may
        // add more after that start, for example the position in the "not JSON" row.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        const QJsonValue absent(QJsonValue::Undefined);
        QTest::newRow("mass as text") << avecChamp(12, u"masse"_s, u"24.3"_s)
                                      << u"element 12 (Mg), field \"masse\": expected a number, found a text"_s;
        QTest::newRow("missing field") << avecChamp(26, u"rayon"_s, absent)
                                       << u"element 26 (Fe), field \"rayon\": missing"_s;
        QTest::newRow("unknown field") << avecChamp(26, u"densite"_s, 7.87)
                                       << u"element 26 (Fe), field \"densite\": unknown field"_s;
        QTest::newRow("name null") << avecChamp(11, u"nom"_s, QJsonValue())
                                   << u"element 11 (Na), field \"nom\": expected a text, found null"_s;
        // The symbol is the faulty field here, so the message has no "(symbol)" after the number,
        // unlike the "name null" row where Na is still readable.
        QTest::newRow("symbol empty") << avecChamp(11, u"symbole"_s, u""_s)
                                      << u"element 11, field \"symbole\": empty text"_s;
        QTest::newRow("0 for unknown") << avecChamp(33, u"ebullition"_s, 0)
                                       << u"element 33 (As), field \"ebullition\": 0 is not a value"_s;
        QTest::newRow("negative radius") << avecChamp(55, u"rayon"_s, -0.267)
                                         << u"element 55 (Cs), field \"rayon\": negative"_s;
        QTest::newRow("unknown state") << avecChamp(80, u"etat"_s, u"plasma"_s)
                                       << u"element 80 (Hg), field \"etat\": unknown state \"plasma\""_s;
        QTest::newRow("unknown family") << avecChamp(3, u"famille"_s, u"alcalin"_s)
                                        << u"element 3 (Li), field \"famille\": unknown family \"alcalin\""_s;
        QTest::newRow("year with a fraction") << avecChamp(1, u"decouverte"_s, 1766.5)
                                              << u"element 1 (H), field \"decouverte\": 1766.5 is not a whole number"_s;
        QTest::newRow("metal as a word") << avecChamp(29, u"metal"_s, u"oui"_s)
                                         << u"element 29 (Cu), field \"metal\": expected true or false, found a text"_s;
        QTest::newRow("isotopes as the old text")
            << avecChamp(8, u"isotopesNaturels"_s, u"16*99.76*17*0.038*18*0.20*"_s)
            << u"element 8 (O), field \"isotopesNaturels\": expected a list, found a text"_s;
        QTest::newRow("isotope without its percentage") << avecChamp(2, u"isotopesNaturels"_s,
            isotope({ { u"A"_s, 4 } })) << u"element 2 (He), field \"isotopesNaturels[0].pourcentage\": missing"_s;
        QTest::newRow("isotope with another field")
            << avecChamp(
                   2, u"isotopesNaturels"_s, isotope({ { u"A"_s, 4 }, { u"pourcentage"_s, 100 }, { u"demiVie"_s, 0 } }))
            << u"element 2 (He), field \"isotopesNaturels[0].demiVie\": unknown field"_s;
        QTest::newRow("isotope above 100 %")
            << avecChamp(2, u"isotopesNaturels"_s, isotope({ { u"A"_s, 4 }, { u"pourcentage"_s, 100.5 } }))
            << u"element 2 (He), field \"isotopesNaturels[0].pourcentage\": 100.5 is not a percentage"_s;
        QTest::newRow("isotope of mass number 0")
            << avecChamp(2, u"isotopesNaturels"_s, isotope({ { u"A"_s, 0 }, { u"pourcentage"_s, 100 } }))
            << u"element 2 (He), field \"isotopesNaturels[0].A\": 0 is not a whole number from 1 to 300"_s;
        QTest::newRow("isotope not an object") << avecChamp(2, u"isotopesNaturels"_s,
            QJsonArray { 4 }) << u"element 2 (He), field \"isotopesNaturels[0]\": expected an object"_s;
        // takeAt(9) removes Z 10, and the shift leaves Z 11 in the tenth record. Inserting at 11
        // puts Z 10 back after Z 12. The refusal names element 10, the first place where the order
        // breaks.
        QTest::newRow("Z out of order") << avecDefaut([](QJsonArray &e) { e.insert(11, e.takeAt(9)); })
                                        << u"element 10, field \"z\": the records go from 1 to 103 in order"_s;
        // e[4] is Z 5, so inserting it at index 5 makes the sixth record a second Z 5. Only the
        // start of the message, up to the field, is checked.
        QTest::newRow("Z twice") << avecDefaut([](QJsonArray &e) { e.insert(5, e[4]); }) << u"element 6, field \"z\""_s;
        QTest::newRow("last element missing")
            << avecDefaut([](QJsonArray &e) { e.removeLast(); }) << u"element 103: missing"_s;
        QTest::newRow("element beyond the table")
            << avecDefaut([](QJsonArray &e) { e.append(e.last()); }) << u"element 104: the table ends at 103"_s;
        // The seventh record becomes the bare number 7.
        QTest::newRow("record not an object")
            << avecDefaut([](QJsonArray &e) { e[6] = 7; }) << u"element 7: expected an object, found a number"_s;
        // chopped(10) cuts the last ten bytes, which leaves the JSON unfinished.
        QTest::newRow("not JSON") << QJsonDocument(fichierElements()).toJson().chopped(10)
                                  << u"not JSON at character"_s;
        // A single object stands where the list of records should be.
        QTest::newRow("not a list") << QJsonDocument(QJsonObject { { u"z"_s, 1 } }).toJson()
                                    << u"expected a list of records"_s;
    }

    void aMalformedFileIsRefusedNamingTheElementAndTheField()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        // The read must throw: if litElements returns, the row fails. Only ElementsIllisibles is
        // caught, so any other exception escapes the slot. On a failed match the full reason is
        // printed.
        try {
            litElements(json);
            QFAIL("the file was read");
        } catch (const ElementsIllisibles &refus) {
            QVERIFY2(refus.raison().startsWith(message), qPrintable(refus.raison()));
        }
    }

    // The values are taken from the loaded table while the rows are built, then compared as text.
    // Leading and trailing blanks count, as in " 2 8 18 18" or "Métal. ", and element 4 must hold
    // a null QString. enMot turns the state into its word.
    void valuesAreStoredAsWritten_data()
    {
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("symbole 103") << element(103).symbole << u"Lr"_s;
        QTest::newRow("nom 65") << element(65).nom << u"terbium"_s;
        QTest::newRow("nom 50") << element(50).nom << u"étain"_s;
        QTest::newRow("autres isotopes 48") << element(48).autresIsotopes << u"110, 111, 113, 116)"_s;
        QTest::newRow("autres isotopes 4") << element(4).autresIsotopes << QString();
        QTest::newRow("autres isotopes 93") << element(93).autresIsotopes << u"préparé par synthèse"_s;
        QTest::newRow("structure 46") << element(46).structure << u" 2 8 18 18"_s;
        QTest::newRow("couches 46") << element(46).couches << u"KLMN"_s;
        QTest::newRow("structure 103") << element(103).structure << u" 2 8 18 32 32 8 3"_s;
        QTest::newRow("oxydation 74") << element(74).oxydation << u" 6, 5, 4, 3, 2"_s;
        QTest::newRow("oxydation 7") << element(7).oxydation << u"±3, 5, 4, 2"_s;
        QTest::newRow("etat 35") << enMot(element(35).etat) << u"liquide"_s;
        QTest::newRow("etat 86") << enMot(element(86).etat) << u"gaz"_s;
        QTest::newRow("etat 26") << enMot(element(26).etat) << u"solide"_s;
        QTest::newRow("description 39") << element(39).description << u"Métal. "_s;
    }
    void valuesAreStoredAsWritten()
    {
        QFETCH(QString, valeur);
        QFETCH(QString, attendu);
        QCOMPARE(valeur, attendu);
    }

    void isotopesAreStoredAsWritten_data()
    {
        QTest::addColumn<int>("z");
        // Mass numbers and percentages are compared pairwise, in the order they are stored.
        // Technetium's empty lists mean it has no natural isotope.
        QTest::addColumn<QList<int>>("masses");
        QTest::addColumn<QList<double>>("pourcentages");
        QTest::newRow("helium") << 2 << QList<int> { 4 } << QList<double> { 100 };
        QTest::newRow("oxygen") << 8 << QList<int> { 16, 17, 18 } << QList<double> { 99.76, 0.038, 0.2 };
        QTest::newRow("technetium") << 43 << QList<int> {} << QList<double> {};
        QTest::newRow("thorium") << 90 << QList<int> { 232 } << QList<double> { 100 };
    }
    void isotopesAreStoredAsWritten()
    {
        QFETCH(int, z);
        QFETCH(QList<int>, masses);
        QFETCH(QList<double>, pourcentages);
        const QList<Isotope> &liste = element(z).isotopesNaturels;
        // The sizes are compared first, so that the indexed loop stays inside both lists.
        QCOMPARE(liste.size(), masses.size());
        for (qsizetype i = 0; i < liste.size(); ++i) {
            QCOMPARE(liste[i].nombreDeMasse, masses[i]);
            QCOMPARE(liste[i].pourcentage, pourcentages[i]);
        }
    }

    // masse is compared as a double, while fusion, ebullition and rayon are compared against float
    // literals, matching their stored types.
    void numbersAreTheValuesTheCardsAlwaysShowed()
    {
        QCOMPARE(element(3).masse, 6.94);
        QCOMPARE(element(16).masse, 32.06);
        QCOMPARE(element(103).masse, 266.);
        QCOMPARE(element(1).fusion, -259.2f);
        QCOMPARE(element(6).fusion, 3727.f);
        QCOMPARE(element(74).ebullition, 5930.f);
        QCOMPARE(element(55).rayon, 0.267f);
        QCOMPARE(element(30).fusion, 419.58f);
        QCOMPARE(element(1).decouverte, 1766);
        QCOMPARE(element(1).famille, Famille::aucune);
        QCOMPARE(element(2).famille, Famille::gazNobles);
        QCOMPARE(element(85).famille, Famille::halogenes);
    }

    void unknownValuesAreAbsent()
    {
        // An unknown value is std::nullopt, never 0, which is why the reader refuses a 0 in such a
        // field.
        QCOMPARE(element(33).ebullition, std::nullopt);
        QCOMPARE(element(33).fusion, 615.f);
        QCOMPARE(element(2).fusion, std::nullopt); // helium does not solidify at normal pressure
        for (int z : { 87, 88, 96, 97, 98, 99, 100, 101, 102, 103 })
            QCOMPARE(element(z).rayon, std::nullopt);
        for (int z = 97; z <= 103; ++z)
            QCOMPARE(element(z).fusion, std::nullopt);
        // Carbon and arsenic sublime at normal pressure: they have no boiling point.
        for (int z : { 6, 33, 84, 91, 96, 97, 103 })
            QCOMPARE(element(z).ebullition, std::nullopt);
        // Known before the Christian era.
        for (int z : { 6, 16, 26, 29, 30, 47, 50, 51, 79, 80, 82 })
            QCOMPARE(element(z).decouverte, std::nullopt);
    }

    // Every maximum starts at 0 and absent values count as 0 through value_or, so they can never
    // win. fusionMin also starts at 0, so only a negative melting point lowers it: hydrogen's
    // -259.2.
    void theExtremesAreThoseOfTheTable()
    {
        double masseMax = 0;
        float rayonMax = 0, fusionMin = 0, fusionMax = 0, ebullitionMax = 0;
        int zRayonMax = 0;
        for (int z = premierElement; z <= dernierElement; ++z) {
            const Element &e = element(z);
            masseMax = std::max(masseMax, e.masse);
            // The strict > keeps the first Z on a tie. Because rayonMax is never below 0, passing
            // this test means rayon has a value, so the dereference below is valid.
            if (e.rayon.value_or(0) > rayonMax) {
                rayonMax = *e.rayon;
                zRayonMax = z;
            }
            if (e.fusion) {
                fusionMin = std::min(fusionMin, *e.fusion);
                fusionMax = std::max(fusionMax, *e.fusion);
            }
            ebullitionMax = std::max(ebullitionMax, e.ebullition.value_or(0));
        }
        QCOMPARE(masseMax, 266.);
        QCOMPARE(zRayonMax, 55);
        QCOMPARE(fusionMin, -259.2f);
        QCOMPARE(fusionMax, 3727.f);
        QCOMPARE(ebullitionMax, 5930.f);
    }

    void theShellsAndTheirCountsAgree()
    {
        for (int z = premierElement; z <= dernierElement; ++z) {
            const Element &e = element(z);
            // For Z 46, " 2 8 18 18" splits into four numbers, matching the four letters of
            // "KLMN", and 2 + 8 + 18 + 18 = 46.
            const QStringList nombres = e.structure.split(u' ', Qt::SkipEmptyParts);
            // Each structure must start with a blank, as the stored texts do.
            QVERIFY2(e.structure.startsWith(u' '), qPrintable(e.structure));
            QCOMPARE(nombres.size(), e.couches.size());
            // The shell letters must be a prefix of KLMNOPQ: they start at K and skip none.
            QVERIFY(u"KLMNOPQ"_s.startsWith(e.couches));
            int somme = 0;
            for (const QString &n : nombres)
                somme += n.toInt();
            QCOMPARE(somme, z);
        }
    }

    void theTwentyTwoNonMetalsAreTheOnesNotDescribedAsMetals()
    {
        // Twenty-two non-metals. For each Z, the metal flag must be their complement, and exactly
        // the metals' descriptions must open with "Métal".
        const QList<int> nonMetaux
            = { 1, 2, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 33, 34, 35, 36, 52, 53, 54, 85, 86 };
        for (int z = premierElement; z <= dernierElement; ++z) {
            QCOMPARE(element(z).metal, !nonMetaux.contains(z));
            QCOMPARE(element(z).description.startsWith(u"Métal"), element(z).metal);
        }
    }

    void descriptionsAreParagraphsEndingWithABlank()
    {
        for (int z = premierElement; z <= dernierElement; ++z) {
            const QString &texte = element(z).description;
            // 7 is the length of "Métal. ", the shortest allowed description. 360 is the longest,
            // phosphorus's, checked below.
            QVERIFY2(texte.size() >= 7 && texte.size() <= 360, qPrintable(QString::number(z)));
            QVERIFY2(texte.endsWith(u". "), qPrintable(texte));
            // Lithium alone keeps a double blank inside its text; the line after the loop checks
            // where it is.
            QVERIFY2(z == 3 || !texte.contains(u"  "), qPrintable(texte));
        }
        QVERIFY(element(3).description.contains(u"électriques.  Avec"));
    }

    void descriptionsOpenAndMeasureAsListed_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("debut");
        QTest::addColumn<int>("longueur");
        QTest::newRow("hydrogen")
            << 1
            << u"L'élément hydrogène, bien que placé dans la première colonne de la classification périodique, n'est pas un alcalin. Il a été découvert par Cavendish. Le dihydrogène, gaz inflammable, réagit avec le dioxygène pour former de l'eau\u00a0; il est 14 fois moins dense que l'air. "_s
            << 269;
        QTest::newRow("lithium")
            << 3
            << u"Métal alcalin blanc de densité 0,53. C'est le moins dense de tous les métaux. On l'emploie dans les piles et les accumulateurs des véhicules électriques.  Avec l'aluminium et le magnésium, on obtient des alliages légers. Les sels sont utilisés en psychiatrie comme régulateurs de l'humeur. "_s
            << 290;
        QTest::newRow("chlorine")
            << 17
            << u"Halogène. Non métallique. Le dichlore est un gaz toxique de couleur jaune-vert et d'odeur suffocante. Il est préparé par électrolyse du chlorure de sodium et présente une grande réactivité chimique. "_s
            << 199;
        QTest::newRow("uranium")
            << 92
            << u"Métal. C'est l'élément chimique de plus grand numéro atomique existant naturellement sur Terre. L'uranium est utilisé dans les centrales nucléaires pour produire de la chaleur, destinée à la production d'électricité. Les sels d'uranyle sont connus depuis longtemps. Les verriers les utilisaient pour la fabrication de verres fluorescents. "_s
            << 339;
        QTest::newRow("helium") << 2 << u"Non métallique. "_s << 285;
        QTest::newRow("carbon") << 6 << u"L'élément chimique carbone est central en chimie organique. "_s << 245;
        QTest::newRow("nitrogen") << 7 << u"Le diazote, gaz incolore et sans odeur, "_s << 181;
        QTest::newRow("fluorine") << 9 << u"C'est un halogène. "_s << 208;
        QTest::newRow("phosphorus")
            << 15
            << u"L'élément chimique phosphore possède de nombreux points communs avec l'élément chimique azote. "_s
            << 360;
        QTest::newRow("scandium") << 21 << u"Métal peu dense. "_s << 17;
        QTest::newRow("tungsten")
            << 74 << u"Métal gris noir utilisé pour fabriquer des filaments pour lampes à incandescence. "_s << 82;
        QTest::newRow("mercury") << 80 << u"Métal blanc, très brillant et liquide dans les CNTP. "_s << 146;
        QTest::newRow("lead") << 82 << u"Métal dense (11,3) d'un gris bleuâtre. "_s << 274;
        QTest::newRow("lawrencium") << 103 << u"Métal. "_s << 50;
    }
    void descriptionsOpenAndMeasureAsListed()
    {
        QFETCH(int, z);
        QFETCH(QString, debut);
        QFETCH(int, longueur);
        QVERIFY2(element(z).description.startsWith(debut), qPrintable(element(z).description));
        QCOMPARE(element(z).description.size(), longueur);
    }

    void radioactiveElementsTellTheirHalfLife()
    {
        // The radioactive elements. Each description must contain the half-life sentence; the
        // value that follows is not checked.
        for (int z : { 43, 61, 84, 85, 86, 87, 88, 89, 90, 91, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103 })
            QVERIFY2(element(z).description.contains(u"Radioactif, sa demi-vie est de "),
                qPrintable(element(z).description));
    }

    void isotopeCompositionsAddUpAsStored()
    {
        // Four elements are stored with isotope totals below 100, and their sums are checked
        // against these totals instead. value(z, 100.0) gives 100 for every other element.
        const QHash<int, double> incomplets = { { 19, 99.942 }, { 50, 99.28 }, { 52, 99.91 }, { 54, 99.81 } };
        for (int z = premierElement; z <= dernierElement; ++z) {
            const QList<Isotope> &liste = element(z).isotopesNaturels;
            if (liste.isEmpty())
                continue;
            // Elements with no natural isotope are skipped above. The others may list at most
            // eight.
            QVERIFY(liste.size() <= 8);
            double somme = 0;
            for (const Isotope &i : liste)
                somme += i.pourcentage;
            // The tolerance is 0.05: oxygen's 99.76 + 0.038 + 0.2 = 99.998 passes against 100.
            QVERIFY2(std::abs(somme - incomplets.value(z, 100.0)) <= 0.05, qPrintable(QString::number(z)));
        }
    }
};

// QTEST_APPLESS_MAIN is enough because only data is read and no widget is made.
QTEST_APPLESS_MAIN(TestDonnees)
#include "tst_donnees.moc"
