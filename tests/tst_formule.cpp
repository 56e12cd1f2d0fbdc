/*
 * Checks the formula reader `analyseFormule` against the shared element table. Each case parses a
 * text and reads back the resulting `Formule`: its constituents in order with their counts, its
 * molar mass, its charge and its typeset form, or else its error with the span it points at. The
 * table-driven cases cover these areas: plain and nested formulas, hydrates, charges written in
 * several notations, the rule that splits digits typed against a sign, error reporting, and
 * nesting deeper than a call stack allows.
 */
#include "Elements.h"
#include "Formule.h"

#include <QTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

using Atomes = QList<std::pair<QString, double>>;

namespace {

const Elements &elements()
{
    return Elements::table();
}

// Flattens the parsed constituents into (symbol, count) pairs in the order the parser produced
// them, so a whole formula is checked with one comparison. Counts are doubles because a hydrate
// coefficient such as ½ gives fractional counts.
Atomes atomes(const Formule &f)
{
    Atomes liste;
    for (const Constituant &c : f.constituants)
        liste.append({ elements()[c.z].symbole, c.atomes });
    return liste;
}

} // namespace

// Registers the pair list so it can be a column type in the data-driven tests below.
Q_DECLARE_METATYPE(Atomes)

// The masses below are worked by hand from the standard atomic weights and
// rounded to one decimal, as the calculator shows them: H 1,0080, C 12,011,
// N 14,007, O 15,999, Na 22,990, Al 26,982, S 32,06, Cl 35,45, Ca 40,078,
// Cr 51,996, Fe 55,845, Co 58,933, Cu 63,546.
class TestFormule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the input text, the constituents expected in order of first appearance with
    // repeats merged, the mass rounded to one decimal, the charge and the typeset form with
    // Unicode subscripts and superscripts.
    void formulasGiveTheirAtomsMassAndWrittenForm_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<Atomes>("attendus");
        QTest::addColumn<double>("masse");
        QTest::addColumn<qint64>("charge");
        QTest::addColumn<QString>("ecrite");

        // Mass 2×1,0080 + 32,06 + 4×15,999 = 98,072, shown as 98,1.
        QTest::newRow("sulfuric acid") << u"H2SO4"_s << Atomes { { u"H"_s, 2 }, { u"S"_s, 1 }, { u"O"_s, 4 } } << 98.1
                                       << qint64(0) << u"H₂SO₄"_s;
        // 12×12,011 + 22×1,0080 + 11×15,999 = 342,297. The test rounds only this total, giving
        // 342,3.
        QTest::newRow("sucrose, summed before rounding")
            << u"C12H22O11"_s << Atomes { { u"C"_s, 12 }, { u"H"_s, 22 }, { u"O"_s, 11 } } << 342.3 << qint64(0)
            << u"C₁₂H₂₂O₁₁"_s;
        QTest::newRow("cobalt") << u"Co"_s << Atomes { { u"Co"_s, 1 } } << 58.9 << qint64(0) << u"Co"_s;
        QTest::newRow("carbon monoxide") << u"CO"_s << Atomes { { u"C"_s, 1 }, { u"O"_s, 1 } } << 28.0 << qint64(0)
                                         << u"CO"_s;
        // Ca comes first and O before H because constituents keep the order in which each element
        // first appears. The count 2 on the group multiplies both O and H.
        QTest::newRow("parentheses") << u"Ca(OH)2"_s << Atomes { { u"Ca"_s, 1 }, { u"O"_s, 2 }, { u"H"_s, 2 } } << 74.1
                                     << qint64(0) << u"Ca(OH)₂"_s;
        // The group count 3 multiplies S to 3 and O to 3×4 = 12. The mass is 2×26,982 + 3×32,06 +
        // 12×15,999 = 342,132.
        QTest::newRow("group counted") << u"Al2(SO4)3"_s << Atomes { { u"Al"_s, 2 }, { u"S"_s, 3 }, { u"O"_s, 12 } }
                                       << 342.1 << qint64(0) << u"Al₂(SO₄)₃"_s;
        // Square brackets nest around parentheses. The 4 applies only to NH3, which gives N 4 and
        // H 12.
        QTest::newRow("brackets around parentheses")
            << u"[Cu(NH3)4]SO4"_s
            << Atomes { { u"Cu"_s, 1 }, { u"N"_s, 4 }, { u"H"_s, 12 }, { u"S"_s, 1 }, { u"O"_s, 4 } } << 227.7
            << qint64(0) << u"[Cu(NH₃)₄]SO₄"_s;
        // The coefficient 5 before H2O multiplies the whole water, and its oxygen merges with
        // sulfate's: O = 4 + 5 = 9, H = 10.
        QTest::newRow("hydrate, middle dot")
            << u"CuSO4·5H2O"_s << Atomes { { u"Cu"_s, 1 }, { u"S"_s, 1 }, { u"O"_s, 9 }, { u"H"_s, 10 } } << 249.7
            << qint64(0) << u"CuSO₄·5H₂O"_s;
        // A full stop is read as the hydrate dot and written back as a middle dot.
        QTest::newRow("hydrate, full stop")
            << u"CuSO4.5H2O"_s << Atomes { { u"Cu"_s, 1 }, { u"S"_s, 1 }, { u"O"_s, 9 }, { u"H"_s, 10 } } << 249.7
            << qint64(0) << u"CuSO₄·5H₂O"_s;
        // With no coefficient the hydrate part counts once.
        QTest::newRow("hydrate, star, no coefficient")
            << u"CaCl2*H2O"_s << Atomes { { u"Ca"_s, 1 }, { u"Cl"_s, 2 }, { u"H"_s, 2 }, { u"O"_s, 1 } } << 129.0
            << qint64(0) << u"CaCl₂·H₂O"_s;
        // Subscript digits typed directly are read as ordinary counts.
        QTest::newRow("pasted subscripts")
            << u"H₂SO₄"_s << Atomes { { u"H"_s, 2 }, { u"S"_s, 1 }, { u"O"_s, 4 } } << 98.1 << qint64(0) << u"H₂SO₄"_s;
        // Blanks and tabs inside and around the formula are ignored, and the typeset form drops
        // them.
        QTest::newRow("blanks between parts")
            << u"  H2 SO4 \t"_s << Atomes { { u"H"_s, 2 }, { u"S"_s, 1 }, { u"O"_s, 4 } } << 98.1 << qint64(0)
            << u"H₂SO₄"_s;
        // CH3COOH merges repeats: C 1+1, H 3+1, O 1+1. The written form keeps the text as typed.
        QTest::newRow("same element twice") << u"CH3COOH"_s << Atomes { { u"C"_s, 2 }, { u"H"_s, 4 }, { u"O"_s, 2 } }
                                            << 60.1 << qint64(0) << u"CH₃COOH"_s;
        // The four charge rows below all read -2 and all typeset the same way, whether the charge
        // follows a caret, a blank, or is already in superscripts.
        QTest::newRow("charge after caret")
            << u"SO4^2-"_s << Atomes { { u"S"_s, 1 }, { u"O"_s, 4 } } << 96.1 << qint64(-2) << u"SO₄²⁻"_s;
        QTest::newRow("charge after blank")
            << u"SO4 2-"_s << Atomes { { u"S"_s, 1 }, { u"O"_s, 4 } } << 96.1 << qint64(-2) << u"SO₄²⁻"_s;
        QTest::newRow("charge in superscripts")
            << u"SO₄²⁻"_s << Atomes { { u"S"_s, 1 }, { u"O"_s, 4 } } << 96.1 << qint64(-2) << u"SO₄²⁻"_s;
        // The 4 here stays a count, and the charge is 1 with no digit.
        QTest::newRow("sign against a count")
            << u"NH4+"_s << Atomes { { u"N"_s, 1 }, { u"H"_s, 4 } } << 18.0 << qint64(1) << u"NH₄⁺"_s;
        // For Fe3+ the 3 is the charge and iron counts once. Compare NH4+ above, where the digit
        // is a count.
        QTest::newRow("lone symbol, digit against the sign")
            << u"Fe3+"_s << Atomes { { u"Fe"_s, 1 } } << 55.8 << qint64(3) << u"Fe³⁺"_s;
        // Of the digits 42 against the sign, the 4 is O's count and the 2 is the charge.
        QTest::newRow("last of two digits against the sign")
            << u"SO42-"_s << Atomes { { u"S"_s, 1 }, { u"O"_s, 4 } } << 96.1 << qint64(-2) << u"SO₄²⁻"_s;
        QTest::newRow("dichromate typed in one go")
            << u"Cr2O72-"_s << Atomes { { u"Cr"_s, 2 }, { u"O"_s, 7 } } << 216.0 << qint64(-2) << u"Cr₂O₇²⁻"_s;
        // A subscript digit is always a count, so the charge here is just -1.
        QTest::newRow("subscript against the sign stays a count")
            << u"SO₄-"_s << Atomes { { u"S"_s, 1 }, { u"O"_s, 4 } } << 96.1 << qint64(-1) << u"SO₄⁻"_s;
        // A sign written before its digits gives the same charge as one written after.
        QTest::newRow("sign before its digits")
            << u"Fe+3"_s << Atomes { { u"Fe"_s, 1 } } << 55.8 << qint64(3) << u"Fe³⁺"_s;
        QTest::newRow("unicode minus") << u"Cl−"_s << Atomes { { u"Cl"_s, 1 } } << 35.5 << qint64(-1) << u"Cl⁻"_s;
        QTest::newRow("charge after brackets")
            << u"[Cu(NH3)4]2+"_s << Atomes { { u"Cu"_s, 1 }, { u"N"_s, 4 }, { u"H"_s, 12 } } << 131.7 << qint64(2)
            << u"[Cu(NH₃)₄]²⁺"_s;
        QTest::newRow("charge after parentheses")
            << u"(SO4)2-"_s << Atomes { { u"S"_s, 1 }, { u"O"_s, 4 } } << 96.1 << qint64(-2) << u"(SO₄)²⁻"_s;
        QTest::newRow("superscript digits, typed sign")
            << u"SO4²-"_s << Atomes { { u"S"_s, 1 }, { u"O"_s, 4 } } << 96.1 << qint64(-2) << u"SO₄²⁻"_s;
        QTest::newRow("superscript sign before its digits")
            << u"Fe⁺³"_s << Atomes { { u"Fe"_s, 1 } } << 55.8 << qint64(3) << u"Fe³⁺"_s;
        QTest::newRow("typed digit, superscript sign")
            << u"Fe3⁺"_s << Atomes { { u"Fe"_s, 1 } } << 55.8 << qint64(3) << u"Fe³⁺"_s;
        // A physical state in parentheses after the formula, such as (aq), is dropped from the
        // constituents and from the written form instead of being read as a group.
        QTest::newRow("state of an ion set aside")
            << u"Cu2+(aq)"_s << Atomes { { u"Cu"_s, 1 } } << 63.5 << qint64(2) << u"Cu²⁺"_s;
        QTest::newRow("state after a blank")
            << u"H2O (l) "_s << Atomes { { u"H"_s, 2 }, { u"O"_s, 1 } } << 18.0 << qint64(0) << u"H₂O"_s;
        QTest::newRow("state after a caret charge")
            << u"SO4^2-(aq)"_s << Atomes { { u"S"_s, 1 }, { u"O"_s, 4 } } << 96.1 << qint64(-2) << u"SO₄²⁻"_s;
        // A fractional coefficient: 0,5 × H2O adds H 1 and O 0,5, so O = 4,5. The mass is 40,078 +
        // 32,06 + 63,996 + 0,5×18,015 ≈ 145,14, shown as 145,1. The written form uses a decimal
        // comma.
        QTest::newRow("half a water, decimal point")
            << u"CaSO4·0.5H2O"_s << Atomes { { u"Ca"_s, 1 }, { u"S"_s, 1 }, { u"O"_s, 4.5 }, { u"H"_s, 1 } } << 145.1
            << qint64(0) << u"CaSO₄·0,5H₂O"_s;
        QTest::newRow("half a water, decimal comma")
            << u"CaSO4·0,5H2O"_s << Atomes { { u"Ca"_s, 1 }, { u"S"_s, 1 }, { u"O"_s, 4.5 }, { u"H"_s, 1 } } << 145.1
            << qint64(0) << u"CaSO₄·0,5H₂O"_s;
        // The ½ glyph is kept as typed in the written form.
        QTest::newRow("half a water, fraction")
            << u"CaSO4·½H2O"_s << Atomes { { u"Ca"_s, 1 }, { u"S"_s, 1 }, { u"O"_s, 4.5 }, { u"H"_s, 1 } } << 145.1
            << qint64(0) << u"CaSO₄·½H₂O"_s;
        // A comma directly followed by a coefficient and a formula is read as the hydrate dot, not
        // as a decimal.
        QTest::newRow("hydrate, French comma")
            << u"CuSO4,5H2O"_s << Atomes { { u"Cu"_s, 1 }, { u"S"_s, 1 }, { u"O"_s, 9 }, { u"H"_s, 10 } } << 249.7
            << qint64(0) << u"CuSO₄·5H₂O"_s;
        // Bond dashes between groups are kept in the written form and add nothing to the counts.
        QTest::newRow("semi-developed ethanol")
            << u"CH3-CH2-OH"_s << Atomes { { u"C"_s, 2 }, { u"H"_s, 6 }, { u"O"_s, 1 } } << 46.1 << qint64(0)
            << u"CH₃-CH₂-OH"_s;
        // The en dash also serves as a bond. Blanks around bonds are dropped.
        QTest::newRow("double bond, blanks, branch")
            << u"CH2 = C(CH3) – CH3"_s << Atomes { { u"C"_s, 4 }, { u"H"_s, 8 } } << 56.1 << qint64(0)
            << u"CH₂=C(CH₃)–CH₃"_s;
        // A trailing minus after a bond-joined group is the charge, not another bond.
        QTest::newRow("semi-developed ion") << u"CH3-COO-"_s << Atomes { { u"C"_s, 2 }, { u"H"_s, 3 }, { u"O"_s, 2 } }
                                            << 59.0 << qint64(-1) << u"CH₃-COO⁻"_s;
        // Sixty-six CH2 plus H2 makes 200 characters: C 66 and H 2×66 + 2 = 134.
        QTest::newRow("two hundred characters")
            << u"CH2"_s.repeated(66) + u"H2"_s << Atomes { { u"C"_s, 66 }, { u"H"_s, 134 } } << 927.8 << qint64(0)
            << u"CH₂"_s.repeated(66) + u"H₂"_s;
        // Fifty nested parentheses without counts multiply nothing, so the result is plain water.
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

        // Each row parses against the same table, which is built once and shared through
        // `elements()`.
        const Formule f = analyseFormule(texte, elements());
        QVERIFY2(f.valide(), qPrintable(f.erreur->message));
        QCOMPARE(atomes(f), attendus);
        // Rounds the computed mass to one decimal and compares it to the row within 1e-9. For
        // example, 98,072 × 10 = 980,72 rounds to 981, which gives 98,1. The message shows the
        // unrounded mass when the check fails.
        QVERIFY2(
            qAbs(std::round(f.masseMolaire * 10) / 10 - masse) < 1e-9, qPrintable(QString::number(f.masseMolaire)));
        QCOMPARE(f.charge, charge);
        QCOMPARE(f.ecrite, ecrite);
    }

    // The rule written where the charge is read, one row per way it decides.
    void digitsAgainstTheSignAreSharedAsAChemistMeans_data()
    {
        // Only atoms and charge are checked here. The mass and the written form are covered above.
        QTest::addColumn<QString>("texte");
        QTest::addColumn<Atomes>("attendus");
        QTest::addColumn<qint64>("charge");

        // Names each row by its own formula text, so a failure report shows the input.
        auto ligne = [](const QString &texte, const Atomes &attendus, qint64 charge) {
            QTest::newRow(qPrintable(texte)) << texte << attendus << charge;
        };
        // Two digits: a count, then the charge.
        ligne(u"Hg22+"_s, { { u"Hg"_s, 2 } }, 2);
        ligne(u"O22-"_s, { { u"O"_s, 2 } }, -2);
        ligne(u"S22-"_s, { { u"S"_s, 2 } }, -2);
        ligne(u"C22-"_s, { { u"C"_s, 2 } }, -2);
        ligne(u"SO42-"_s, { { u"S"_s, 1 }, { u"O"_s, 4 } }, -2);
        ligne(u"PO43-"_s, { { u"P"_s, 1 }, { u"O"_s, 4 } }, -3);
        ligne(u"S2O32-"_s, { { u"S"_s, 2 }, { u"O"_s, 3 } }, -2);
        // One digit after a lone symbol: the charge of an ion that exists...
        ligne(u"Fe3+"_s, { { u"Fe"_s, 1 } }, 3);
        ligne(u"Mg2+"_s, { { u"Mg"_s, 1 } }, 2);
        ligne(u"He2+"_s, { { u"He"_s, 1 } }, 2);
        ligne(u"O2-"_s, { { u"O"_s, 1 } }, -2);
        ligne(u"N3-"_s, { { u"N"_s, 1 } }, -3);
        // ...else the count.
        ligne(u"I3-"_s, { { u"I"_s, 3 } }, -1);
        ligne(u"Br3-"_s, { { u"Br"_s, 3 } }, -1);
        ligne(u"H3+"_s, { { u"H"_s, 3 } }, 1);
        // One digit after a group: the count; after a bracket: the charge.
        ligne(u"NH4+"_s, { { u"N"_s, 1 }, { u"H"_s, 4 } }, 1);
        ligne(u"H3O+"_s, { { u"H"_s, 3 }, { u"O"_s, 1 } }, 1);
        ligne(u"MnO4-"_s, { { u"Mn"_s, 1 }, { u"O"_s, 4 } }, -1);
        ligne(u"[Fe(CN)6]3-"_s, { { u"Fe"_s, 1 }, { u"C"_s, 6 }, { u"N"_s, 6 } }, -3);
        ligne(u"[Co(NH3)6]3+"_s, { { u"Co"_s, 1 }, { u"N"_s, 6 }, { u"H"_s, 18 } }, 3);
        // No digit.
        ligne(u"Cl-"_s, { { u"Cl"_s, 1 } }, -1);
        ligne(u"OH-"_s, { { u"O"_s, 1 }, { u"H"_s, 1 } }, -1);
    }

    // Parses each formula and compares only the split between count and charge.
    void digitsAgainstTheSignAreSharedAsAChemistMeans()
    {
        QFETCH(QString, texte);
        QFETCH(Atomes, attendus);
        QFETCH(qint64, charge);

        const Formule f = analyseFormule(texte, elements());
        QVERIFY2(f.valide(), qPrintable(f.erreur->message));
        QCOMPARE(atomes(f), attendus);
        QCOMPARE(f.charge, charge);
    }

    void contributionsAddUpToTheMass()
    {
        // Constituents come out as Al, S, O, so indexes 0, 1 and 2 are aluminium, sulfur and
        // oxygen.
        const Formule f = analyseFormule(u"Al2(SO4)3"_s, elements());
        // `masseElement` is the atomic weight of one atom, and `contribution` is that weight times
        // the count. QCOMPARE on doubles is a fuzzy comparison.
        QCOMPARE(f.constituants.at(0).masseElement, 26.982);
        QCOMPARE(f.constituants.at(0).contribution, 2 * 26.982);
        QCOMPARE(f.constituants.at(1).masseElement, 32.06);
        // The percentages of all constituents must sum to 100 to within rounding.
        double pourcents = 0;
        for (const Constituant &c : f.constituants)
            pourcents += f.pourcentage(c);
        QVERIFY(qAbs(pourcents - 100) < 1e-9);
        // Oxygen's share is its 12 atoms' weight over the molar mass: 191,988 / 342,132 ≈ 56,1 %.
        QVERIFY(qAbs(f.pourcentage(f.constituants.at(2)) - 100 * 12 * 15.999 / f.masseMolaire) < 1e-9);
    }

    // Each row gives the input, the start and length of the span the error points at (in UTF-16
    // code units of the input) and the exact French message, with its no-break spaces.
    void errorsAreToldAtTheirPlace_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<qsizetype>("debut");
        QTest::addColumn<qsizetype>("longueur");
        QTest::addColumn<QString>("message");

        auto ligne = [](const char *nom, const QString &texte, qsizetype debut, qsizetype longueur,
                         const QString &message) { QTest::newRow(nom) << texte << debut << longueur << message; };
        // The span covers just the unknown symbol "Xy", at offset 2 with length 2.
        ligne("unknown symbol", u"H2Xy3"_s, 2, 2, u"«\u00a0Xy\u00a0» n'est pas un symbole d'élément"_s);
        // An all-capital pair that matches a symbol in another case is reported as a likely
        // mistyping, with the corrected spelling offered.
        ligne("capital after a symbol", u"NACl"_s, 0, 2,
            u"«\u00a0NA\u00a0»\u00a0: vouliez-vous dire «\u00a0Na\u00a0»\u00a0?"_s);
        ligne("capital before a symbol", u"MGO"_s, 0, 2,
            u"«\u00a0MG\u00a0»\u00a0: vouliez-vous dire «\u00a0Mg\u00a0»\u00a0?"_s);
        ligne("lower case, two letters", u"H cl"_s, 2, 2,
            u"«\u00a0cl\u00a0»\u00a0: vouliez-vous dire «\u00a0Cl\u00a0»\u00a0?"_s);
        ligne("lower case, one letter", u"h2o"_s, 0, 1,
            u"«\u00a0h\u00a0»\u00a0: vouliez-vous dire «\u00a0H\u00a0»\u00a0?"_s);
        // An unclosed opener is reported at the opener itself, not at the end of the text.
        ligne("unclosed parenthesis", u"Ca(OH2"_s, 2, 1,
            u"«\u00a0(\u00a0» n'est pas refermée\u00a0: «\u00a0)\u00a0» attendue"_s);
        ligne("unclosed bracket", u"[Cu(NH3)4SO4"_s, 0, 1,
            u"«\u00a0[\u00a0» n'est pas refermé\u00a0: «\u00a0]\u00a0» attendu"_s);
        ligne("bracket closed by a parenthesis", u"[Cu(NH3)4)"_s, 9, 1,
            u"«\u00a0)\u00a0» ne ferme pas «\u00a0[\u00a0»\u00a0: «\u00a0]\u00a0» attendu"_s);
        ligne("unexpected bracket", u"Cu]"_s, 2, 1, u"«\u00a0]\u00a0» ne ferme aucun crochet ouvert"_s);
        // The ] at 13 meets the innermost open "(" first, so the error names that parenthesis, not
        // the outer bracket.
        ligne("innermost unclosed", u"[Cu(NH3)4(H2O]"_s, 13, 1,
            u"«\u00a0]\u00a0» ne ferme pas «\u00a0(\u00a0»\u00a0: «\u00a0)\u00a0» attendue"_s);
        ligne("unexpected parenthesis", u"CaOH)2"_s, 4, 1, u"«\u00a0)\u00a0» ne ferme aucune parenthèse ouverte"_s);
        // The span covers both "(" and ")", so its length is 2.
        ligne("empty parentheses", u"H2O()"_s, 3, 2, u"Rien entre «\u00a0(\u00a0» et «\u00a0)\u00a0»"_s);
        // A zero count and a zero hydrate coefficient give the same message, each pointing at its
        // digit.
        ligne("count of zero", u"H0"_s, 1, 1, u"Un nombre d'atomes ne peut pas être nul"_s);
        ligne("coefficient of zero", u"CuSO4·0H2O"_s, 6, 1, u"Un nombre d'atomes ne peut pas être nul"_s);
        // A number at the start of the formula, or right after "(", or after a blank, cannot be a
        // count, so a symbol is asked for.
        ligne(
            "zero first", u"0.5H2O"_s, 0, 1, u"Un symbole d'élément est attendu ici, pas le nombre «\u00a00\u00a0»"_s);
        ligne(
            "number first", u"2H2O"_s, 0, 1, u"Un symbole d'élément est attendu ici, pas le nombre «\u00a02\u00a0»"_s);
        ligne("number after a parenthesis", u"(3H)"_s, 1, 1,
            u"Un symbole d'élément est attendu ici, pas le nombre «\u00a03\u00a0»"_s);
        ligne("count after a blank", u"H 2"_s, 2, 1,
            u"Un symbole d'élément est attendu ici, pas le nombre «\u00a02\u00a0»"_s);
        // An empty text gives an empty span at 0. A blank text spans all its blanks.
        ligne("empty", QString(), 0, 0, u"La formule est vide"_s);
        ligne("blank", u"  "_s, 0, 2, u"La formule est vide"_s);
        ligne("nothing after the dot", u"CuSO4·"_s, 5, 1, u"Une formule est attendue après «\u00a0·\u00a0»"_s);
        ligne("nothing before the dot", u".5H2O"_s, 0, 1, u"Une formule est attendue avant «\u00a0.\u00a0»"_s);
        ligne("dot inside parentheses", u"(H2O.H)"_s, 4, 1,
            u"Le point d'un hydrate ne peut pas être entre parenthèses"_s);
        ligne("charge in the middle", u"H²O"_s, 1, 1,
            u"Une charge s'écrit à la fin de la formule, avec son signe\u00a0: SO4^2-"_s);
        ligne("charge without its sign", u"SO4^2"_s, 3, 1,
            u"Une charge s'écrit à la fin de la formule, avec son signe\u00a0: SO4^2-"_s);
        ligne("charge of zero", u"SO4^0-"_s, 4, 1, u"Une charge ne peut pas être nulle"_s);
        ligne("stray character", u"H2O#"_s, 3, 1, u"«\u00a0#\u00a0» n'a pas sa place dans une formule"_s);
        // 12345678901 has 11 digits, so the span is 1 to 11.
        ligne("count too large", u"C12345678901H"_s, 1, 11, u"Le nombre «\u00a012345678901\u00a0» est trop grand"_s);
        // A 199-digit count is quoted by its first twelve digits plus an ellipsis, while the span
        // still covers all 199.
        ligne("long count quoted short", u"H"_s + u"9"_s.repeated(199), 1, 199,
            u"Le nombre «\u00a0999999999999…\u00a0» est trop grand"_s);
        // Charges above 8 are refused in all three notations. In Fe9+ the lone digit is read as a
        // charge, so it is refused too.
        ligne("charge beyond eight", u"SO4^12-"_s, 4, 2,
            u"Une charge de 12 est trop grande\u00a0: un ion en porte 8 au plus"_s);
        ligne("superscript charge beyond eight", u"Fe⁺⁹"_s, 3, 1,
            u"Une charge de 9 est trop grande\u00a0: un ion en porte 8 au plus"_s);
        ligne("ion of nine charges", u"Fe9+"_s, 2, 1,
            u"Une charge de 9 est trop grande\u00a0: un ion en porte 8 au plus"_s);
        // Letters used as unknown counts are reported as such instead of as unknown symbols.
        ligne("unknown number of waters", u"Fe2O3·xH2O"_s, 6, 1,
            u"«\u00a0x\u00a0» est un nombre inconnu\u00a0: écrivez sa valeur pour calculer la masse molaire"_s);
        ligne("unknown count of a group", u"(C2H4)n"_s, 6, 1,
            u"«\u00a0n\u00a0» est un nombre inconnu\u00a0: écrivez sa valeur pour calculer la masse molaire"_s);
        ligne("fraction as a count", u"C½H"_s, 1, 1,
            u"Seul le coefficient d'un hydrate peut être une fraction\u00a0: CaSO4·½H2O"_s);
        const QString liaison = u"Un trait de liaison relie deux groupes d'atomes\u00a0: CH3-CH2-OH"_s;
        // Each row below uses the same message and puts the dash somewhere a bond cannot join two
        // groups.
        ligne("bond first", u"-CH3"_s, 0, 1, liaison);
        ligne("two bonds", u"CH3--CH3"_s, 4, 1, liaison);
        ligne("bond after a parenthesis", u"CH3(-CH3)"_s, 4, 1, liaison);
        ligne("bond before a parenthesis closes", u"(CH3-)2"_s, 4, 1, liaison);
        ligne("bond before a hydrate dot", u"CH3-·H2O"_s, 3, 1, liaison);
        ligne("bond before a count", u"CH3-2CH3"_s, 3, 1, liaison);
        // The emoji is a surrogate pair, so its span is 2 code units.
        ligne("character outside the basic plane", u"H2O😀"_s, 3, 2,
            u"«\u00a0😀\u00a0» n'a pas sa place dans une formule"_s);
        // U followed by a combining diaeresis is quoted and spanned as one character of length 2.
        ligne("combining accent quoted with its letter", u"U\u0308"_s, 0, 2,
            u"«\u00a0U\u0308\u00a0» n'a pas sa place dans une formule"_s);
        // The 13-unit symbol is quoted as its first eleven letters plus an ellipsis, never
        // splitting off the combining accent.
        ligne("long symbol cut between whole characters", u"Abcdefghijkl\u0301"_s, 0, 13,
            u"«\u00a0Abcdefghijk…\u00a0» n'est pas un symbole d'élément"_s);
        // 1000 × 1000 × 1001 = 1 001 000 000 passes the limit of one billion atoms, and the error
        // points at the count "1001" that crosses it.
        ligne("counts multiplied too far", u"((H1000)1000)1001"_s, 13, 4,
            u"Trop d'atomes\u00a0: plus de 1\u202f000\u202f000\u202f000"_s);
        // The ")2" pairs start at offset 51, so offset 110 is the 30th "2". Here 2^29 = 536 870
        // 912 is still under a billion, but 2^30 = 1 073 741 824 is over, which is why the error
        // lands on that digit.
        ligne("fifty deep, doubled each time", u"("_s.repeated(50) + u"H"_s + u")2"_s.repeated(50), 110, 1,
            u"Trop d'atomes\u00a0: plus de 1\u202f000\u202f000\u202f000"_s);
    }

    void errorsAreToldAtTheirPlace()
    {
        QFETCH(QString, texte);
        QFETCH(qsizetype, debut);
        QFETCH(qsizetype, longueur);
        QFETCH(QString, message);

        const Formule f = analyseFormule(texte, elements());
        // A failed parse must carry the error and leave no partial constituents behind.
        QVERIFY(!f.valide());
        QCOMPARE(f.erreur->message, message);
        QCOMPARE(f.erreur->debut, debut);
        QCOMPARE(f.erreur->longueur, longueur);
        QVERIFY(f.constituants.isEmpty());
    }

    // Read without recursion: a depth that would exhaust a call stack is read too.
    void anyDepthOfNestingIsRead()
    {
        // At 100 000 levels, both the opening and the closing parentheses are read.
        constexpr int profondeur = 100'000;
        const Formule f
            = analyseFormule(u"("_s.repeated(profondeur) + u"NaCl"_s + u")"_s.repeated(profondeur), elements());
        QVERIFY(f.valide());
        // The nesting multiplies nothing, so the mass is exactly Na plus Cl.
        QCOMPARE(f.masseMolaire, 22.990 + 35.45);
    }
};

QTEST_GUILESS_MAIN(TestFormule)
#include "tst_formule.moc"
