#include "Elements.h"
#include "Formule.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

using Atomes = QList<std::pair<QString, qint64>>;

namespace {

const Elements &elements()
{
    return Elements::table();
}

Atomes atomes(const Formule &f)
{
    Atomes liste;
    for (const Constituant &c : f.constituants)
        liste.append({ elements()[c.z].symbole, c.atomes });
    return liste;
}

} // namespace

Q_DECLARE_METATYPE(Atomes)

// The masses below are worked by hand from the masses the cards show:
// H 1, C 12, N 14, O 16, Na 23, Al 27, S 32,1, Cl 35,5, Ca 40,1, Co 58,9, Cu 63,5.
class TestFormule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formulasGiveTheirAtomsMassAndWrittenForm_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<Atomes>("attendus");
        QTest::addColumn<double>("masse");
        QTest::addColumn<qint64>("charge");
        QTest::addColumn<QString>("ecrite");

        QTest::newRow("sulfuric acid") << u"H2SO4"_s << Atomes { { u"H"_s, 2 }, { u"S"_s, 1 }, { u"O"_s, 4 } } << 98.1
                                       << qint64(0) << u"H₂SO₄"_s;
        QTest::newRow("cobalt") << u"Co"_s << Atomes { { u"Co"_s, 1 } } << 58.9 << qint64(0) << u"Co"_s;
        QTest::newRow("carbon monoxide") << u"CO"_s << Atomes { { u"C"_s, 1 }, { u"O"_s, 1 } } << 28.0 << qint64(0)
                                         << u"CO"_s;
        QTest::newRow("parentheses") << u"Ca(OH)2"_s << Atomes { { u"Ca"_s, 1 }, { u"O"_s, 2 }, { u"H"_s, 2 } } << 74.1
                                     << qint64(0) << u"Ca(OH)₂"_s;
        QTest::newRow("group counted") << u"Al2(SO4)3"_s << Atomes { { u"Al"_s, 2 }, { u"S"_s, 3 }, { u"O"_s, 12 } }
                                       << 342.3 << qint64(0) << u"Al₂(SO₄)₃"_s;
        QTest::newRow("brackets around parentheses")
            << u"[Cu(NH3)4]SO4"_s
            << Atomes { { u"Cu"_s, 1 }, { u"N"_s, 4 }, { u"H"_s, 12 }, { u"S"_s, 1 }, { u"O"_s, 4 } } << 227.6
            << qint64(0) << u"[Cu(NH₃)₄]SO₄"_s;
        QTest::newRow("hydrate, middle dot")
            << u"CuSO4·5H2O"_s << Atomes { { u"Cu"_s, 1 }, { u"S"_s, 1 }, { u"O"_s, 9 }, { u"H"_s, 10 } } << 249.6
            << qint64(0) << u"CuSO₄·5H₂O"_s;
        QTest::newRow("hydrate, full stop")
            << u"CuSO4.5H2O"_s << Atomes { { u"Cu"_s, 1 }, { u"S"_s, 1 }, { u"O"_s, 9 }, { u"H"_s, 10 } } << 249.6
            << qint64(0) << u"CuSO₄·5H₂O"_s;
        QTest::newRow("hydrate, star, no coefficient")
            << u"CaCl2*H2O"_s << Atomes { { u"Ca"_s, 1 }, { u"Cl"_s, 2 }, { u"H"_s, 2 }, { u"O"_s, 1 } } << 129.1
            << qint64(0) << u"CaCl₂·H₂O"_s;
        QTest::newRow("pasted subscripts")
            << u"H₂SO₄"_s << Atomes { { u"H"_s, 2 }, { u"S"_s, 1 }, { u"O"_s, 4 } } << 98.1 << qint64(0) << u"H₂SO₄"_s;
        QTest::newRow("blanks between parts")
            << u"  H2 SO4 \t"_s << Atomes { { u"H"_s, 2 }, { u"S"_s, 1 }, { u"O"_s, 4 } } << 98.1 << qint64(0)
            << u"H₂SO₄"_s;
        QTest::newRow("same element twice") << u"CH3COOH"_s << Atomes { { u"C"_s, 2 }, { u"H"_s, 4 }, { u"O"_s, 2 } }
                                            << 60.0 << qint64(0) << u"CH₃COOH"_s;
        QTest::newRow("charge after caret")
            << u"SO4^2-"_s << Atomes { { u"S"_s, 1 }, { u"O"_s, 4 } } << 96.1 << qint64(-2) << u"SO₄²⁻"_s;
        QTest::newRow("charge after blank")
            << u"SO4 2-"_s << Atomes { { u"S"_s, 1 }, { u"O"_s, 4 } } << 96.1 << qint64(-2) << u"SO₄²⁻"_s;
        QTest::newRow("charge in superscripts")
            << u"SO₄²⁻"_s << Atomes { { u"S"_s, 1 }, { u"O"_s, 4 } } << 96.1 << qint64(-2) << u"SO₄²⁻"_s;
        QTest::newRow("sign against a count")
            << u"NH4+"_s << Atomes { { u"N"_s, 1 }, { u"H"_s, 4 } } << 18.0 << qint64(1) << u"NH₄⁺"_s;
        QTest::newRow("lone symbol, digit against the sign")
            << u"Fe3+"_s << Atomes { { u"Fe"_s, 1 } } << 55.8 << qint64(3) << u"Fe³⁺"_s;
        QTest::newRow("last of two digits against the sign")
            << u"SO42-"_s << Atomes { { u"S"_s, 1 }, { u"O"_s, 4 } } << 96.1 << qint64(-2) << u"SO₄²⁻"_s;
        QTest::newRow("dichromate typed in one go")
            << u"Cr2O72-"_s << Atomes { { u"Cr"_s, 2 }, { u"O"_s, 7 } } << 216.0 << qint64(-2) << u"Cr₂O₇²⁻"_s;
        QTest::newRow("subscript against the sign stays a count")
            << u"SO₄-"_s << Atomes { { u"S"_s, 1 }, { u"O"_s, 4 } } << 96.1 << qint64(-1) << u"SO₄⁻"_s;
        QTest::newRow("sign before its digits")
            << u"Fe+3"_s << Atomes { { u"Fe"_s, 1 } } << 55.8 << qint64(3) << u"Fe³⁺"_s;
        QTest::newRow("unicode minus") << u"Cl−"_s << Atomes { { u"Cl"_s, 1 } } << 35.5 << qint64(-1) << u"Cl⁻"_s;
        QTest::newRow("two hundred characters")
            << u"CH2"_s.repeated(66) + u"H2"_s << Atomes { { u"C"_s, 66 }, { u"H"_s, 134 } } << 926.0 << qint64(0)
            << u"CH₂"_s.repeated(66) + u"H₂"_s;
        QTest::newRow("fifty deep") << u"("_s.repeated(50) + u"H2O"_s + u")"_s.repeated(50)
                                    << Atomes { { u"H"_s, 2 }, { u"O"_s, 1 } } << 18.0 << qint64(0)
                                    << u"("_s.repeated(50) + u"H₂O"_s + u")"_s.repeated(50);
    }

    void formulasGiveTheirAtomsMassAndWrittenForm()
    {
        QFETCH(QString, texte);
        QFETCH(Atomes, attendus);
        QFETCH(double, masse);
        QFETCH(qint64, charge);
        QFETCH(QString, ecrite);

        const Formule f = analyseFormule(texte, elements());
        QVERIFY2(f.valide(), qPrintable(f.erreur->message));
        QCOMPARE(atomes(f), attendus);
        QVERIFY2(qAbs(f.masseMolaire - masse) < 1e-9, qPrintable(QString::number(f.masseMolaire, 'g', 17)));
        QCOMPARE(f.charge, charge);
        QCOMPARE(f.ecrite, ecrite);
    }

    void contributionsAddUpToTheMass()
    {
        const Formule f = analyseFormule(u"Al2(SO4)3"_s, elements());
        QCOMPARE(f.constituants.at(0).masseElement, 27.0);
        QCOMPARE(f.constituants.at(0).contribution, 54.0);
        QCOMPARE(f.constituants.at(1).masseElement, 32.1);
        double pourcents = 0;
        for (const Constituant &c : f.constituants)
            pourcents += f.pourcentage(c);
        QVERIFY(qAbs(pourcents - 100) < 1e-9);
        QVERIFY(qAbs(f.pourcentage(f.constituants.at(2)) - 100 * 192 / 342.3) < 1e-9);
    }

    void errorsAreToldAtTheirPlace_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<qsizetype>("debut");
        QTest::addColumn<qsizetype>("longueur");
        QTest::addColumn<QString>("message");

        auto ligne = [](const char *nom, const QString &texte, qsizetype debut, qsizetype longueur,
                         const QString &message) { QTest::newRow(nom) << texte << debut << longueur << message; };
        ligne("unknown symbol", u"H2Xy3"_s, 2, 2, u"\"Xy\" n'est pas un symbole d'élément"_s);
        ligne("capital after a symbol", u"NACl"_s, 0, 2, u"\"NA\" : vouliez-vous dire \"Na\" ?"_s);
        ligne("capital before a symbol", u"MGO"_s, 0, 2, u"\"MG\" : vouliez-vous dire \"Mg\" ?"_s);
        ligne("lower case, two letters", u"H cl"_s, 2, 2, u"\"cl\" : vouliez-vous dire \"Cl\" ?"_s);
        ligne("lower case, one letter", u"h2o"_s, 0, 1, u"\"h\" : vouliez-vous dire \"H\" ?"_s);
        ligne("unclosed parenthesis", u"Ca(OH2"_s, 2, 1, u"\"(\" n'est pas refermée : \")\" attendue"_s);
        ligne("unclosed bracket", u"[Cu(NH3)4SO4"_s, 0, 1, u"\"[\" n'est pas refermé : \"]\" attendu"_s);
        ligne("bracket closed by a parenthesis", u"[Cu(NH3)4)"_s, 9, 1, u"\")\" ne ferme pas \"[\" : \"]\" attendu"_s);
        ligne("unexpected bracket", u"Cu]"_s, 2, 1, u"\"]\" ne ferme aucun crochet ouvert"_s);
        ligne("innermost unclosed", u"[Cu(NH3)4(H2O]"_s, 13, 1, u"\"]\" ne ferme pas \"(\" : \")\" attendue"_s);
        ligne("unexpected parenthesis", u"CaOH)2"_s, 4, 1, u"\")\" ne ferme aucune parenthèse ouverte"_s);
        ligne("empty parentheses", u"H2O()"_s, 3, 2, u"Rien entre \"(\" et \")\""_s);
        ligne("count of zero", u"H0"_s, 1, 1, u"Un nombre d'atomes ne peut pas être nul"_s);
        ligne("coefficient of zero", u"CuSO4·0H2O"_s, 6, 1, u"Un nombre d'atomes ne peut pas être nul"_s);
        ligne("number first", u"2H2O"_s, 0, 1, u"Un symbole d'élément est attendu ici, pas le nombre \"2\""_s);
        ligne("number after a parenthesis", u"(3H)"_s, 1, 1,
            u"Un symbole d'élément est attendu ici, pas le nombre \"3\""_s);
        ligne("count after a blank", u"H 2"_s, 2, 1, u"Un symbole d'élément est attendu ici, pas le nombre \"2\""_s);
        ligne("empty", QString(), 0, 0, u"La formule est vide"_s);
        ligne("blank", u"  "_s, 0, 2, u"La formule est vide"_s);
        ligne("nothing after the dot", u"CuSO4·"_s, 5, 1, u"Une formule est attendue après \"·\""_s);
        ligne("nothing before the dot", u".5H2O"_s, 0, 1, u"Une formule est attendue avant \".\""_s);
        ligne("dot inside parentheses", u"(H2O.H)"_s, 4, 1,
            u"Le point d'un hydrate ne peut pas être entre parenthèses"_s);
        ligne("charge in the middle", u"H²O"_s, 1, 1,
            u"Une charge s'écrit à la fin de la formule, avec son signe : SO4^2-"_s);
        ligne("charge without its sign", u"SO4^2"_s, 3, 1,
            u"Une charge s'écrit à la fin de la formule, avec son signe : SO4^2-"_s);
        ligne("charge of zero", u"SO4^0-"_s, 4, 1, u"Une charge ne peut pas être nulle"_s);
        ligne("stray character", u"H2O#"_s, 3, 1, u"\"#\" n'a pas sa place dans une formule"_s);
        ligne("count too large", u"C12345678901H"_s, 1, 11, u"Le nombre \"12345678901\" est trop grand"_s);
        ligne("long count quoted short", u"H"_s + u"9"_s.repeated(199), 1, 199,
            u"Le nombre \"999999999999…\" est trop grand"_s);
        ligne("counts multiplied too far", u"((H1000)1000)1001"_s, 13, 4,
            u"Trop d'atomes : plus de 1\u202f000\u202f000\u202f000"_s);
        ligne("fifty deep, doubled each time", u"("_s.repeated(50) + u"H"_s + u")2"_s.repeated(50), 110, 1,
            u"Trop d'atomes : plus de 1\u202f000\u202f000\u202f000"_s);
    }

    void errorsAreToldAtTheirPlace()
    {
        QFETCH(QString, texte);
        QFETCH(qsizetype, debut);
        QFETCH(qsizetype, longueur);
        QFETCH(QString, message);

        const Formule f = analyseFormule(texte, elements());
        QVERIFY(!f.valide());
        QCOMPARE(f.erreur->message, message);
        QCOMPARE(f.erreur->debut, debut);
        QCOMPARE(f.erreur->longueur, longueur);
        QVERIFY(f.constituants.isEmpty());
    }

    // Read without recursion: a depth that would exhaust a call stack is read too.
    void anyDepthOfNestingIsRead()
    {
        constexpr int profondeur = 100'000;
        const Formule f
            = analyseFormule(u"("_s.repeated(profondeur) + u"NaCl"_s + u")"_s.repeated(profondeur), elements());
        QVERIFY(f.valide());
        QCOMPARE(f.masseMolaire, 58.5);
    }
};

QTEST_GUILESS_MAIN(TestFormule)
#include "tst_formule.moc"
