/*
 * Checks the printed and copied table by painting a page with `dessinePageTableau` onto a white
 * screen-resolution image and probing pixels at layout positions moved by `decalage`. It also
 * checks the PDF written by `imprimeTableau`, printing through the window's print button to a file
 * (including on a disk made to seem full by `DisqueHostile`), the Ctrl+C clipboard image, the
 * context menu and cancelling the print dialog. All slots share one `Navigateur` with its
 * `Session` and `Tableau`, and the display modes are toggled by clicking buttons. Because of that,
 * several slots depend on the mode left by the slot before, and their declaration order must be
 * kept.
 */
#include "Disposition.h"
#include "DisqueHostile.h"
#include "Encre.h"
#include "ImageCase.h"
#include "Impression.h"
#include "ImpressionVersFichier.h"
#include "Legende.h"
#include "Navigateur.h"
#include "Schemas.h"
#include "Session.h"
#include "Tableau.h"
#include "Teintes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;
namespace teintes = ui::teintes;

namespace {

// A landscape page at the screen's own resolution: one device pixel per screen pixel.
const QSize page(1123, 794);
// Shifts layout coordinates so that an 801 x 542 area sits centred on the page: (1123 − 801) / 2 =
// 161 and (794 − 542) / 2 = 126.
const QPoint decalage((page.width() - 801) / 2, (page.height() - 542) / 2);

QImage pageImprimee(const ui::Vue &vue)
{
    // An RGB32 image filled white has no alpha, so any pixel the painter left alone stays white.
    QImage image(page, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    dessinePageTableau(peintre, page, 1.0, 1.0, vue);
    return image;
}

} // namespace

class TestImpression : public QObject
{
    Q_OBJECT

    Navigateur application;
    Session &session = application.session();
    Tableau &tableau = application.tableau();

    // The button is found by its object name, and each click toggles it, so calling this twice
    // with the same name does not set the same state twice.
    void choisitMode(const char *caseACocher)
    {
        QTest::mouseClick(tableau.findChild<QToolButton *>(QLatin1StringView(caseACocher)), Qt::LeftButton);
    }

private Q_SLOTS:
    // Shown once before every slot, so that clicks, `childAt` and window activation act on a
    // visible window.
    void initTestCase() { tableau.show(); }

    // Must run first: the physical-state button starts ticked, and this click is what leaves the
    // plain table for the next slot.
    void thePlainTableHasATitleButNoSubtitleNorLegend()
    {
        choisitMode("boutonEtatPhysique"); // unticks the physical state: plain table
        QCOMPARE(session.vue(), ui::Vue(ui::Mode::aucun));
        const QImage image = pageImprimee(session.vueAffichee());
        // The title band starts at 794 / 10 = 79. The probe is a 200-pixel-wide strip centred
        // horizontally, from x = 461.
        const int titre = page.height() / 10;
        QVERIFY(encreDans(image, QRect(page.width() / 2 - 100, titre, 200, 30)));
        // The 25-pixel band 40 pixels below the title must be blank, which shows there is no
        // subtitle line.
        QVERIFY(!encreDans(image, QRect(0, titre + 40, page.width(), 25)));
        QVERIFY(!encreDans(image, QRect(decalage + disposition::legende.topLeft(), disposition::legende.size())));
    }

    // Uses the plain mode left by the slot above.
    void boxesArePrintedAtTheirPlacesWithBlackFrames()
    {
        const QImage image = pageImprimee(session.vueAffichee());
        for (int z : { 1, 2, 57, 103 }) {
            const QRect cadre = disposition::cadreCase(z).translated(decalage);
            // Masking with `0xffffff` compares colour only, ignoring the alpha byte.
            QCOMPARE(image.pixel(cadre.topLeft()) & 0xffffff, 0u);
            QCOMPARE(image.pixel(cadre.bottomRight()) & 0xffffff, 0u);
            QCOMPARE(image.pixel(cadre.left() + 20, cadre.bottom()) & 0xffffff, 0u);
            // Three pixels in from the bottom-right corner lies inside the box, which must be
            // white in this mode.
            QCOMPARE(image.pixel(cadre.right() - 3, cadre.bottom() - 3) & 0xffffff, 0xffffffu);
        }
    }

    void theRadioactiveModePrintsItsSubtitleAndLegendWithoutTheTrefoil()
    {
        choisitMode("boutonRadioactifs");
        const QImage image = pageImprimee(session.vueAffichee());
        const int titre = page.height() / 10;
        QVERIFY(encreDans(image, QRect(page.width() / 2 - 60, titre + 45, 120, 20)));
        const QPoint legende = decalage + disposition::legende.topLeft();
        QVERIFY(encreDans(image, QRect(legende + QPoint(35, 15), QSize(40, 25))));
        // The 17 x 17 square at the legend's left must stay blank, even though the legend text
        // beside it carries ink.
        QVERIFY(!encreDans(image, QRect(legende + QPoint(8, 24), QSize(17, 17))));
        // The boxes keep their own badges.
        QVERIFY(encreDans(image, QRect(decalage + disposition::positionCase(92) + QPoint(20, 1), QSize(17, 17))));
    }

    // Clicking the same button again switches from the radioactive mode to the physical-state
    // view.
    void theStateLegendPrintsItsSwatches()
    {
        choisitMode("boutonEtatPhysique");
        const QImage image = pageImprimee(session.vueAffichee());
        const QPoint legende = decalage + disposition::legende.topLeft();
        QCOMPARE(image.pixel(legende + QPoint(17, 10)) & 0xffffff, teintes::gaz.rgb() & 0xffffff);
        QCOMPARE(image.pixel(legende + QPoint(17, 48)) & 0xffffff, teintes::solide.rgb() & 0xffffff);
    }

    void theTablePrintsToOneLandscapePdfPage()
    {
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(u"tableau.pdf"_s);
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(fichier);
        imprimeTableau(imprimante, session.vueAffichee());
        QFile pdf(fichier);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QString contenu = QString::fromLatin1(pdf.readAll());
        // Pages are counted as `/Type /Page` not followed by `s`, which leaves out the `/Pages`
        // tree node. Exactly one page must be found.
        QCOMPARE(contenu.count(QRegularExpression(u"/Type\\s*/Page[^s]"_s)), 1);
        const QRegularExpressionMatch boite
            = QRegularExpression(u"/MediaBox\\s*\\[\\s*0 0 ([\\d.]+) ([\\d.]+)"_s).match(contenu);
        QVERIFY(boite.hasMatch());
        // A MediaBox wider than it is tall means the page is landscape.
        QVERIFY(boite.captured(1).toDouble() > boite.captured(2).toDouble());
    }

    void printingToAPdfFileWritesItWholeOrTellsWhy_data()
    {
        QTest::addColumn<bool>("disquePlein");
        QTest::newRow("room on the disk") << false;
        QTest::newRow("a full disk") << true;
    }
    void printingToAPdfFileWritesItWholeOrTellsWhy()
    {
        QFETCH(bool, disquePlein);
        QTemporaryDir dossier;
        // The name mixes accents, quotes, a dash and a Greek letter, so the path survives
        // non-ASCII characters on its way to the file.
        const QString nom = u"Tableau d'été \"copie\" n°2 – Ω.pdf"_s;
        const QString fichier = dossier.filePath(nom);
        // An existing file named like the output must be either replaced whole or left untouched.
        QVERIFY(creeFichierAncien(fichier));
        QFile ancien(fichier);

        QString message;
        imprimeraDansLeFichier(fichier, message);
        {
            // The hostile disk is limited to this block, so only the click is affected by it.
            const DisqueHostile hostile(disquePlein ? DisqueHostile::Plein : DisqueHostile::Aucune, dossier.path());
            QTest::mouseClick(tableau.findChild<QToolButton *>(u"boutonImprimer"_s), Qt::LeftButton);
        }
        QVERIFY(!QApplication::activeModalWidget());
        // Exactly one file may remain, which means no temporary or partial file is left behind.
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList { nom });
        QVERIFY(ancien.open(QIODevice::ReadOnly));
        const QByteArray contenu = ancien.readAll();
        if (disquePlein) {
            // On a full disk the old content stays, and the message quotes the path in « » and
            // ends with the disk-full sentence.
            QCOMPARE(contenu, QByteArray("ancien"));
            QVERIFY2(message.contains(u"« %1 »"_s.arg(fichier)), qPrintable(message));
            QVERIFY2(message.endsWith(u"\nLe disque est plein."_s), qPrintable(message));
        } else {
            QCOMPARE(message, QString());
            QVERIFY(contenu.startsWith("%PDF"));
            QVERIFY(contenu.trimmed().endsWith("%%EOF"));
        }
    }

    void ctrlCCopiesTheTableAsItPrintsAtTwiceTheResolution()
    {
        tableau.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tableau));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&tableau, Qt::Key_C, Qt::ControlModifier);
        const QImage copie = QGuiApplication::clipboard()->image();
        // A4 at 96 dpi is 794 x 1123, which turned sideways equals `page`. Doubled, it is 2246 x
        // 1588.
        QCOMPARE(copie.size(), QPageSize(QPageSize::A4).sizePixels(96).transposed() * 2);
        QCOMPARE(copie.pixel(2 * decalage + 2 * disposition::positionCase(1)) & 0xffffff, 0u);
        const QImage imprimee = pageImprimee(session.vueAffichee());
        QVERIFY(encreDans(copie.scaled(page), QRect(page.width() / 2 - 100, page.height() / 10, 200, 30)));
        // The same page point, doubled, must have the same colour as in the printed page. Here
        // that is (233, 426) on the page and (466, 852) in the copy.
        QCOMPARE(copie.pixel(2 * (decalage.x() + 32 + 40), 2 * (decalage.y() + 300)) & 0xffffff,
            imprimee.pixel(decalage.x() + 32 + 40, decalage.y() + 300) & 0xffffff);
    }

    void rightClickOffersTheImageOnTheBackgroundOnly()
    {
        auto menuApres = [this](QPoint ou) -> QMenu * {
            // The event goes to the deepest child under the point, or to the window itself if
            // there is none.
            QWidget *cible = tableau.childAt(ou) ? tableau.childAt(ou) : &tableau;
            const QPoint local = cible->mapFrom(&tableau, ou);
            QContextMenuEvent clic(QContextMenuEvent::Mouse, local, cible->mapToGlobal(local));
            QApplication::sendEvent(cible, &clic);
            // Lets the popup open before the active popup is queried. If no menu appears, the
            // lambda returns null.
            QApplication::processEvents();
            return qobject_cast<QMenu *>(QApplication::activePopupWidget());
        };
        QMenu *menu = menuApres(QPoint(5, 300));
        QVERIFY(menu);
        QCOMPARE(menu->actions().at(0)->text(), u"Copier l'image"_s);
        QCOMPARE(menu->actions().at(1)->text(), u"Enregistrer l'image\u2026"_s);
        menu->close();
        // Over box 26 no menu may open, since the image menu belongs only to the background.
        QVERIFY(!menuApres(disposition::positionCase(26) + QPoint(10, 10)));
    }

    void cancellingThePrintDialogLeavesTheWindowAsItWas()
    {
        const ui::Vue avant = session.vue();
        // A zero timer fires inside the dialog's own event loop, once the click below has opened
        // the dialog and blocked. It then rejects the dialog.
        QTimer::singleShot(0, [] {
            if (auto *dialogue = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()))
                dialogue->reject();
        });
        QTest::mouseClick(tableau.findChild<QToolButton *>(u"boutonImprimer"_s), Qt::LeftButton);
        // After the cancel, the view must be unchanged, no modal dialog may be left, and the
        // window must still be shown.
        QCOMPARE(session.vue(), avant);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(tableau.isVisible());
    }
};

// Creates the application object, and the slots then run in the order they are declared.
QTEST_MAIN(TestImpression)
#include "tst_impression.moc"
