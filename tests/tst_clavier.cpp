/*
 * Tests keyboard navigation of the element table: the function voisinClavier, which maps an atomic
 * number and a key to the number of the box reached, and the Tableau window that uses it. A
 * data-driven test checks single moves, including jumps over empty columns and the links to the
 * two lower rows. A breadth-first walk checks that all numbers from 1 to 103 are joined by arrow
 * moves in both directions. The widget tests drive a shown Tableau with simulated keys and clicks,
 * then check which box holds the focus (boxes are named "P" plus their number), what the labels
 * show, and that a modal card opens for the right element and gives the focus back when it closes.
 */
#include "Clavier.h"
#include "Session.h"
#include "Tableau.h"

#include <QApplication>
#include <QLabel>
#include <QQueue>
#include <QSet>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

class TestClavier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a start number, a key stored as int, and the expected number; rows whose
    // start equals their end check that a move with no box in that direction, or a key that is not
    // an arrow, leaves the number unchanged.
    void arrowsFollowTheBoxesOnScreen_data()
    {
        QTest::addColumn<int>("depart");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("arrivee");
        QTest::newRow("hydrogen to helium over the gap") << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("helium back to hydrogen") << 2 << int(Qt::Key_Left) << 1;
        QTest::newRow("beryllium to boron") << 4 << int(Qt::Key_Right) << 5;
        QTest::newRow("nothing right of helium") << 2 << int(Qt::Key_Right) << 2;
        QTest::newRow("nothing left of lithium") << 3 << int(Qt::Key_Left) << 3;
        QTest::newRow("hydrogen down to lithium") << 1 << int(Qt::Key_Down) << 3;
        QTest::newRow("nothing above boron") << 5 << int(Qt::Key_Up) << 5;
        // These rows check the vertical links between the main rows and the two lower rows: 58
        // goes up to 73 and 73 back down to 58, while 57 and 58 go down to 89 and 90.
        QTest::newRow("lanthanum down to actinium") << 57 << int(Qt::Key_Down) << 89;
        QTest::newRow("cerium up to tantalum") << 58 << int(Qt::Key_Up) << 73;
        QTest::newRow("tantalum down to cerium") << 73 << int(Qt::Key_Down) << 58;
        QTest::newRow("cerium down to thorium") << 58 << int(Qt::Key_Down) << 90;
        QTest::newRow("lutetium right stays") << 71 << int(Qt::Key_Right) << 71;
        QTest::newRow("nothing below lawrencium") << 103 << int(Qt::Key_Down) << 103;
        QTest::newRow("another key stays") << 26 << int(Qt::Key_Home) << 26;
    }
    void arrowsFollowTheBoxesOnScreen()
    {
        QFETCH(int, depart);
        QFETCH(int, touche);
        QFETCH(int, arrivee);
        // The key travels through the data table as an int, so it is cast back to Qt::Key before
        // the call.
        QCOMPARE(voisinClavier(depart, Qt::Key(touche)), arrivee);
    }

    void everyBoxCanBeReachedFromHydrogenAndBack()
    {
        const Qt::Key fleches[] = { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down };
        // Breadth-first search over the graph whose edges are single arrow moves; with inverse set
        // it follows the edges backwards, so it counts the numbers that can reach depart rather
        // than those depart reaches.
        auto atteints = [&](int depart, bool inverse) {
            QSet<int> vus { depart };
            QQueue<int> file { { depart } };
            while (!file.isEmpty()) {
                const int z = file.dequeue();
                for (int autre = 1; autre <= 103; ++autre)
                    for (Qt::Key f : fleches) {
                        // For each dequeued z, every candidate from 1 to 103 is tried with every
                        // arrow: forward means z moves to autre, inverse means autre moves to z.
                        const bool arete = inverse ? voisinClavier(autre, f) == z : voisinClavier(z, f) == autre;
                        if (arete && !vus.contains(autre)) {
                            vus.insert(autre);
                            file.enqueue(autre);
                        }
                    }
            }
            return vus.size();
        };
        // Both counts being 103 means that any box can reach any other through hydrogen.
        QCOMPARE(atteints(1, false), 103);
        QCOMPARE(atteints(1, true), 103);
        // Numbers outside 1 to 103 come back unchanged, as shown here for 0 and 200.
        QCOMPARE(voisinClavier(0, Qt::Key_Right), 0);
        QCOMPARE(voisinClavier(200, Qt::Key_Left), 200);
    }

    void thePupilWalksTheTableWithTheKeys()
    {
        Session session;
        Tableau tableau { session };
        tableau.show();
        QVERIFY(QTest::qWaitForWindowActive(&tableau));
        auto *cadre = tableau.findChild<QWidget *>(u"cadreFocus"_s);
        auto *symbole = tableau.findChild<QLabel *>(u"symboleCle"_s);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"P1"_s);
        // The pointer alone shows no focus frame, and the start screen is unchanged.
        QTest::mouseMove(tableau.findChild<QWidget *>(u"P26"_s), QPoint(10, 10));
        QVERIFY(!cadre->isVisible());
        QCOMPARE(symbole->text(), u"Fe"_s);

        // Right from P1 moves the focus to P2, shows He, and makes the frame visible around the
        // focused box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"P2"_s);
        QCOMPARE(symbole->text(), u"He"_s);
        QVERIFY(cadre->isVisible());
        QVERIFY(cadre->geometry().contains(tableau.findChild<QWidget *>(u"P2"_s)->geometry()));
        // Down from helium, number 2, lands on 10, whose name label reads néon.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"P10"_s);
        QCOMPARE(tableau.findChild<QLabel *>(u"nomCle"_s)->text(), u"néon"_s);

        // Tab leaves the table; Shift+Tab comes back to the box last focused.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget()->objectName() != u"P10"_s);
        // No widget whose name starts with P holds the focus, so Tab left the boxes entirely.
        QVERIFY(!QApplication::focusWidget()->objectName().startsWith(u'P'));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"P10"_s);

        // Enter opens the focused element's card, as a click does, and the
        // focus comes back to the box when the card closes.
        QWidget *neon = QApplication::focusWidget();
        // Return and Space are each tried on the same box, and each must open the card for element
        // 10.
        for (Qt::Key ouvre : { Qt::Key_Return, Qt::Key_Space }) {
            int carteDe = 0;
            // The zero-delay timer is queued before the key; when it fires it looks for an active
            // modal widget, records session.numero() at that moment and closes the card. If no
            // modal is found, carteDe stays 0 and the check below fails.
            QTimer::singleShot(0, [&session, &carteDe] {
                if (QWidget *carte = QApplication::activeModalWidget()) {
                    carteDe = session.numero();
                    carte->close();
                }
            });
            QTest::keyClick(neon, ouvre);
            QCOMPARE(carteDe, 10);
            // The window is reactivated after the card closes, and QTRY_COMPARE polls because the
            // focus comes back through later events.
            tableau.activateWindow();
            QTRY_COMPARE(QApplication::focusWidget(), neon);
        }
    }

    // A click on P26 opens its card even while the focus is on the tool row; after the card closes
    // the focus sits on P26, so Right goes on to P27.
    void afterACardOpenedByAClickTheKeysGoOnFromItsBox()
    {
        Session session;
        Tableau tableau { session };
        tableau.show();
        QVERIFY(QTest::qWaitForWindowActive(&tableau));
        // The focus on the tool row, as after a Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!QApplication::focusWidget()->objectName().startsWith(u'P'));

        QWidget *fer = tableau.findChild<QWidget *>(u"P26"_s);
        int carteDe = 0;
        QTimer::singleShot(0, [&session, &carteDe] {
            if (QWidget *carte = QApplication::activeModalWidget()) {
                carteDe = session.numero();
                carte->close();
            }
        });
        QTest::mouseClick(fer, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(carteDe, 26);
        tableau.activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), fer);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"P27"_s);
    }
};

QTEST_MAIN(TestClavier)
#include "tst_clavier.moc"
