/*
 * Opens one TableauOuvert in initTestCase and shares it across every test. cleanup hides the
 * calculators and puts the session back in etatPhysique mode. Hidden calculators stay children of
 * the table, and Qt runs the slots in declaration order. So the test that expects no calculator
 * must run before any test that opens one. Controls are found by object name through controle. Alt
 * letters go to the activated window's handle, and the context menu is opened by sending it an
 * event.
 */
#include "CalculMasse.h"
#include "Disposition.h"
#include "Schemas.h"
#include "TableauOuvert.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

// The two classroom tools of the free band: the molar-mass calculator and the
// states at a temperature, by their buttons, their Alt letters and the
// table's right-click menu.
class TestOutils : public QObject
{
    Q_OBJECT

    TableauOuvert fenetre;
    // fenetre is declared first, so its session exists when this reference is bound.
    Session &session = fenetre.session;
    template<typename T> T *controle(const char *nom) { return fenetre.controle<T>(nom); }
    // findChildren also finds hidden calculators, so one that was opened once is still counted.
    QList<CalculMasse *> calculatrices() { return fenetre.tableau->findChildren<CalculMasse *>(); }
    void fermeCalculatrices()
    {
        // Hides rather than deletes, so later tests can check that the first calculator is reused.
        for (CalculMasse *c : calculatrices())
            c->hide();
    }
    // Sends a mouse context-menu event at (5, 300) of the table and lets the menu pop up. Yields
    // the active popup, or null if none opened.
    QMenu *menuDuFond()
    {
        const QPoint ou(5, 300);
        QContextMenuEvent clic(QContextMenuEvent::Mouse, ou, fenetre.tableau->mapToGlobal(ou));
        QApplication::sendEvent(fenetre.tableau, &clic);
        QApplication::processEvents();
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
    // Activates the table and waits, so the Alt shortcut goes through the window.
    void appuie(Qt::Key lettre)
    {
        fenetre.tableau->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre.tableau));
        QTest::keyClick(fenetre.tableau->windowHandle(), lettre, Qt::AltModifier);
    }

private Q_SLOTS:
    void initTestCase() { fenetre.ouvre(); }
    void cleanup()
    {
        fermeCalculatrices();
        session.setMode(ui::Mode::etatPhysique);
    }

    void theButtonsStandInTheFreeBand()
    {
        auto *masse = controle<QToolButton>("boutonMasseMolaire");
        auto *temperature = controle<QToolButton>("boutonTemperature");
        QCOMPARE(masse->geometry(), disposition::masseMolaire);
        QCOMPARE(temperature->geometry(), disposition::temperature);
        QCOMPARE(masse->text(), u"Masse m&olaire"_s);
        QCOMPARE(temperature->text(), u"&Température"_s);
        QVERIFY(masse->isVisible() && temperature->isVisible());

        // The keyboard crosses the band left to right.
        fenetre.tableau->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre.tableau));
        auto *exercices = controle<QToolButton>("boutonExercices");
        exercices->setFocus(Qt::TabFocusReason);
        // From the exercises button, Tab reaches the mass button, then the temperature button.
        QTest::keyClick(exercices, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), masse);
        QTest::keyClick(masse, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), temperature);
    }

    // One calculator however often it is asked for, made at the first request.
    void theCalculatorOpensOnceByMouseAndByAltO()
    {
        // Expects no calculator yet, so this test must run before any other that opens one.
        QVERIFY(calculatrices().isEmpty());
        QTest::mouseClick(controle<QToolButton>("boutonMasseMolaire"), Qt::LeftButton);
        QCOMPARE(calculatrices().size(), 1);
        QVERIFY(calculatrices().first()->isVisible());
        fermeCalculatrices();
        appuie(Qt::Key_O);
        QTRY_VERIFY(calculatrices().first()->isVisible());
        QCOMPARE(calculatrices().size(), 1);
    }

    void altTEntersAndLeavesTheTemperatures()
    {
        // The first Alt+T enters the view at 25 and gives the slider the focus; the second returns
        // to etatPhysique.
        appuie(Qt::Key_T);
        QTRY_COMPARE(session.vue(), ui::Vue::aTemperature(25));
        QTRY_VERIFY(controle<QSlider>("curseurTemperature")->hasFocus());
        appuie(Qt::Key_T);
        QTRY_COMPARE(session.vue(), ui::Vue(ui::Mode::etatPhysique));
    }

    void theRightClickMenuOffersBothTools()
    {
        QMenu *menu = menuDuFond();
        QVERIFY(menu);
        QAction *masse = nullptr;
        QAction *temperature = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == u"Masse m&olaire"_s)
                masse = action;
            if (action->text() == u"&Température"_s)
                temperature = action;
        }
        QVERIFY(masse && temperature);
        // The menu is closed before its actions are triggered directly.
        menu->close();
        masse->trigger();
        QCOMPARE(calculatrices().size(), 1);
        QVERIFY(calculatrices().first()->isVisible());
        temperature->trigger();
        QCOMPARE(session.vue(), ui::Vue::aTemperature(25));
    }

    // A row of the calculator opens that element's card, through the session
    // as a click on the table does.
    void aCalculatorRowOpensTheCardThroughTheSession()
    {
        QTest::mouseClick(controle<QToolButton>("boutonMasseMolaire"), Qt::LeftButton);
        CalculMasse *calcul = calculatrices().first();
        QVERIFY(QTest::qWaitForWindowExposed(calcul));
        auto *champ = calcul->findChild<QLineEdit *>(u"champFormule"_s);
        champ->clear();
        QTest::keyClicks(champ, u"NaCl"_s);
        auto *lignes = calcul->findChild<QTableWidget *>(u"tableConstituants"_s);
        QSignalSpy demandes(&session, &Session::carteDemandee);
        int carteDe = 0;
        // Runs while the modal card is open: it reads which element the session holds, then closes
        // the card.
        QTimer::singleShot(0, [this, &carteDe] {
            if (QWidget *carte = QApplication::activeModalWidget()) {
                carteDe = session.numero();
                carte->close();
            }
        });
        // Clicks column 1 of the first row. For NaCl, both the signal and the session must name
        // element 11.
        const QRect cellule = lignes->visualItemRect(lignes->item(0, 1));
        QTest::mouseClick(lignes->viewport(), Qt::LeftButton, {}, cellule.center());
        QCOMPARE(demandes.size(), 1);
        QCOMPARE(demandes.first().at(0).toInt(), 11);
        QCOMPARE(carteDe, 11);
    }
};

QTEST_MAIN(TestOutils)
#include "tst_outils.moc"
