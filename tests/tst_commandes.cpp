/*
 * Tests the Tableau window's commands: the help and course buttons, the F1 key, the graph menu and
 * the confirmation asked before closing. A Bureau object is registered in initTestCase as the
 * handler for file URLs, so every local file the window asks the desktop to open lands in its
 * list. cleanupTestCase removes that handler and deletes the files created beside the executable.
 * Modal dialogs are answered through repondAuProchainModal, which takes a callback receiving the
 * modal widget and is set up before the action that opens it. Qt Test runs the slots in
 * declaration order, and the missing-file test relies on running before the files are created.
 */
#include "Aide.h"
#include "Graphe.h"
#include "ProchainModal.h"
#include "Session.h"
#include "Tableau.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

// Stands in for the desktop: records the files that the program asks it to open.
class Bureau : public QObject
{
    Q_OBJECT

public:
    // Local paths of the file URLs received, in arrival order.
    QStringList ouverts;

public Q_SLOTS:
    void ouvre(const QUrl &url) { ouverts.append(url.toLocalFile()); }
};

class TestCommandes : public QObject
{
    Q_OBJECT

    Bureau bureau;
    // Paths created by creeBesideTheProgram, in creation order; the help test reads index 0 as the
    // help file and index 1 as the course file.
    QStringList crees;

    // Opening in WriteOnly creates an empty file; its path is recorded so cleanupTestCase can
    // delete it.
    void creeBesideTheProgram(const QString &nom)
    {
        const QString chemin = aide::chemin(QCoreApplication::applicationDirPath(), nom);
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        crees.append(chemin);
    }

private Q_SLOTS:
    // The slot is named by a string, so renaming ouvre silently disconnects the handler.
    void initTestCase() { QDesktopServices::setUrlHandler(u"file"_s, &bureau, "ouvre"); }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(u"file"_s);
        for (const QString &chemin : crees)
            QFile::remove(chemin);
    }

    // aide::chemin must join folder and name with exactly one separator: "/opt/classification/"
    // plus ORVA.hlp gives "/opt/classification/ORVA.hlp", and "/" gives "/ORVA.hlp".
    void helpPathsHaveOneSeparator_data()
    {
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QString>("chemin");
        QTest::newRow("plain") << u"/opt/classification"_s << u"/opt/classification/ORVA.hlp"_s;
        QTest::newRow("ending with a separator") << u"/opt/classification/"_s << u"/opt/classification/ORVA.hlp"_s;
        QTest::newRow("root") << u"/"_s << u"/ORVA.hlp"_s;
    }
    void helpPathsHaveOneSeparator()
    {
        QFETCH(QString, dossier);
        QFETCH(QString, chemin);
        QCOMPARE(aide::chemin(dossier, aide::fichierAide), chemin);
    }

    void missingHelpFilesReachNoDesktopHandler()
    {
        Session session;
        Tableau tableau { session };
        tableau.show();
        QTest::mouseClick(tableau.findChild<QToolButton *>(u"boutonAide"_s), Qt::LeftButton);
        QTest::mouseClick(tableau.findChild<QToolButton *>(u"boutonCours"_s), Qt::LeftButton);
        // With neither file beside the program, no URL reaches the handler and the window stays
        // open.
        QVERIFY(bureau.ouverts.isEmpty());
        QVERIFY(tableau.isVisible());
    }

    void helpAndCourseOpenBesideTheProgramAndF1OpensTheCourse()
    {
        creeBesideTheProgram(aide::fichierAide);
        creeBesideTheProgram(aide::fichierCours);
        Session session;
        Tableau tableau { session };
        tableau.show();
        QVERIFY(QTest::qWaitForWindowActive(&tableau));
        // Cleared so that only the opens caused by the clicks below are counted.
        bureau.ouverts.clear();
        QTest::mouseClick(tableau.findChild<QToolButton *>(u"boutonAide"_s), Qt::LeftButton);
        QCOMPARE(bureau.ouverts, QStringList { crees.at(0) });
        QTest::mouseClick(tableau.findChild<QToolButton *>(u"boutonCours"_s), Qt::LeftButton);
        QCOMPARE(bureau.ouverts.last(), crees.at(1));
        bureau.ouverts.clear();
        // F1 sent to the window opens the course file, crees index 1, and not the help file.
        QTest::keyClick(&tableau, Qt::Key_F1);
        QCOMPARE(bureau.ouverts, QStringList { crees.at(1) });
    }

    void theGraphMenuOpensAFreshGraphForEachChoice()
    {
        Session session;
        Tableau tableau { session };
        tableau.show();
        auto *menu = tableau.findChild<QMenu *>(u"menugraphe"_s);
        QTest::mouseClick(tableau.findChild<QToolButton *>(u"boutonGraphes"_s), Qt::LeftButton);
        QTRY_VERIFY(menu->isVisible());
        const QList<QAction *> choix = menu->actions();
        QCOMPARE(choix.size(), 4);
        QCOMPARE(choix.at(0)->text(), u"Nombre de nucléons (A)"_s);
        QCOMPARE(choix.at(1)->text(), u"Rayon atomique"_s);
        QCOMPARE(choix.at(2)->text(), u"Température de fusion"_s);
        QCOMPARE(choix.at(3)->text(), u"Température d'ébullition"_s);
        menu->hide();

        QList<QWidget *> graphes;
        // Choices are triggered out of order, 2 then 1, and choixgraphe reports i + 1, so the
        // session keeps a 1-based choice.
        for (int i : { 2, 1 }) {
            // Each answer is set before trigger, since the graph opens as a modal during the
            // trigger; every graph must be a Graphe and is closed at once.
            repondAuProchainModal([&graphes](QWidget *modal) {
                graphes.append(modal);
                QVERIFY(qobject_cast<Graphe *>(modal));
                modal->close();
            });
            choix.at(i)->trigger();
            QCOMPARE(session.choixgraphe(), i + 1);
        }
        QCOMPARE(graphes.size(), 2);
        // No Graphe is left among the window's children once both are closed.
        QVERIFY(tableau.findChildren<Graphe *>().isEmpty());
    }

    void closingAsksFirstAndCancelKeepsTheProgram()
    {
        Session session;
        Tableau tableau { session };
        tableau.show();
        QString titre, texte;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        QAbstractButton *parDefaut = nullptr;
        // Records the question's title, text, icon and default button, checks that Ok is the
        // default, then answers Cancel.
        repondAuProchainModal([&](QWidget *modal) {
            auto *question = qobject_cast<QMessageBox *>(modal);
            QVERIFY(question);
            titre = question->windowTitle();
            texte = question->text();
            icone = question->icon();
            parDefaut = question->defaultButton();
            QVERIFY(parDefaut == question->button(QMessageBox::Ok));
            question->button(QMessageBox::Cancel)->click();
        });
        QTest::mouseClick(tableau.findChild<QToolButton *>(u"quitter"_s), Qt::LeftButton);
        QCOMPARE(titre, u"Fermer"_s);
        QCOMPARE(texte, u"Quitter la classification ?"_s);
        QCOMPARE(icone, QMessageBox::Question);
        QVERIFY(tableau.isVisible());

        // Escape is Cancel too, and the window manager's close asks the same.
        repondAuProchainModal([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        // close() returns false because Escape on the question refused the close.
        QVERIFY(!tableau.close());
        QVERIFY(tableau.isVisible());

        repondAuProchainModal(
            [](QWidget *modal) { qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Ok)->click(); });
        // Answering Ok lets the close go through, so the window hides.
        QVERIFY(tableau.close());
        QVERIFY(!tableau.isVisible());
    }
};

QTEST_MAIN(TestCommandes)
#include "tst_commandes.moc"
