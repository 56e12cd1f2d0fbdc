/*
 * Tests the temperature mode of the element table. One `TableauOuvert` window, opened once in
 * `initTestCase`, serves every test. Its `session` sets modes directly, either to prepare a state
 * or to put it back. Lower-level checks draw single boxes or cards on a `ui::Surface` and read
 * individual pixels. They also clamp temperatures and parse typed text. Widget tests drive the
 * band's button, slider, field and reset by mouse and keys, then compare titles, box colours,
 * legend pixels, focus order and accessible texts.
 */
#include "CadreCarte.h"
#include "CaseElement.h"
#include "Disposition.h"
#include "FicheElement.h"
#include "ImageCase.h"
#include "Impression.h"
#include "Pixels.h"
#include "ReglageTemperature.h"
#include "Schemas.h"
#include "Surface.h"
#include "TableauOuvert.h"
#include "Teintes.h"
#include "VueRetenue.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>
#include <QTest>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;
using enum ui::Mode;
namespace teintes = ui::teintes;

namespace {

// Maps one letter of an `etats` string to the expected background tint; every letter other than S,
// L and G, including '?', gives the unknown tint.
QColor couleurDeLettre(char etat)
{
    switch (etat) {
    case 'S':
        return teintes::solide;
    case 'L':
        return teintes::liquide;
    case 'G':
        return teintes::gaz;
    default:
        return teintes::inconnue;
    }
}

} // namespace

class TestTemperature : public QObject
{
    Q_OBJECT

    TableauOuvert fenetre;
    // Tests switch modes through this reference to set up a state without clicking, and most
    // restore `modeEtatPhysique` before returning so the next test starts from it.
    Session &session = fenetre.session;
    template<typename T> T *controle(const char *nom) { return fenetre.controle<T>(nom); }
    // Finds a box widget by the name "P" plus its atomic number, e.g. z = 35 looks up "P35", and
    // converts its current pixmap to an image.
    QImage imageDeLaCase(int z)
    {
        return controle<CaseElement>(qPrintable(u"P"_s + QString::number(z)))->image().toImage();
    }
    // What the table and its legend show, without the buttons and their focus.
    QImage vueDuTableau() { return fenetre.tableau->grab(QRect(0, 88, 801, 454)).toImage(); }

private Q_SLOTS:
    // QTest runs the private slots in declaration order after this, so the window opened here is
    // shared and its mode carries over between tests.
    void initTestCase() { fenetre.ouvre(); }

    // Each element's states at -200, 0, 25, 100, 1 000 and 3 000 °C, and the
    // points where one of its values is missing or it sublimes.
    void boxesTakeTheStateAtTheTemperature_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("celsius");
        QTest::addColumn<QColor>("fond");
        // The six temperatures line up with the six letters of each `etats` string, so their order
        // must stay the same.
        const int temperatures[] = { -200, 0, 25, 100, 1000, 3000 };
        const struct {
            const char *nom;
            int z;
            const char *etats; // S solid, L liquid, G gas, ? unknown, one per temperature
        } elements[] = {
            { "H", 1, "GGGGGG" },
            { "Hg", 80, "SLLLGG" },
            { "Br", 35, "SLLGGG" },
            { "Ga", 31, "SSSLLG" },
            { "Fe", 26, "SSSSSG" },
            { "W", 74, "SSSSSS" },
            { "Fm, no values", 100, "??????" },
        };
        // Each element yields six rows; e.g. Hg with "SLLLGG" at index 3 gives "Hg at 100"
        // expecting `teintes::liquide`.
        for (const auto &e : elements)
            for (int i = 0; i < 6; ++i)
                QTest::addRow("%s at %d", e.nom, temperatures[i])
                    << e.z << temperatures[i] << couleurDeLettre(e.etats[i]);
        // Boundary rows follow, at temperatures where one value of an element is missing, where it
        // sublimes, or at its point itself.
        QTest::newRow("H solid at absolute zero") << 1 << -273 << teintes::solide;
        QTest::newRow("He, boiling point only, unknown below it") << 2 << -273 << teintes::inconnue;
        QTest::newRow("He gas above its boiling point") << 2 << -260 << teintes::gaz;
        QTest::newRow("Po, melting point only, unknown above it") << 84 << 1000 << teintes::inconnue;
        QTest::newRow("Po solid below its melting point") << 84 << 100 << teintes::solide;
        QTest::newRow("C sublimes: gas past its one point") << 6 << 4000 << teintes::gaz;
        QTest::newRow("As sublimes without a boiling point") << 33 << 700 << teintes::gaz;
        // The row expects liquid at -38, the point its name calls the melting point, so a box
        // exactly at that point draws the liquid state.
        QTest::newRow("Hg melts at its melting point") << 80 << -38 << teintes::liquide;
    }
    void boxesTakeTheStateAtTheTemperature()
    {
        QFETCH(int, z);
        QFETCH(int, celsius);
        QFETCH(QColor, fond);
        // The box is drawn off-screen at the layout's box size, so this test does not depend on
        // the window or the session's mode.
        ui::Surface canevas(disposition::tailleCase);
        ui::dessineCase(canevas, z, ui::modeTemperature(celsius));
        // Both sampled pixels, one inside and one on the left edge, must carry the background
        // colour.
        QCOMPARE(pixel(canevas.image(), 40, 48), rgb(fond));
        QCOMPARE(pixel(canevas.image(), 0, 30), rgb(fond));
    }

    void temperaturesOutsideTheRangeAreBroughtWithinIt()
    {
        // `modeTemperature` clamps its argument, so -500 and 9000 read back as the minimum and
        // maximum temperatures.
        QCOMPARE(ui::temperatureDuMode(ui::modeTemperature(-500)), ui::temperatureMinimale);
        QCOMPARE(ui::temperatureDuMode(ui::modeTemperature(9000)), ui::temperatureMaximale);
        // No ordinary mode, from `premierMode` to `dernierMode`, may be read as a temperature.
        for (int mode = ui::premierMode; mode <= ui::dernierMode; ++mode)
            QVERIFY(!ui::temperatureDuMode(mode));
    }

    void typedTemperaturesAreRead_data()
    {
        QTest::addColumn<QString>("texte");
        // `lisTemperature` returns an optional; the test turns a refusal into -9999 with
        // `value_or`, so no accepted text may read as -9999.
        QTest::addColumn<int>("celsius"); // -9999 for refused
        QTest::newRow("plain") << u"1000"_s << 1000;
        // The text as the field shows it, with a no-break space as the thousands separator and a "
        // °C" suffix, must read back.
        QTest::newRow("as shown") << u"1\u00A0000 °C"_s << 1000;
        QTest::newRow("hyphen minus") << u"-200"_s << -200;
        // U+2212, the typographic minus sign, is accepted like the hyphen.
        QTest::newRow("minus sign") << u"\u2212200 °C"_s << -200;
        QTest::newRow("empty") << QString() << -9999;
        QTest::newRow("a lone minus") << u"-"_s << -9999;
        QTest::newRow("letters") << u"chaud"_s << -9999;
        QTest::newRow("minus inside") << u"2-3"_s << -9999;
    }
    void typedTemperaturesAreRead()
    {
        QFETCH(QString, texte);
        QFETCH(int, celsius);
        QCOMPARE(lisTemperature(texte).value_or(-9999), celsius);
    }

    // The card's frame and the printed page follow the temperature shown.
    void theCardFrameAndThePrintFollowTheTemperature()
    {
        ui::Surface carte(QSize(730, 477));
        // At 3000 °C, iron (26) is gas, so the pixel on the card's left edge takes the gas frame
        // line colour; element 100, with no values, takes `aucune`.
        qecol(carte, 26, ui::modeTemperature(3000));
        QCOMPARE(pixel(carte.image(), 0, 240), rgb(cadre::couleurLigne(cadre::gaz, 0)));
        qecol(carte, 100, ui::modeTemperature(3000));
        QCOMPARE(pixel(carte.image(), 0, 240), rgb(cadre::couleurLigne(cadre::aucune, 0)));

        // The printed page reads the session's current mode, so the mode is set before drawing.
        session.setMode(ui::modeTemperature(3000));
        const QSize page(1123, 794);
        QImage image(page, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter peintre(&image);
        dessinePageTableau(peintre, page, 1.0, 1.0, fenetre.tableau->pageImprimee());
        peintre.end();
        // The 801×542 table is centred on the page: ((1123-801)/2, (794-542)/2) = (161, 126).
        const QPoint decalage((page.width() - 801) / 2, (page.height() - 542) / 2);
        // One pixel in from the bottom-right corner of iron's box frame, which at 3000 °C must be
        // the gas tint.
        const QPoint fer = decalage + disposition::cadreCase(26).bottomRight() - QPoint(1, 1);
        QCOMPARE(pixel(image, fer.x(), fer.y()), rgb(teintes::gaz));
        // The same legend offset (10, 53) is checked on the screen legend below as the unknown
        // swatch.
        const QPoint inconnue = decalage + disposition::legende.topLeft() + QPoint(10, 53);
        QCOMPARE(pixel(image, inconnue.x(), inconnue.y()), rgb(teintes::inconnue));
        session.setMode(modeEtatPhysique);
    }

    // From the band's button to the slider, by keys and by the field, then
    // back: the table, its legend and its title follow each step, and the
    // reset draws the physical states exactly as they were.
    void theSliderRecoloursTheTableAndTheResetRestoresIt()
    {
        // The button comes back to the temperature last shown: room temperature here.
        session.setMode(ui::modeTemperature(25));
        // Leaving after 25 °C makes 25 the temperature the button comes back to; the snapshot
        // below is taken in the physical-state mode.
        session.setMode(modeEtatPhysique);
        const QImage avant = vueDuTableau();
        auto *reglage = controle<ReglageTemperature>("reglageTemperature");
        auto *curseur = controle<QSlider>("curseurTemperature");
        auto *titre = controle<QLabel>("noteConditionsNormales");
        // The slider band is hidden outside the temperature modes.
        QVERIFY(!reglage->isVisible());

        QTest::mouseClick(controle<QToolButton>("boutonTemperature"), Qt::LeftButton);
        QCOMPARE(session.mode(), ui::modeTemperature(25));
        QVERIFY(reglage->isVisible());
        QVERIFY(curseur->hasFocus());
        // The physical-state button stays checked while a temperature is shown.
        QVERIFY(controle<QToolButton>("boutonEtatPhysique")->isChecked());
        QCOMPARE(titre->text(), u" À 25 °C"_s);

        // Right moves one degree (25→26); PageUp adds 100 (26→126), where bromine is gas.
        QTest::keyClick(curseur, Qt::Key_Right);
        QCOMPARE(session.mode(), ui::modeTemperature(26));
        QTest::keyClick(curseur, Qt::Key_PageUp);
        QCOMPARE(session.mode(), ui::modeTemperature(126));
        QCOMPARE(pixel(imageDeLaCase(35), 40, 48), rgb(teintes::gaz)); // bromine boiled
        // PageDown and Left undo both steps: 126→26→25, and bromine is liquid again.
        QTest::keyClick(curseur, Qt::Key_PageDown);
        QTest::keyClick(curseur, Qt::Key_Left);
        QCOMPARE(session.mode(), ui::modeTemperature(25));
        QCOMPARE(pixel(imageDeLaCase(35), 40, 48), rgb(teintes::liquide));

        auto *champ = controle<QLineEdit>("champTemperature");
        // Selecting the whole text first makes the typed digits replace the shown "25 °C".
        champ->selectAll();
        QTest::keyClicks(champ, u"1000"_s);
        QCOMPARE(session.mode(), ui::modeTemperature(1000));
        // Typing in the field also moves the slider.
        QCOMPARE(curseur->value(), 1000);
        QCOMPARE(titre->text(), u" À 1\u00A0000 °C"_s);
        // At 1000 °C, mercury (80) is gas, as in the data rows.
        QCOMPARE(pixel(imageDeLaCase(80), 40, 48), rgb(teintes::gaz));
        QCOMPARE(pixel(controle<ui::VueRetenue>("legende")->surface().image(), 10, 53), rgb(teintes::inconnue));

        QTest::mouseClick(controle<QToolButton>("retourTemperature"), Qt::LeftButton);
        QCOMPARE(session.mode(), int(modeEtatPhysique));
        QVERIFY(!reglage->isVisible());
        QCOMPARE(titre->text(), u" Dans les CNTP"_s);
        // The reset must give a pixel-for-pixel identical table view to the snapshot taken before.
        QCOMPARE(vueDuTableau(), avant);

        // The button comes back to the temperature last chosen.
        QTest::mouseClick(controle<QToolButton>("boutonTemperature"), Qt::LeftButton);
        // From the physical-state mode, the button returns to the last temperature chosen (1000);
        // a second click goes back to the physical states.
        QCOMPARE(session.mode(), ui::modeTemperature(1000));
        QTest::mouseClick(controle<QToolButton>("boutonTemperature"), Qt::LeftButton);
        QCOMPARE(session.mode(), int(modeEtatPhysique));
    }

    // Another mode's button leaves the temperature, and the slider with it.
    void anotherModeHidesTheSlider()
    {
        // The temperature is set directly, so the band is showing before another mode's button is
        // clicked.
        session.setMode(ui::modeTemperature(500));
        QTest::mouseClick(controle<QToolButton>("boutonMetaux"), Qt::LeftButton);
        QCOMPARE(session.mode(), int(modeMetaux));
        QVERIFY(!controle<ReglageTemperature>("reglageTemperature")->isVisible());
        QVERIFY(!controle<QToolButton>("boutonEtatPhysique")->isChecked());
        session.setMode(modeEtatPhysique);
    }

    // The slider, its field and its reset button come after the Mendeleev
    // link in the keyboard's order, where the window shows them.
    void tabCrossesTheSliderItsFieldAndItsReset()
    {
        // The click shows the band, so its widgets accept focus.
        QTest::mouseClick(controle<QToolButton>("boutonTemperature"), Qt::LeftButton);
        QWidget *lien = controle<QWidget>("lienMendeleiev");
        const QList<QWidget *> attendus { controle<QSlider>("curseurTemperature"),
            controle<QLineEdit>("champTemperature"), controle<QToolButton>("retourTemperature") };
        QList<QWidget *> suivants;
        // Walks the focus chain from the link and keeps only widgets that take Tab focus, until
        // three are collected; they must be exactly the slider, the field and the reset, in that
        // order.
        for (QWidget *w = lien->nextInFocusChain(); suivants.size() < attendus.size(); w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus)
                suivants.append(w);
        }
        QCOMPARE(suivants, attendus);
        session.setMode(modeEtatPhysique);
    }

    // What a screen reader reads of the slider as it moves. (The events that
    // tell it are sent only to a platform's accessibility bridge, which the
    // headless platform lacks.)
    void aScreenReaderReadsTheTemperature()
    {
        // From 0 °C, PageUp brings the slider to 100 °C, which both the accessible name and the
        // value must report.
        session.setMode(ui::modeTemperature(0));
        auto *curseur = controle<QSlider>("curseurTemperature");
        QTest::keyClick(curseur, Qt::Key_PageUp);
        QAccessibleInterface *lu = QAccessible::queryAccessibleInterface(curseur);
        QCOMPARE(lu->text(QAccessible::Name), u"Température : 100 °C"_s);
        QCOMPARE(lu->valueInterface()->currentValue().toInt(), 100);
        // The field's accessible value carries the " °C" unit, with no "Température" prefix.
        QCOMPARE(
            QAccessible::queryAccessibleInterface(controle<QLineEdit>("champTemperature"))->text(QAccessible::Value),
            u"100 °C"_s);
        session.setMode(modeEtatPhysique);
    }
};

// `QTEST_MAIN` builds the application and runs the slots in order.
QTEST_MAIN(TestTemperature)
#include "tst_temperature.moc"
