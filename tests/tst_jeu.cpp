/*
 * Drives the exercise series on the table window the way a pupil would, then checks what the
 * window shows and announces. Each test builds a Partie, which shows and activates a Tableau over
 * a fresh Session and finds its JeuSurTableau. The test then calls genere and commence on the same
 * Reglage, so it knows each question the game should ask. It answers by mouse clicks, arrow and
 * Alt keys or typed text. Checks read widgets found by object name, sample pixels of grabbed
 * images, compare box images with ones redrawn by dessineCase, and spy on session signals and
 * accessibility events.
 */
#include "CaseElement.h"
#include "Clavier.h"
#include "DialogueExercices.h"
#include "Disposition.h"
#include "Elements.h"
#include "Generateur.h"
#include "ImageCase.h"
#include "JeuSurTableau.h"
#include "Schemas.h"
#include "Session.h"
#include "Surface.h"
#include "Tableau.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QQueue>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;
using namespace exercices;

// Lets Sorte serve as a column type in the QTest data tables (addColumn<Sorte>, QFETCH).
Q_DECLARE_METATYPE(exercices::Sorte)

namespace {

// Builds the settings of a series: the kinds asked, the range Etendue::vingtPremiers, ten
// questions by default and variante 0. Tests hand the same value to both genere and commence.
Reglage reglage(Sortes sortes, int nombre = 10, int variante = 0)
{
    Reglage r;
    r.sortes = sortes;
    r.etendue = Etendue::vingtPremiers;
    r.nombre = nombre;
    r.variante = variante;
    return r;
}

// The right answer typed for a question asked in a field.
QString reponseTapee(const Question &question)
{
    // A symboleDe question expects the symbol as stored; any other typed question expects the
    // element's name in capitals.
    return question.sorte == symboleDe ? Elements::table()[question.sujet].symbole
                                       : Elements::table()[question.sujet].nom.toUpper();
}

// The arrow keys that take the keyboard from box `de` to box `a`.
QList<Qt::Key> chemin(int de, int a)
{
    // Breadth-first search over the boxes, one arrow press per step, with voisinClavier giving
    // each arrow's neighbour. vus maps each box reached to the keys that reach it, and the start
    // maps to an empty list. A box keeps the first path found, which is therefore a shortest one.
    // When de equals a, the empty list is returned on the first pass.
    const Qt::Key fleches[] = { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down };
    QHash<int, QList<Qt::Key>> vus { { de, {} } };
    QQueue<int> file { { de } };
    while (!file.isEmpty()) {
        const int ici = file.dequeue();
        if (ici == a)
            return vus.value(a);
        for (Qt::Key fleche : fleches) {
            const int autre = voisinClavier(ici, fleche);
            if (!vus.contains(autre)) {
                vus.insert(autre, vus.value(ici) + QList<Qt::Key> { fleche });
                file.enqueue(autre);
            }
        }
    }
    // Reached only when a cannot be reached from de; toucheCase then fails its focus check.
    return {};
}

// True when the red, green and blue channels each differ by at most tolerance; alpha is not
// compared. Example: (5, 178, 3) against (0, 170, 0) with tolerance 10 differs by 5, 8 and 3, so
// it is close.
bool proche(QColor vu, QColor attendu, int tolerance)
{
    return std::abs(vu.red() - attendu.red()) <= tolerance && std::abs(vu.green() - attendu.green()) <= tolerance
        && std::abs(vu.blue() - attendu.blue()) <= tolerance;
}

// A tint over a white box: its own channel well above the two others.
bool rougeatre(QColor vu)
{
    // Example: (255, 120, 120) passes, since 255 exceeds 200 twice; a pale pink (255, 200, 200)
    // does not.
    return vu.red() > vu.green() + 80 && vu.red() > vu.blue() + 80;
}

bool verdatre(QColor vu)
{
    return vu.green() > vu.red() + 80 && vu.green() > vu.blue() + 80;
}

QImage rgb(const QImage &image)
{
    // Brings both images to one 32-bit RGB format, so QCOMPARE judges their colours whatever
    // format each was drawn in.
    return image.convertToFormat(QImage::Format_RGB32);
}

// One shown game window per test. session is declared before tableau, so it is built first and the
// Tableau can take it by reference.
class Partie
{
public:
    Partie()
    {
        // The window must be active for key presses to reach it. actif records whether activation
        // came in time, and tests that use the keyboard verify it.
        tableau.show();
        tableau.activateWindow();
        actif = QTest::qWaitForWindowActive(&tableau);
        jeu = tableau.findChild<JeuSurTableau *>();
    }

    // Looks a widget up by object name; yields null when none of that name and type exists.
    template<typename T = QWidget> T *enfant(const QString &nom) { return tableau.findChild<T *>(nom); }
    // Boxes are named "P" followed by the number, so boite(11) looks for "P11".
    CaseElement *boite(int z) { return enfant<CaseElement>(u"P"_s + QString::number(z)); }
    // Null until the summary dialog exists.
    QDialog *bilan() { return tableau.findChild<QDialog *>(u"bilanExercices"_s); }
    // Grabs the whole window at each call, so the colour reflects its current painting.
    QColor pixel(QPoint point) { return tableau.grab().toImage().pixelColor(point); }

    void clicCase(int z) { QTest::mouseClick(boite(z), Qt::LeftButton, {}, QPoint(20, 24)); }
    // Starts from the box that has the keyboard and fails at once if no box has it. It walks the
    // arrows found by chemin, checks that the focus landed on z, and only then presses touche.
    void toucheCase(int z, Qt::Key touche = Qt::Key_Return)
    {
        auto *focus = qobject_cast<CaseElement *>(QApplication::focusWidget());
        QVERIFY(focus);
        for (Qt::Key fleche : chemin(focus->z(), z))
            QTest::keyClick(QApplication::focusWidget(), fleche);
        QCOMPARE(qobject_cast<CaseElement *>(QApplication::focusWidget())->z(), z);
        QTest::keyClick(QApplication::focusWidget(), touche);
    }

    // Answers the question right, by mouse or by keyboard.
    void repondJuste(const Question &question, bool clavier)
    {
        switch (question.saisie()) {
        case Saisie::uneCase:
            clavier ? toucheCase(question.sujet) : clicCase(question.sujet);
            break;
        // Each expected box is toggled, with Space or a click, then the choice is sent with
        // Ctrl+Return or the validerJeu button.
        case Saisie::plusieursCases:
            for (int z : question.casesAttendues())
                clavier ? toucheCase(z, Qt::Key_Space) : clicCase(z);
            if (clavier)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
            else
                QTest::mouseClick(enfant<QPushButton>(u"validerJeu"_s), Qt::LeftButton);
            break;
        case Saisie::texte:
            // By keyboard the field must already have the focus; two spaces are typed before the
            // answer.
            if (clavier) {
                QCOMPARE(QApplication::focusWidget(), enfant(u"saisieJeu"_s));
                QTest::keyClicks(QApplication::focusWidget(), u"  "_s + reponseTapee(question));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } else {
                QTest::keyClicks(enfant(u"saisieJeu"_s), reponseTapee(question));
                QTest::mouseClick(enfant<QPushButton>(u"validerJeu"_s), Qt::LeftButton);
            }
            break;
        case Saisie::ouiNon: {
            // The right reply is yes exactly when the element is a metal; the keyboard uses Alt+O
            // or Alt+N.
            const bool oui = Elements::table()[question.sujet].metal;
            if (clavier) {
                // A mnemonic presses its button after a short animation.
                auto *enonce = enfant<QLabel>(u"questionJeu"_s);
                const QString avant = enonce->text();
                QTest::keyClick(QApplication::focusWidget(), oui ? Qt::Key_O : Qt::Key_N, Qt::AltModifier);
                // Waits until the question text changes, or until the summary appears after the
                // last question.
                QTRY_VERIFY(bilan() || enonce->text() != avant);
            } else
                QTest::mouseClick(enfant<QPushButton>(oui ? u"ouiJeu"_s : u"nonJeu"_s), Qt::LeftButton);
            break;
        }
        }
    }

    Session session;
    Tableau tableau { session };
    JeuSurTableau *jeu = nullptr;
    bool actif = false;
};

} // namespace

class TestJeu : public QObject
{
    Q_OBJECT

private slots:
    // Two rows for each kind in toutesLesSortes, one by mouse and one by keyboard. Each row is
    // named by the kind's integer value.
    void eachKindIsPlayedToTheEnd_data()
    {
        QTest::addColumn<Sorte>("sorte");
        QTest::addColumn<bool>("clavier");
        for (Sorte sorte : toutesLesSortes) {
            const QByteArray nom = QByteArray::number(int(sorte));
            QTest::newRow(nom + " mouse") << sorte << false;
            QTest::newRow(nom + " keyboard") << sorte << true;
        }
    }

    // Answers every question right. Before each answer, the question label must read "n.
    // statement", numbered from 1, and the score must count the answers so far. For example,
    // before the third of ten it reads "Score : 2 / 10".
    void eachKindIsPlayedToTheEnd()
    {
        QFETCH(Sorte, sorte);
        QFETCH(bool, clavier);
        Partie partie;
        QVERIFY(partie.actif);
        const Reglage choisi = reglage(sorte);
        const QList<Question> questions = genere(choisi);
        partie.jeu->commence(choisi);
        auto *question = partie.enfant<QLabel>(u"questionJeu"_s);
        auto *score = partie.enfant<QLabel>(u"scoreJeu"_s);
        for (int i = 0; i < questions.size(); ++i) {
            QCOMPARE(question->text(), u"%1. %2"_s.arg(i + 1).arg(questions.at(i).enonce()));
            QCOMPARE(score->text(), u"Score : %1 / %2"_s.arg(i).arg(questions.size()));
            partie.repondJuste(questions.at(i), clavier);
            // Stops at the first failed check, so later answers are not sent to a window in an
            // unknown state.
            if (QTest::currentTestFailed())
                return;
        }
        // After the last answer, the summary shows a full score and the series is over.
        QVERIFY(partie.bilan());
        QCOMPARE(
            partie.bilan()->findChild<QLabel *>(u"scoreBilan"_s)->text(), u"Score : %1 / %1"_s.arg(questions.size()));
        QVERIFY(!partie.jeu->enCours());
    }

    // A wrong answer lights the box clicked in red and outlines the right
    // one; a right answer lights its box in green.
    void verdictsLightTheBoxes()
    {
        Partie partie;
        partie.session.setMode(ui::modeAucun); // white boxes, under the tints
        const Reglage choisi = reglage(ouEstNom);
        const QList<Question> questions = genere(choisi);
        partie.jeu->commence(choisi);
        const int juste = questions.at(0).sujet;
        // Any box but the right one: 2 when the right answer is 1, otherwise 1.
        const int faux = juste == 1 ? 2 : 1;
        const QRect cadreJuste = disposition::cadreCase(juste);
        const QRect cadreFaux = disposition::cadreCase(faux);
        partie.clicCase(faux);
        // Inside the wrong box the tint is red; on the right box's left edge the outline is near
        // (0, 170, 0).
        QVERIFY(rougeatre(partie.pixel(cadreFaux.topLeft() + QPoint(4, 44))));
        QVERIFY(proche(partie.pixel(cadreJuste.topLeft() + QPoint(1, 20)), { 0, 170, 0 }, 10));
        // Inside the outline the right box is not tinted.
        QCOMPARE(partie.pixel(cadreJuste.topLeft() + QPoint(6, 44)), QColor(Qt::white));

        // Clicking the second question's right box makes the score 1 and the verdict "Juste !".
        const int suivant = questions.at(1).sujet;
        partie.clicCase(suivant);
        QVERIFY(verdatre(partie.pixel(disposition::cadreCase(suivant).topLeft() + QPoint(4, 44))));
        // The previous verdict is gone: the wrong box is white again.
        QCOMPARE(partie.pixel(cadreFaux.topLeft() + QPoint(4, 44)), QColor(Qt::white));
        QCOMPARE(partie.enfant<QLabel>(u"scoreJeu"_s)->text(), u"Score : 1 / 10"_s);
        QCOMPARE(partie.enfant<QLabel>(u"verdictJeu"_s)->text(), u"Juste !"_s);
    }

    // While the question stands, neither the boxes nor the key box give the
    // answer: the name or the symbol asked for is not written, the family
    // colours are not shown.
    void aQuestionHidesWhatWouldAnswerIt_data()
    {
        // ecrits is the set of writings the boxes keep during the series, and mode is the
        // colouring they show. For instance, "where by name" drops the name but keeps number,
        // symbol and family colours. Families and metals keep every writing but lose their
        // colours.
        QTest::addColumn<Sorte>("sorte");
        QTest::addColumn<int>("ecrits");
        QTest::addColumn<int>("mode");
        QTest::newRow("where by name") << ouEstNom << int(ui::ecritNumero | ui::ecritSymbole) << int(ui::modeFamilles);
        QTest::newRow("where by symbol") << ouEstSymbole << int(ui::ecritNumero | ui::ecritNom)
                                         << int(ui::modeFamilles);
        QTest::newRow("name of a number") << nomDuNumero << int(ui::ecritNumero) << int(ui::modeFamilles);
        QTest::newRow("families") << famille << int(ui::tousLesEcrits) << int(ui::modeAucun);
        QTest::newRow("metals") << metal << int(ui::tousLesEcrits) << int(ui::modeAucun);
    }

    void aQuestionHidesWhatWouldAnswerIt()
    {
        QFETCH(Sorte, sorte);
        QFETCH(int, ecrits);
        QFETCH(int, mode);
        Partie partie;
        // Metal questions start from modeMetaux and the others from modeFamilles, so a hidden
        // colouring would show.
        partie.session.setMode(sorte == metal ? ui::modeMetaux : ui::modeFamilles);
        auto *nom = partie.enfant<QLabel>(u"nomCle"_s);
        auto *symbole = partie.enfant<QLabel>(u"symboleCle"_s);
        partie.jeu->commence(reglage(sorte));
        // Hovering box 11 fills the key box labels. Each one stays empty exactly when ecrits lacks
        // its writing.
        QTest::mouseMove(partie.boite(11), QPoint(20, 20));
        QCOMPARE(nom->text().isEmpty(), !(ecrits & ui::ecritNom));
        QCOMPARE(symbole->text().isEmpty(), !(ecrits & ui::ecritSymbole));
        // The reference is drawn at the box's size and pixel ratio, then both images are compared
        // as RGB.
        ui::Surface attendu(disposition::tailleCase, partie.boite(11)->image().devicePixelRatio());
        ui::dessineCase(attendu, 11, mode, ui::EcritsCase(ecrits));
        QCOMPARE(rgb(partie.boite(11)->image().toImage()), rgb(attendu.copie()));
        // The legend is visible only when the schema of the expected mode has a non-empty legend.
        QCOMPARE(partie.enfant(u"legende"_s)->isVisible(), !ui::schema(mode).legende().vide());
        QCOMPARE(partie.boite(11)->toolTip().contains(u"sodium"_s), bool(ecrits & ui::ecritNom));
        QCOMPARE(partie.boite(11)->accessibleName().contains(u"Na"_s), bool(ecrits & ui::ecritSymbole));

        // Once the series ends, everything is shown again.
        QTest::keyClick(&partie.tableau, Qt::Key_Escape);
        QTest::mouseMove(partie.boite(11), QPoint(20, 22));
        QCOMPARE(nom->text(), u"sodium"_s);
        QCOMPARE(symbole->text(), u"Na"_s);
        QCOMPARE(partie.boite(11)->accessibleName(), u"Carte d'identité sodium"_s);
        // After the series the box is drawn with the session's mode and its default writings.
        ui::dessineCase(attendu, 11, partie.session.mode());
        QCOMPARE(rgb(partie.boite(11)->image().toImage()), rgb(attendu.copie()));
    }

    // While a series runs a box never opens its card, even when the
    // question is answered elsewhere; a click of the wrong shape counts nothing.
    void aBoxClickDuringASeriesOpensNoCard_data()
    {
        QTest::addColumn<Sorte>("sorte");
        QTest::newRow("typed") << symboleDe;
        QTest::newRow("yes or no") << metal;
        QTest::newRow("a box") << ouEstNom;
    }

    // carteDemandee must not fire for a click on box 20. Only a box question takes the click as an
    // answer and moves on.
    void aBoxClickDuringASeriesOpensNoCard()
    {
        QFETCH(Sorte, sorte);
        Partie partie;
        QSignalSpy cartes(&partie.session, &Session::carteDemandee);
        partie.jeu->commence(reglage(sorte));
        auto *question = partie.enfant<QLabel>(u"questionJeu"_s);
        const QString avant = question->text();
        partie.clicCase(20);
        QCOMPARE(cartes.count(), 0);
        QCOMPARE(question->text() != avant, sorte == ouEstNom);
    }

    // Escape ends the series: the summary lists every question, answered or
    // not, and the window is as it was before it began.
    void escapeEndsWithASummaryAndRecommencerPlaysAgain()
    {
        Partie partie;
        QVERIFY(partie.actif);
        // Hovering box 1 before the grab gives both captures the same hover state; it is repeated
        // before the second one.
        QTest::mouseMove(partie.boite(1), QPoint(20, 20));
        const QImage avant = partie.tableau.grab().toImage();
        // variante 7 is passed unchanged to both genere and commence.
        const Reglage choisi = reglage(ouEstSymbole, 10, 7);
        const QList<Question> questions = genere(choisi);
        partie.jeu->commence(choisi);
        // The exercises button and the Mendeleev link are hidden while a series runs.
        QVERIFY(!partie.enfant(u"boutonExercices"_s)->isVisible());
        QVERIFY(!partie.enfant(u"lienMendeleiev"_s)->isVisible());
        const int faux = questions.at(0).sujet == 1 ? 2 : 1;
        partie.clicCase(faux);
        QTest::keyClick(&partie.tableau, Qt::Key_Escape);

        QDialog *bilan = partie.bilan();
        QVERIFY(bilan);
        QVERIFY(!partie.jeu->enCours());
        auto *lignes = bilan->findChild<QTableWidget *>(u"lignesBilan"_s);
        // One row per question. Its columns are the statement, the answer given, the expected
        // answer and the verdict.
        QCOMPARE(lignes->rowCount(), 10);
        QCOMPARE(lignes->item(0, 0)->text(), questions.at(0).enonce());
        QCOMPARE(lignes->item(0, 1)->text(), designation(faux));
        QCOMPARE(lignes->item(0, 2)->text(), questions.at(0).reponseAttendue());
        QCOMPARE(lignes->item(0, 3)->text(), u"Faux"_s);
        // The tenth question got no answer, which the summary states in words.
        QCOMPARE(lignes->item(9, 1)->text(), u"(pas de réponse)"_s);
        QCOMPARE(bilan->findChild<QLabel *>(u"scoreBilan"_s)->text(), u"Score : 0 / 10"_s);

        // Behind the summary the window is back as it was, pixel for pixel.
        QTest::mouseMove(partie.boite(1), QPoint(20, 20));
        QCOMPARE(partie.tableau.grab().toImage(), avant);

        // Recommencer starts a new series from a zero score with the boxes question again.
        // terminerJeu then ends it and shows the exercises button again.
        QTest::mouseClick(bilan->findChild<QPushButton *>(u"recommencer"_s), Qt::LeftButton);
        QVERIFY(partie.jeu->enCours());
        QCOMPARE(partie.enfant<QLabel>(u"scoreJeu"_s)->text(), u"Score : 0 / 10"_s);
        QVERIFY(partie.enfant<QLabel>(u"questionJeu"_s)->text().startsWith(u"1. Où est "_s));
        QVERIFY(!partie.enfant(u"boutonExercices"_s)->isVisible());
        QMetaObject::invokeMethod(partie.enfant<QPushButton>(u"terminerJeu"_s), "click");
        QVERIFY(partie.enfant(u"boutonExercices"_s)->isVisible());
    }

    // "E&xercices", Ctrl+E and the table's right-click menu all open the
    // dialog, whose "Commencer" starts a series on the table.
    void theDialogOpensFromTheButtonTheShortcutAndTheMenu_data()
    {
        // 0 opens by the button, 1 by Ctrl+E, 2 by the context menu action.
        QTest::addColumn<int>("moyen");
        QTest::newRow("button") << 0;
        QTest::newRow("Ctrl+E") << 1;
        QTest::newRow("menu") << 2;
    }

    void theDialogOpensFromTheButtonTheShortcutAndTheMenu()
    {
        QFETCH(int, moyen);
        Partie partie;
        QVERIFY(partie.actif);
        bool ouvert = false;
        // A zero timer runs when events are next processed, which with a modal dialog is while the
        // dialog is open. It records whether the dialog appeared and presses commencer.
        QTimer::singleShot(0, this, [&] {
            auto *dialogue = qobject_cast<DialogueExercices *>(QApplication::activeModalWidget());
            ouvert = dialogue != nullptr;
            if (dialogue)
                dialogue->findChild<QPushButton *>(u"commencer"_s)->click();
        });
        if (moyen == 0) {
            QTest::mouseClick(partie.enfant(u"boutonExercices"_s), Qt::LeftButton);
        } else if (moyen == 1) {
            QTest::keyClick(&partie.tableau, Qt::Key_E, Qt::ControlModifier);
        } else {
            // Searches every menu of the window for the action; when several match, the last one
            // found is kept.
            const auto menus = partie.tableau.findChildren<QMenu *>();
            QAction *action = nullptr;
            for (QMenu *menu : menus)
                for (QAction *a : menu->actions())
                    action = a->text() == u"E&xercices…"_s ? a : action;
            QVERIFY(action);
            action->trigger();
        }
        QVERIFY(ouvert);
        QVERIFY(partie.jeu->enCours());
        QVERIFY(partie.enfant(u"questionJeu"_s)->isVisible());
        // The keyboard goes where the question is answered once the window is back.
        QWidget *focus = partie.tableau.focusWidget();
        QVERIFY(qobject_cast<CaseElement *>(focus) || focus == partie.enfant(u"saisieJeu"_s)
            || focus == partie.enfant(u"ouiJeu"_s));
    }

    // The question, each verdict and the score reach screen readers: by
    // the names of their labels and, where the platform has a screen reader
    // bridge, by an event at each change.
    void theQuestionVerdictsAndScoreAreAnnounced()
    {
        // Static, because the handler must be a lambda without captures; it is cleared since it
        // outlives each run.
        static QList<QPair<QAccessible::Event, QString>> annonces;
        annonces.clear();
        QAccessible::installUpdateHandler([](QAccessibleEvent *evenement) {
            // Keeps only widget events, each with the widget's accessible name at that moment.
            if (evenement->object() && evenement->object()->isWidgetType())
                annonces.append({ evenement->type(), static_cast<QWidget *>(evenement->object())->accessibleName() });
        });
        QAccessible::setActive(true);
        // Records whether activation took, which decides whether events can be expected.
        const bool pont = QAccessible::isActive();
        Partie partie;
        const Reglage choisi = reglage(ouEstNom);
        const QList<Question> questions = genere(choisi);
        partie.jeu->commence(choisi);
        partie.clicCase(questions.at(0).sujet);
        // The handler is removed and accessibility switched off before the checks, so later events
        // are not recorded.
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::setActive(false);

        // After the first right answer, the question label holds the second question, numbered "2.
        // ".
        const QString question = u"2. "_s + questions.at(1).enonce();
        QCOMPARE(partie.enfant(u"questionJeu"_s)->accessibleName(), question);
        QCOMPARE(partie.enfant(u"verdictJeu"_s)->accessibleName(), u"Juste !"_s);
        QCOMPARE(partie.enfant(u"scoreJeu"_s)->accessibleName(), u"Score : 1 / 10"_s);
        if (!pont)
            QSKIP("no screen reader bridge on this platform: the events are not sent");
        QVERIFY(annonces.contains({ QAccessible::NameChanged, question }));
        QVERIFY(annonces.contains({ QAccessible::Alert, u"Juste !"_s }));
        QVERIFY(annonces.contains({ QAccessible::NameChanged, u"Score : 1 / 10"_s }));
    }
};

// QTEST_MAIN creates the QApplication that the widget tests need.
QTEST_MAIN(TestJeu)
#include "tst_jeu.moc"
