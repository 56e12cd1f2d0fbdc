/*
 * Compares what the program shows and prints, pixel for pixel, with PNG pictures kept in the
 * reference folder, or writes those pictures again when the regeneration variable is 1. All tests
 * share one Navigateur window and its session, and they drive it by clicking tool buttons found by
 * their visible text. Each grabbed image goes to compare, which converts it to RGB32 and then
 * either saves it or checks it against the stored file. Cards, graphs and the search window are
 * modal, so pendantLaFenetreModale polls for the window on a timer while the click that opens it
 * is still blocking. init ticks the physical-state button again before every test, so each test
 * starts in the same mode.
 */
#include "Carte.h"
#include "CaseElement.h"
#include "Impression.h"
#include "Mendel.h"
#include "Navigateur.h"
#include "Session.h"
#include "Tableau.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace Qt::Literals::StringLiterals;

// What the pupil sees, pixel for pixel, against pictures recorded before the
// program's inside was rebuilt. When the pictures must change on purpose (an
// element's value corrected), CLASSIFICATION_REGENERE_REFERENCES=1 records
// them again in the source tree; look at them before committing them.

namespace {

// The folder is taken from the DOSSIER_REFERENCES macro, which must expand to a string literal for
// QStringLiteral to accept it.
const QString dossierReferences = QStringLiteral(DOSSIER_REFERENCES);

bool regenere()
{
    // Any other value, including an unset variable (read as 0), means the pictures are compared
    // rather than recorded.
    return qEnvironmentVariableIntValue("CLASSIFICATION_REGENERE_REFERENCES") == 1;
}

// Where the two pictures differ, or an empty text when they are the same.
QString difference(const QImage &obtenue, const QImage &attendue)
{
    // This is checked before the size, so a missing file (which loads as a null image) is reported
    // as missing and not as a 0x0 size mismatch.
    if (attendue.isNull())
        return u"no reference picture"_s;
    if (obtenue.size() != attendue.size())
        return u"size %1x%2 instead of %3x%4"_s.arg(obtenue.width())
            .arg(obtenue.height())
            .arg(attendue.width())
            .arg(attendue.height());
    // Every differing pixel is counted. The post-increment tests the count before raising it, so
    // only the first difference sets premier. Both images are RGB32, so their alpha bytes match
    // and only colour differs.
    int ecarts = 0;
    QPoint premier;
    for (int y = 0; y < obtenue.height(); ++y)
        for (int x = 0; x < obtenue.width(); ++x)
            if (obtenue.pixel(x, y) != attendue.pixel(x, y) && ecarts++ == 0)
                premier = QPoint(x, y);
    if (ecarts == 0)
        return {};
    return u"%1 pixels differ, the first at (%2, %3)"_s.arg(ecarts).arg(premier.x()).arg(premier.y());
}

// Compares with tests/references/NOM.png; a differing picture is left in the
// temporary folder for a look.
bool compare(const QImage &image, const QString &nom, QString &message)
{
    // Converting both sides to RGB32 makes a widget grab and a loaded PNG compare by colour alone,
    // whatever formats they came in.
    const QImage obtenue = image.convertToFormat(QImage::Format_RGB32);
    const QString fichier = dossierReferences + u'/' + nom + u".png"_s;
    // In record mode nothing is compared. Returning true lets the test carry on, so a single run
    // rewrites every picture.
    if (regenere()) {
        QDir().mkpath(dossierReferences);
        if (!obtenue.save(fichier)) {
            message = u"cannot write "_s + fichier;
            return false;
        }
        return true;
    }
    // A missing file gives a null image. It stays null after conversion, so difference reports
    // that there is no reference picture.
    const QString ecart = difference(obtenue, QImage(fichier).convertToFormat(QImage::Format_RGB32));
    if (ecart.isEmpty())
        return true;
    // The result of this save is not checked. The message still names the path.
    const QString copie = QDir::temp().filePath(u"obtenue-"_s + nom + u".png"_s);
    obtenue.save(copie);
    message = nom + u": "_s + ecart + u" (picture in "_s + copie + u")"_s;
    return false;
}

// Runs `ouvre`, which shows a modal window, and hands that window to `regarde`
// before closing it.
void pendantLaFenetreModale(const std::function<void()> &ouvre, const std::function<void(QWidget &)> &regarde)
{
    // attend re-arms itself every 10 ms until a visible modal widget exists. It calls itself
    // through this std::function, which it captures by reference.
    bool vue = false;
    std::function<void()> attend;
    attend = [&] {
        QWidget *fenetre = QApplication::activeModalWidget();
        if (!fenetre || !fenetre->isVisible()) {
            QTimer::singleShot(10, attend);
            return;
        }
        // regarde may fail a QVERIFY and return early. The window is still closed on the next
        // line, so the blocking call in ouvre can return.
        vue = true;
        regarde(*fenetre);
        fenetre->close();
    };
    // The poll must be queued before ouvre runs, because ouvre only returns once the modal window
    // has been closed.
    QTimer::singleShot(0, attend);
    ouvre();
    // If ouvre returns and no modal window was ever seen, vue stays false and the test fails.
    QVERIFY(vue);
}

} // namespace

// The members are built in declaration order: application first, then session and tableau, which
// are references into it. The QTEST_MAIN application object exists before this object is created.
class TestReferences : public QObject
{
    Q_OBJECT

    Navigateur application;
    Session &session = application.session();
    Tableau &tableau = application.tableau();

    // The search uses the exact button text, mnemonic ampersand included. It returns nullptr when
    // no button matches, and callers that click the result depend on a match.
    QToolButton *bouton(const QString &texte)
    {
        for (QToolButton *b : tableau.findChildren<QToolButton *>())
            if (b->text() == texte)
                return b;
        return nullptr;
    }

    // Finds the box showing atomic number z, or returns nullptr.
    CaseElement *boite(int z)
    {
        for (CaseElement *c : tableau.findChildren<CaseElement *>())
            if (c->z() == z)
                return c;
        return nullptr;
    }

    // The main window back in the state it starts in: physical states.
    void etatInitial()
    {
        // The button is clicked only when it is unchecked, because clicking a ticked mode button
        // unticks it and leaves no mode.
        QToolButton *etats = bouton(u"&État physique"_s);
        if (!etats->isChecked())
            QTest::mouseClick(etats, Qt::LeftButton);
    }

private Q_SLOTS:
    // Showing the window once and waiting for it to be exposed ensures every grab renders a window
    // that is on screen.
    void initTestCase()
    {
        tableau.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tableau));
    }

    void init() { etatInitial(); }

    // Each data tag also names the pictures: tableau-TAG.png and page-TAG.png.
    void theMainWindowLooksAsBeforeInEveryMode_data()
    {
        QTest::addColumn<QString>("caseACocher");
        QTest::addColumn<bool>("decoche"); // clicked twice: no mode
        QTest::newRow("etats") << u"&État physique"_s << false;
        QTest::newRow("metaux") << u"&Métaux"_s << false;
        QTest::newRow("familles") << u"Famille&s"_s << false;
        QTest::newRow("rayons") << u"&Rayon atomique"_s << false;
        QTest::newRow("radioactifs") << u"Élém. ra&dioactifs"_s << false;
        // init has already ticked the physical-state button, so the first click is skipped. The
        // single click asked for by decoche then unticks it, which leaves no mode.
        QTest::newRow("aucun") << u"&État physique"_s << true;
    }

    void theMainWindowLooksAsBeforeInEveryMode()
    {
        QFETCH(QString, caseACocher);
        QFETCH(bool, decoche);
        QToolButton *b = bouton(caseACocher);
        QVERIFY(b);
        if (!b->isChecked())
            QTest::mouseClick(b, Qt::LeftButton);
        if (decoche)
            QTest::mouseClick(b, Qt::LeftButton);
        QString message;
        // The data tags are plain ASCII, so a Latin-1 conversion keeps them unchanged.
        const QString nom = u"tableau-"_s + QString::fromLatin1(QTest::currentDataTag());
        QVERIFY2(compare(tableau.grab().toImage(), nom, message), qPrintable(message));
        // The printed page is checked in the same mode as the screen, because pageImprimee draws
        // the session's displayed view.
        QVERIFY2(compare(pageImprimee(), u"page-"_s + QString::fromLatin1(QTest::currentDataTag()), message),
            qPrintable(message));
    }

    void cardsLookAsBefore_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("caseACocher");
        // An empty button text keeps the mode set by init, which is the physical states.
        QTest::newRow("sodium") << 11 << QString();
        QTest::newRow("fer") << 26 << QString();
        QTest::newRow("uranium") << 92 << QString();
        QTest::newRow("sodium-metaux") << 11 << u"&Métaux"_s;
        QTest::newRow("sodium-familles") << 11 << u"Famille&s"_s;
    }

    void cardsLookAsBefore()
    {
        QFETCH(int, z);
        QFETCH(QString, caseACocher);
        if (!caseACocher.isEmpty())
            QTest::mouseClick(bouton(caseACocher), Qt::LeftButton);
        QString message;
        bool pareille = false;
        // Clicking a box opens its card as a modal window. The card is grabbed while it is open
        // and then closed.
        pendantLaFenetreModale([&] { QTest::mouseClick(boite(z), Qt::LeftButton); },
            [&](QWidget &carte) {
                pareille = compare(
                    carte.grab().toImage(), u"carte-"_s + QString::fromLatin1(QTest::currentDataTag()), message);
            });
        QVERIFY2(pareille, qPrintable(message));
    }

    void thePrintedCardLooksAsBefore()
    {
        // When pdftoppm cannot be found, the test is skipped rather than failed.
        const QString pdftoppm = QStandardPaths::findExecutable(u"pdftoppm"_s);
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm (poppler-utils) is needed to look at the page");
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(u"carte.pdf"_s);
        pendantLaFenetreModale([&] { QTest::mouseClick(boite(11), Qt::LeftButton); },
            [&](QWidget &fenetre) {
                auto *carte = qobject_cast<Carte *>(&fenetre);
                QVERIFY(carte);
                // The card is printed to a PDF in the temporary folder. imprime returns false when
                // printing fails.
                QPrinter imprimante(QPrinter::HighResolution);
                imprimante.setOutputFormat(QPrinter::PdfFormat);
                imprimante.setOutputFileName(fichier);
                QVERIFY(carte->imprime(imprimante));
            });
        QProcess rendu;
        // Renders the PDF at 96 dpi as PNG. -singlefile writes only the first page, named page.png
        // without a page-number suffix.
        rendu.start(pdftoppm, { u"-r"_s, u"96"_s, u"-png"_s, u"-singlefile"_s, fichier, dossier.filePath(u"page"_s) });
        // A failed render leaves no page.png. That null image then shows up as a 0x0 size
        // mismatch.
        QVERIFY(rendu.waitForFinished());
        QString message;
        QVERIFY2(compare(QImage(dossier.filePath(u"page.png"_s)), u"carte-imprimee"_s, message), qPrintable(message));
    }

    void graphsLookAsBefore()
    {
        // The first QMenu child is taken as the graphs menu. The picture names graphe-1 to
        // graphe-4 follow the order of its actions.
        auto *menu = tableau.findChild<QMenu *>();
        QVERIFY(menu);
        const QList<QAction *> choix = menu->actions();
        QCOMPARE(choix.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QString message;
            bool pareille = false;
            pendantLaFenetreModale([&] { choix.at(i)->trigger(); },
                [&](QWidget &graphe) {
                    pareille = compare(graphe.grab().toImage(), u"graphe-"_s + QString::number(i + 1), message);
                });
            QVERIFY2(pareille, qPrintable(message));
        }
    }

    void theSearchWindowLooksAsBefore()
    {
        QString message;
        bool pareille = false;
        pendantLaFenetreModale([&] { QTest::mouseClick(bouton(u"&Liste"_s), Qt::LeftButton); },
            [&](QWidget &recherche) { pareille = compare(recherche.grab().toImage(), u"recherche"_s, message); });
        QVERIFY2(pareille, qPrintable(message));
    }

    void theMendeleevPageLooksAsBefore()
    {
        // The label is matched by its text. If several labels match, the last one found wins.
        QLabel *lien = nullptr;
        for (QLabel *l : tableau.findChildren<QLabel *>())
            if (l->text() == u"Mendeleïev"_s)
                lien = l;
        QVERIFY(lien);
        QTest::mouseClick(lien, Qt::LeftButton);
        Mendel *page = nullptr;
        // QTRY is used because the page appears only after the click has been handled. The
        // assignment inside the condition keeps the found page for the lines below.
        QTRY_VERIFY((page = tableau.findChild<Mendel *>()) && page->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QString message;
        // The picture is compared before the page is closed, and the verdict is checked
        // afterwards. This way the page is closed even when it differs.
        const bool pareille = compare(page->grab().toImage(), u"mendeleiev"_s, message);
        page->close();
        QVERIFY2(pareille, qPrintable(message));
    }

private:
    // 1123x794 is A4 (297x210 mm) at 96 dots per inch, 1122.5x793.7 rounded.
    QImage pageImprimee()
    {
        // A landscape A4 page at the reference screen's resolution.
        const QSize page(1123, 794);
        QImage image(page, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter peintre(&image);
        dessinePageTableau(peintre, page, 1.0, 1.0, session.vueAffichee());
        return image;
    }
};

// QTEST_MAIN creates the QApplication before the test object, which the Navigateur member needs in
// order to build its widgets.
QTEST_MAIN(TestReferences)
#include "tst_references.moc"
