/*
 * Qt Test checks for the number-formatting helpers in ui. They cover half-to-even rounding, a
 * blank in place of the sign, decimal patterns with minimum and maximum digits, and shortest
 * decimal form. They also cover blank-framed printed numbers, grouping by three and the conversion
 * of points to pixels. Fixed French and United States English locales are passed in, so results
 * don't depend on the machine's locale.
 */
#include "Formats.h"
#include "Polices.h"

#include <QLocale>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestFormats : public QObject
{
    Q_OBJECT

    const QLocale francais { QLocale::French, QLocale::France };
    const QLocale anglais { QLocale::English, QLocale::UnitedStates };

private Q_SLOTS:
    void roundingGoesHalfToEven_data()
    {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<int>("attendu");
        // Exact halves go to the even neighbour (104.5 → 104, 241.5 → 242, −3.5 → −4); other
        // values round to the nearest (60.8 → 61, 2.4999 → 2).
        QTest::newRow("104.5") << 104.5 << 104;
        QTest::newRow("144.5") << 144.5 << 144;
        QTest::newRow("184.5") << 184.5 << 184;
        QTest::newRow("240.5") << 240.5 << 240;
        QTest::newRow("241.5") << 241.5 << 242;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("-3.5") << -3.5 << -4;
        QTest::newRow("2.4999") << 2.4999 << 2;
        QTest::newRow("60.8") << 60.8 << 61;
    }
    void roundingGoesHalfToEven()
    {
        QFETCH(double, valeur);
        QFETCH(int, attendu);
        QCOMPARE(ui::arrondi(valeur), attendu);
    }

    void numbersCarryABlankForTheSign()
    {
        // A non-negative number gets a leading blank as wide as a minus sign, so signed columns
        // line up.
        QCOMPARE(ui::nombreSigne(26), u" 26"_s);
        QCOMPARE(ui::nombreSigne(0), u" 0"_s);
        QCOMPARE(ui::nombreSigne(-3), u"-3"_s);
    }

    void massPatternKeepsOneOrTwoDecimals_data()
    {
        QTest::addColumn<float>("masse");
        QTest::addColumn<QString>("attendu");
        // At least one and at most two decimals: 1 gives "1,0" and 257 gives "257,0", while 419.58
        // keeps both its digits.
        QTest::newRow("1") << 1.f << u"1,0"_s;
        QTest::newRow("55.8") << 55.8f << u"55,8"_s;
        QTest::newRow("6.9") << 6.9f << u"6,9"_s;
        QTest::newRow("257") << 257.f << u"257,0"_s;
        QTest::newRow("419.58") << 419.58f << u"419,58"_s;
        QTest::newRow("1.005 rounds to two") << 12.345f << u"12,35"_s;
        QTest::newRow("0.5") << 0.5f << u"0,5"_s;
    }
    void massPatternKeepsOneOrTwoDecimals()
    {
        QFETCH(float, masse);
        QFETCH(QString, attendu);
        QCOMPARE(ui::nombreDecimales(masse, 1, 2, francais), attendu);
    }

    void radiusPatternKeepsThreeToSixDecimals_data()
    {
        QTest::addColumn<float>("rayon");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("0.032") << 0.032f << u"0,032"_s;
        // 0.12 is padded to three decimals, "0,120"; 0.1234567 is cut at the sixth and rounded,
        // "0,123457".
        QTest::newRow("0.12") << 0.12f << u"0,120"_s;
        QTest::newRow("0.267") << 0.267f << u"0,267"_s;
        QTest::newRow("0.1234567") << 0.1234567f << u"0,123457"_s;
        QTest::newRow("1.5") << 1.5f << u"1,500"_s;
    }
    void radiusPatternKeepsThreeToSixDecimals()
    {
        QFETCH(float, rayon);
        QFETCH(QString, attendu);
        QCOMPARE(ui::nombreDecimales(rayon, 3, 6, francais), attendu);
    }

    void theDecimalSeparatorIsTheLocales()
    {
        QCOMPARE(ui::nombreDecimales(55.8f, 1, 2, anglais), u"55.8"_s);
        QCOMPARE(ui::nombreGeneral(55.8f, anglais), u"55.8"_s);
        // The US English locale uses a point, while the surrounding blanks stay.
        QCOMPARE(ui::nombreImprime(99.76, anglais), u" 99.76 "_s);
    }

    void generalFormIsTheShortestDecimal_data()
    {
        QTest::addColumn<float>("valeur");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("55.8") << 55.8f << u"55,8"_s;
        // Unlike nombreDecimales, whole values get no decimals (1 → "1"), and 55.8f gives "55,8",
        // not its longer binary expansion.
        QTest::newRow("1") << 1.f << u"1"_s;
        QTest::newRow("6.9") << 6.9f << u"6,9"_s;
        QTest::newRow("101.1") << 101.1f << u"101,1"_s;
        QTest::newRow("257") << 257.f << u"257"_s;
    }
    void generalFormIsTheShortestDecimal()
    {
        QFETCH(float, valeur);
        QFETCH(QString, attendu);
        QCOMPARE(ui::nombreGeneral(valeur, francais), attendu);
    }

    void printedNumbersHaveBlanksAround_data()
    {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("16") << 16.0 << u" 16 "_s;
        QTest::newRow("99.76") << 99.76 << u" 99,76 "_s;
        QTest::newRow("0.038") << 0.038 << u" 0,038 "_s;
        // Trailing zeros are dropped (0.2 → "0,2"); for a negative value the minus replaces the
        // leading blank and the trailing blank stays.
        QTest::newRow("0.20") << 0.2 << u" 0,2 "_s;
        QTest::newRow("100") << 100.0 << u" 100 "_s;
        QTest::newRow("negative") << -1.5 << u"-1,5 "_s;
    }
    void printedNumbersHaveBlanksAround()
    {
        QFETCH(double, valeur);
        QFETCH(QString, attendu);
        QCOMPARE(ui::nombreImprime(valeur, francais), attendu);
    }

    void temperaturesAreGroupedByThree_data()
    {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<QString>("attendu");
        // Groups of three are separated by a no-break space, U+00A0, and values are rounded to
        // whole numbers: −252.7 → "−253", 419.58 → "420", 0.4 → "0".
        QTest::newRow("1538") << 1538.0 << u"1\u00A0538"_s;
        QTest::newRow("3727") << 3727.0 << u"3\u00A0727"_s;
        QTest::newRow("20") << 20.0 << u"20"_s;
        QTest::newRow("-259.2") << -259.2 << u"-259"_s;
        QTest::newRow("-252.7") << -252.7 << u"-253"_s;
        QTest::newRow("419.58") << 419.58 << u"420"_s;
        QTest::newRow("97.5") << 97.5 << u"98"_s;
        QTest::newRow("-7.2") << -7.2 << u"-7"_s;
        QTest::newRow("1234567") << 1234567.0 << u"1\u00A0234\u00A0567"_s;
        QTest::newRow("0.4") << 0.4 << u"0"_s;
    }
    void temperaturesAreGroupedByThree()
    {
        QFETCH(double, valeur);
        QFETCH(QString, attendu);
        // nombreGroupe takes no locale, so its separator is the same whatever the system's locale.
        QCOMPARE(ui::nombreGroupe(valeur), attendu);
    }

    void pointsBecomePixelsAtNinetySixDotsPerInch_data()
    {
        QTest::addColumn<qreal>("points");
        QTest::addColumn<int>("pixels");
        // pixels = round(points × 96 / 72): 7 → 9.33 → 9, 8 → 10.67 → 11, 20.25 → 27.
        QTest::newRow("6") << 6.0 << 8;
        QTest::newRow("7") << 7.0 << 9;
        QTest::newRow("8") << 8.0 << 11;
        QTest::newRow("8.25") << 8.25 << 11;
        QTest::newRow("9.75") << 9.75 << 13;
        QTest::newRow("10") << 10.0 << 13;
        QTest::newRow("12") << 12.0 << 16;
        QTest::newRow("20.25") << 20.25 << 27;
        QTest::newRow("36") << 36.0 << 48;
    }
    void pointsBecomePixelsAtNinetySixDotsPerInch()
    {
        QFETCH(qreal, points);
        QFETCH(int, pixels);
        QCOMPARE(ui::pixelsDePoints(points), pixels);
        // The font built for a point size must carry exactly the same pixel size as pixelsDePoints
        // gives.
        QCOMPARE(ui::police(ui::Face::Arial, points).pixelSize(), pixels);
    }
};

QTEST_APPLESS_MAIN(TestFormats)
#include "tst_formats.moc"
