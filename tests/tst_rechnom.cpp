/*
 * Exercises the name-search window Rechnom through Qt Test: each test builds it over a fresh
 * Session, finds its list and buttons by object name, and drives them with simulated keys and
 * mouse clicks as a pupil would. A choice must reach the rest of the program only through
 * Session::carteDemandee, carrying Z, with Session::numero already set and the window hidden
 * afterwards. Escape, Annuler or an empty selection must emit nothing. The remaining tests pin
 * down the sort order of the 103 names, the type-ahead search, the fixed geometry, the colours and
 * the tab order.
 */
#include "ListeNoms.h"
#include "Rechnom.h"
#include "Session.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// Returns null when no child carries this object name, so renaming the list inside Rechnom breaks
// every test that goes through this helper.
ListeNoms *liste(Rechnom &r)
{
    return r.findChild<ListeNoms *>(u"listeNoms"_s);
}

QPushButton *bouton(Rechnom &r, const QString &nom)
{
    return r.findChild<QPushButton *>(nom);
}

// Reads the item texts row by row, so the result is the order the pupil sees, which is what the
// sorting tests compare.
QStringList noms(const ListeNoms *l)
{
    QStringList texte;
    for (int i = 0; i < l->count(); ++i)
        texte.append(l->item(i)->text());
    return texte;
}

// Clicks the name as the pupil does, scrolling it into view first.
void cliqueNom(ListeNoms *l, const QString &nom, bool double_ = false)
{
    // Exactly one exact match is required; a failing QVERIFY here records the failure but returns
    // only from this helper.
    const QList<QListWidgetItem *> trouves = l->findItems(nom, Qt::MatchExactly);
    QVERIFY(trouves.size() == 1);
    // Without scrolling, a name below the visible rows, such as one near the end of 103 names,
    // would have a rectangle outside the viewport and the click would land outside it.
    l->scrollToItem(trouves.front());
    const QPoint centre = l->visualItemRect(trouves.front()).center();
    // Mouse events go to the viewport, which is the widget an item view receives them on.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centre);
    // A real double click is a click and then the double-click event.
    if (double_)
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, centre);
}

// Letters typed after the keyboard interval begin a new search.
void attendFinDeSaisie()
{
    // The extra 50 ms keeps the wait beyond the interval even when timers fire late.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
}

} // namespace

class TestRechnom : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void namesAreSortedAsInAFrenchDictionary()
    {
        Session session;
        Rechnom r(session, nullptr);
        const QStringList liste = noms(::liste(r));
        QCOMPARE(liste.size(), 103);
        QCOMPARE(liste.mid(0, 3), (QStringList { u"actinium"_s, u"aluminium"_s, u"américium"_s }));
        QCOMPARE(liste.back(), u"zirconium"_s);
        // Accented letters sort with their base letter, not after "z".
        const QStringList suites[] = {
            { u"einsteinium"_s, u"erbium"_s, u"étain"_s, u"europium"_s },
            { u"néodyme"_s, u"néon"_s, u"neptunium"_s, u"nickel"_s },
            { u"carbone"_s, u"cérium"_s, u"césium"_s, u"chlore"_s },
        };
        // Each run must be contiguous from its first name; the runs mix accented and plain first
        // letters, so étain has to fall between erbium and europium.
        for (const QStringList &suite : suites) {
            const auto debut = liste.indexOf(suite.front());
            QCOMPARE(liste.mid(debut, suite.size()), suite);
        }
        // Nothing is selected on opening, which the typing test relies on for its first letter.
        QVERIFY(::liste(r)->selectedItems().isEmpty());
    }

    void sortingIgnoresCase()
    {
        // Both case and accents are ignored: argent precedes Azote, and Étain falls between erbium
        // and europium.
        QCOMPARE(ordreAlphabetique({ u"Zinc"_s, u"argent"_s, u"Étain"_s, u"europium"_s, u"erbium"_s, u"Azote"_s }),
            (QStringList { u"argent"_s, u"Azote"_s, u"erbium"_s, u"Étain"_s, u"europium"_s, u"Zinc"_s }));
    }

    void typingLettersMovesTheSelectionAccentsAside()
    {
        Session session;
        Rechnom r(session, nullptr);
        ListeNoms *l = liste(r);
        // value(0) yields null when nothing is selected, giving an empty string rather than
        // reading from an empty list.
        auto selection = [l] { return l->selectedItems().value(0) ? l->selectedItems().front()->text() : QString(); };

        QTest::keyClick(l, 'a');
        QCOMPARE(selection(), u"actinium"_s); // nothing selected before: the first a-name
        attendFinDeSaisie();
        // Repeating one letter within the interval steps through the names with that first letter,
        // accented ones included: e goes einsteinium, erbium, étain, europium.
        QTest::keyClick(l, 'e');
        QCOMPARE(selection(), u"einsteinium"_s);
        QTest::keyClick(l, 'e');
        QCOMPARE(selection(), u"erbium"_s);
        QTest::keyClick(l, 'e');
        QCOMPARE(selection(), u"étain"_s);
        QTest::keyClick(l, 'e');
        QCOMPARE(selection(), u"europium"_s);

        attendFinDeSaisie();
        // Letters typed together form a prefix matched without accents: ne already reaches
        // néodyme, and nep moves on to neptunium.
        QTest::keyClicks(l, u"ne"_s);
        QCOMPARE(selection(), u"néodyme"_s);
        QTest::keyClicks(l, u"p"_s);
        QCOMPARE(selection(), u"neptunium"_s);

        attendFinDeSaisie();
        // The first z goes to zinc and the second to zirconium, the last name of the list, so a
        // third z has to come back to zinc.
        QTest::keyClick(l, 'z');
        QTest::keyClick(l, 'z');
        QCOMPARE(selection(), u"zirconium"_s);
        QTest::keyClick(l, 'z');
        QCOMPARE(selection(), u"zinc"_s); // the search wraps round
    }

    // Three ways of choosing, named bouton, double and entree, each tried with Z 1 or Z 103 so
    // that the Z sent is checked at both ends of the range.
    void choosingANameOpensItsElementAndCloses_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("facon");
        QTest::newRow("hydrogène by Afficher") << u"hydrogène"_s << 1 << u"bouton"_s;
        QTest::newRow("lawrencium by Afficher") << u"lawrencium"_s << 103 << u"bouton"_s;
        QTest::newRow("étain by double click") << u"étain"_s << 50 << u"double"_s;
        QTest::newRow("lawrencium by double click") << u"lawrencium"_s << 103 << u"double"_s;
        QTest::newRow("hydrogène by Enter") << u"hydrogène"_s << 1 << u"entree"_s;
        QTest::newRow("fer by Enter") << u"fer"_s << 26 << u"entree"_s;
    }

    void choosingANameOpensItsElementAndCloses()
    {
        QFETCH(QString, nom);
        QFETCH(int, z);
        QFETCH(QString, facon);

        Session session;

        Rechnom r(session, nullptr);
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        // The spy keeps each emission's arguments; the first argument of the first emission, read
        // below, is the Z sent.
        QSignalSpy choix(&session, &Session::carteDemandee);
        int numeroAuChoix = -1;
        // The slot reads numero() while the signal is being delivered, which is what the check on
        // numeroAuChoix relies on.
        connect(&session, &Session::carteDemandee, this, [&] { numeroAuChoix = session.numero(); });

        ListeNoms *l = liste(r);
        // A single click only selects the name for the bouton and entree ways; the double-click
        // way needs nothing more.
        cliqueNom(l, nom, facon == u"double"_s);
        if (facon == u"bouton"_s)
            QTest::mouseClick(bouton(r, u"boutonAfficher"_s), Qt::LeftButton);
        else if (facon == u"entree"_s)
            QTest::keyClick(l, Qt::Key_Return);

        QCOMPARE(choix.size(), 1);
        QCOMPARE(choix.front().front().toInt(), z);
        QCOMPARE(numeroAuChoix, z); // set before the main window is told
        // Every way of choosing must leave the window hidden once the signal has gone.
        QVERIFY(!r.isVisible());
    }

    void theCardClosingTheWindowEndsTheModalSearch()
    {
        QWidget principale;
        principale.show();
        Session session;
        Rechnom r(session, &principale);
        int vu = 0;
        // What the main window and its card do: the card closes the search
        // window from inside the signal, before the search window closes itself.
        connect(&session, &Session::carteDemandee, this, [&](int z) {
            vu = z;
            r.close();
        });
        // exec() runs a modal event loop and this zero-delay timer fires inside it, so the double
        // click and the slot's close() happen while exec() is still running, and exec() must then
        // return.
        QTimer::singleShot(0, this, [&] {
            cliqueNom(liste(r), u"lawrencium"_s, true);
            if (r.isVisible())
                r.close(); // keeps a failing test from waiting forever
        });
        r.exec();
        QCOMPARE(vu, 103);
        QCOMPARE(session.numero(), 103);
    }

    void withNothingSelectedNothingHappens()
    {
        Session session;
        Rechnom r(session, nullptr);
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        QSignalSpy choix(&session, &Session::carteDemandee);
        ListeNoms *l = liste(r);
        l->setFocus();
        QTest::keyClick(l, Qt::Key_Return); // the list may have a current row, but no selection
        QTest::keyClick(l, Qt::Key_Enter);
        // Return, Enter and Afficher are all tried in turn; none may emit or hide the window.
        QTest::mouseClick(bouton(r, u"boutonAfficher"_s), Qt::LeftButton);
        QCOMPARE(choix.size(), 0);
        // numero() stays 0 when nothing was chosen.
        QCOMPARE(session.numero(), 0);
        QVERIFY(r.isVisible());
    }

    void escapeAndAnnulerCloseWithoutChoosing_data()
    {
        QTest::addColumn<bool>("parEchap");
        QTest::newRow("Escape in the list") << true;
        QTest::newRow("Annuler") << false;
    }
    void escapeAndAnnulerCloseWithoutChoosing()
    {
        QFETCH(bool, parEchap);
        Session session;
        Rechnom r(session, nullptr);
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        QSignalSpy choix(&session, &Session::carteDemandee);
        // A name is selected first so that Escape and Annuler are shown to discard a real
        // selection.
        cliqueNom(liste(r), u"fer"_s);
        // Neither button may be a default button, which a dialog would press on Return, so Return
        // stays with the list.
        for (const char *nom : { "boutonAfficher", "boutonAnnuler" }) {
            QVERIFY(!bouton(r, QLatin1StringView(nom))->autoDefault());
            QVERIFY(!bouton(r, QLatin1StringView(nom))->isDefault());
        }

        if (parEchap)
            QTest::keyClick(liste(r), Qt::Key_Escape);
        else
            QTest::mouseClick(bouton(r, u"boutonAnnuler"_s), Qt::LeftButton);
        QVERIFY(!r.isVisible());
        QCOMPARE(choix.size(), 0);
    }

    // Checks the fixed layout: position taken from the parent, fixed size with no minimise or
    // maximise button, child geometries, labels with their mnemonics, colours, and the tab order
    // list, Afficher, Annuler.
    void layoutColoursAndTitle()
    {
        QWidget principale;
        principale.move(40, 30);
        principale.show();
        Session session;
        Rechnom r(session, &principale);
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));

        QCOMPARE(r.windowTitle(), u"Recherche à partir du nom"_s);
        // The window opens at the parent's position, here (40, 30).
        QCOMPARE(r.pos(), principale.pos());
        QCOMPARE(r.size(), QSize(196, 545));
        QCOMPARE(r.minimumSize(), r.maximumSize());
        QVERIFY(!(r.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        ListeNoms *l = liste(r);
        QPushButton *afficher = bouton(r, u"boutonAfficher"_s);
        QPushButton *annuler = bouton(r, u"boutonAnnuler"_s);
        // Annuler sits above Afficher (y 480 against 512), yet the tab order checked below visits
        // Afficher first.
        QCOMPARE(l->geometry(), QRect(16, 16, 161, 452));
        QCOMPARE(afficher->geometry(), QRect(32, 512, 129, 25));
        QCOMPARE(annuler->geometry(), QRect(32, 480, 129, 25));
        QCOMPARE(afficher->text(), u"&Afficher"_s);
        QCOMPARE(annuler->text(), u"A&nnuler"_s);
        QCOMPARE(l->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(l->font().pixelSize(), 13);

        // The window must be active for focusWidget() to report the list.
        r.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&r));
        QCOMPARE(QApplication::focusWidget(), l);
        QTest::keyClick(l, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), afficher);
        QTest::keyClick(afficher, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), annuler);

        // Both sampled pixels lie outside every child: (5, 5) is above and left of the list at
        // (16, 16), and y 475 falls between the list's bottom edge at 16 + 452 = 468 and Annuler's
        // top at 480, so both show the window background.
        const QImage image = r.grab().toImage();
        QCOMPARE(image.pixelColor(5, 5), QColor(232, 213, 191));
        QCOMPARE(image.pixelColor(100, 475), QColor(232, 213, 191)); // between the list and the buttons
        QCOMPARE(l->palette().color(QPalette::Text), QColor(0, 0, 128));
        QCOMPARE(l->palette().color(QPalette::Base), QColor(255, 255, 255));
        QCOMPARE(afficher->palette().color(QPalette::Button), QColor(255, 192, 128));
        QCOMPARE(annuler->palette().color(QPalette::Button), QColor(255, 224, 192));
    }
};

// QTEST_MAIN creates the QApplication that widgets need.
QTEST_MAIN(TestRechnom)
#include "tst_rechnom.moc"
