// The table on a projector: every window at every zoom level and in full
// screen, sharp, and still answering the pointer and the keys. Run on a
// 3840 x 2160 screen (see the CMake registration).
#include "Carte.h"
#include "CaseElement.h"
#include "Disposition.h"
#include "Echelonne.h"
#include "FicheElement.h"
#include "Graphe.h"
#include "ImageCase.h"
#include "Legende.h"
#include "OptionsZoom.h"
#include "ReglagesZoom.h"
#include "Schemas.h"
#include "Session.h"
#include "Tableau.h"
#include "Tracegraphe.h"
#include "VueRetenue.h"
#include "Zoom.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

// The primary screen the suite expects; the main-window test fails at once on any other size.
const QSize ecranProjecteur { 3840, 2160 };

// The full-screen factor on the projector: the height limits it.
const qreal facteurPleinEcran = 2160.0 / 542;

// Reference drawing of box z in the physical-state mode, on a surface of the box's size at pixel
// ratio `ratio`.
QImage dessinCase(int z, qreal ratio)
{
    ui::Surface surface(disposition::tailleCase, ratio);
    ui::dessineCase(surface, z, ui::modeEtatPhysique);
    return surface.image();
}

// Pixels only: the pixel ratio an image is tagged with says how it is shown,
// not what it shows.
bool memesPixels(QImage a, QImage b)
{
    // Both ratios are set to 1 so that equality weighs only the pixels, not the tag.
    a.setDevicePixelRatio(1);
    b.setDevicePixelRatio(1);
    // Both images are converted to one format, so images with the same pixels in different formats
    // compare equal; alpha is dropped.
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// Opens `tableau` as the program does, at `niveau` or in full screen.
void ouvre(Tableau &tableau, Session &session, int niveau, bool plein)
{
    // Level and full screen are set on the session's zoom before affiche, so the window opens
    // already at them.
    session.zoom().setNiveau(niveau);
    session.zoom().setPleinEcran(plein);
    tableau.affiche();
    // Waiting for exposure, then for activation, lets later key clicks and tool-tips reach the
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(&tableau));
    tableau.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tableau));
}

// The background's menu: the image commands and the zoom's.
QMenu *menuDuFond(const Tableau &tableau)
{
    // The background menu is recognised by its action named "pleinEcran". The first such menu
    // wins, and nullptr comes back when there is none.
    for (QMenu *menu : tableau.findChildren<QMenu *>()) {
        for (const QAction *action : menu->actions()) {
            if (action->objectName() == u"pleinEcran"_s)
                return menu;
        }
    }
    return nullptr;
}

// Runs `geste`, which opens a modal card, and tells which element the card showed.
int carteOuverte(Session &session, const std::function<void()> &geste)
{
    int vu = 0;
    // Queued with zero delay before geste runs, so the modal card's own event loop runs it. It
    // reads the element the session holds while the card is open, then closes the card so geste
    // can return. If no modal widget is active at that moment, vu stays 0.
    QTimer::singleShot(0, [&session, &vu] {
        if (QWidget *carte = QApplication::activeModalWidget()) {
            vu = session.numero();
            carte->close();
        }
    });
    geste();
    return vu;
}

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void levelsStepThroughTheListAndStopAtItsEnds()
    {
        // A fresh zoom starts at 100, which reduit cannot go below.
        ui::Zoom zoom;
        QCOMPARE(zoom.niveau(), 100);
        zoom.reduit();
        QCOMPARE(zoom.niveau(), 100);
        QList<int> vus;
        for (int i = 0; i < 8; ++i) {
            zoom.agrandit();
            vus.append(zoom.niveau());
        }
        // Six steps reach 300, and the last two clicks stay there.
        QCOMPARE(vus, QList<int>({ 125, 150, 175, 200, 250, 300, 300, 300 }));
        zoom.reduit();
        QCOMPARE(zoom.niveau(), 250);
        zoom.setNiveau(160); // to the nearest level
        // 160 is 10 from 150 and 15 from 175, hence 150.
        QCOMPARE(zoom.niveau(), 150);
        zoom.retablit();
        QCOMPARE(zoom.niveau(), 100);
    }

    void theLevelStepsDownToTheLargestThatFitsTheScreen_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<int>("tient");
        // Each row gives the asked level, the screen, and the level returned for 851 x 600 at 100
        // %. At 200 % that size would be 1702 x 1200, taller than 1080, while 175 % gives 1489 x
        // 1050.
        QTest::newRow("300 % on a projector") << 300 << QSize(3840, 2160) << 300;
        QTest::newRow("200 % on a 1920 x 1080 screen") << 200 << QSize(1920, 1080) << 175;
        QTest::newRow("150 % on a 1024 x 768 screen") << 150 << QSize(1024, 768) << 100;
        // Even when 851 x 600 is wider than the screen, the lowest level, 100, is kept.
        QTest::newRow("100 % on an 800 x 600 screen") << 100 << QSize(800, 600) << 100;
    }
    void theLevelStepsDownToTheLargestThatFitsTheScreen()
    {
        QFETCH(int, niveau);
        QFETCH(QSize, ecran);
        QFETCH(int, tient);
        QCOMPARE(ui::niveauQuiTient(niveau, QSize(851, 600), ecran), tient);
    }

    void everythingInTheMainWindowScalesTogether()
    {
        // Every pixel value below assumes the projector's 3840 x 2160 as the primary screen.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), ecranProjecteur);
        Session session;
        Tableau tableau(session);
        ouvre(tableau, session, 200, false);
        // The 100 % size, 801 x 542 (checked below), times 2.
        QCOMPARE(tableau.size(), QSize(1602, 1084));
        QCOMPARE(session.zoom().facteur(), 2.0);
        const QRect ecran = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(tableau.geometry().center(), ecran.center());
        QCOMPARE(tableau.findChild<CaseElement *>(u"P26"_s)->geometry(), QRect(QPoint(624, 464), QSize(82, 98)));
        QCOMPARE(tableau.findChild<QFrame *>(u"cle"_s)->geometry(), QRect(544, 192, 178, 194));
        // Label fonts take twice their 100 % pixel sizes, 27 and 11.
        QCOMPARE(tableau.findChild<QLabel *>(u"symboleCle"_s)->font().pixelSize(), 2 * 27);
        QCOMPARE(tableau.findChild<QLabel *>(u"noteConditionsNormales"_s)->font().pixelSize(), 2 * 11);
        QCOMPARE(tableau.findChild<QFrame *>(u"cle"_s)->lineWidth(), 2);
        auto *etat = tableau.findChild<QToolButton *>(u"boutonEtatPhysique"_s);
        QCOMPARE(etat->geometry(), QRect(128, 0, 178, 82));
        // Twice the 63 x 20 icon the button has at 100 %.
        QCOMPARE(etat->iconSize(), QSize(126, 40));
        QCOMPARE(etat->font().pixelSize(), 2 * 11);

        // And back, as at the start.
        QTest::keyClick(&tableau, Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(tableau.size(), QSize(801, 542));
        QCOMPARE(tableau.findChild<CaseElement *>(u"P26"_s)->geometry(), disposition::cadreCase(26));
        QCOMPARE(etat->font().pixelSize(), 11);
        QCOMPARE(etat->iconSize(), QSize(63, 20));
    }

    void keysWheelAndMenuChangeTheLevel()
    {
        Session session;
        Tableau tableau(session);
        ouvre(tableau, session, 100, false);
        // Ctrl with Plus or with Equal both enlarge; Ctrl with Minus reduces.
        QTest::keyClick(&tableau, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(session.zoom().niveau(), 125);
        QTest::keyClick(&tableau, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(session.zoom().niveau(), 150);
        QTest::keyClick(&tableau, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(session.zoom().niveau(), 125);
        // One vertical wheel notch (angle delta 120) with Ctrl held steps up one level, from 125
        // to 150.
        QWheelEvent roulette(QPointF(10, 300), tableau.mapToGlobal(QPointF(10, 300)), {}, { 0, 120 }, Qt::NoButton,
            Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&tableau, &roulette);
        QCOMPARE(session.zoom().niveau(), 150);
        // 801 x 542 times 1.5: 1201.5 rounds to 1202, and 542 gives 813.
        QCOMPARE(tableau.size(), QSize(1202, 813));
        auto *annonce = tableau.findChild<QLabel *>(u"annonceZoom"_s);
        // The announcement is checked only when the window really is active.
        if (tableau.isActiveWindow()) {
            QVERIFY(annonce && annonce->isVisible());
            QCOMPARE(annonce->text(), u"150 %"_s);
        }
        QStringList commandes;
        for (const QAction *action : menuDuFond(tableau)->actions())
            commandes.append(action->text());
        for (const QString &attendue : { u"Agrandir"_s, u"Réduire"_s, u"Taille normale"_s, u"Plein écran"_s })
            QVERIFY2(commandes.contains(attendue), qPrintable(attendue));
        // The menu opens at the zoom too, its text one and a half times its size.
        QContextMenuEvent clicDroit(QContextMenuEvent::Mouse, QPoint(10, 300), tableau.mapToGlobal(QPoint(10, 300)));
        QApplication::sendEvent(&tableau, &clicDroit);
        QMenu *menu = menuDuFond(tableau);
        QTRY_VERIFY(menu->isVisible());
        // The application's menu font in pixels, times 1.5, rounded.
        QCOMPARE(menu->font().pixelSize(), qRound(QFontInfo(QApplication::font(menu)).pixelSize() * 1.5));
        menu->close();
    }

    // A picture at zoom 2 on a screen of ratio 1 is the picture at 100 % on a
    // screen of ratio 2, pixel for pixel: never an enlarged bitmap.
    void picturesAtZoomTwoAreThePicturesAtRatioTwo()
    {
        Session session;
        Tableau tableau(session);
        ouvre(tableau, session, 200, false);
        // Four boxes, each compared with a drawing made directly at ratio 2.
        for (int z : { 1, 26, 57, 103 })
            QVERIFY2(memesPixels(tableau.findChild<CaseElement *>(u"P"_s + QString::number(z))->image().toImage(),
                         dessinCase(z, 2)),
                qPrintable(QString::number(z)));
        // Shows the comparison can tell the two apart: the 100 % drawing scaled to 82 x 98 differs
        // from the ratio-2 drawing.
        QVERIFY(!memesPixels(dessinCase(26, 2), dessinCase(26, 1).scaled(82, 98)));

        auto *legende = tableau.findChild<ui::VueRetenue *>(u"legende"_s);
        // QTRY, because the legend's surface reaches ratio 2 only after a redraw.
        QTRY_COMPARE(legende->surface().ratio(), 2.0);
        ui::Surface attendue(disposition::legende.size(), 2);
        ui::dessineLegende(attendue, ui::schema(ui::modeEtatPhysique).legende());
        QVERIFY(memesPixels(legende->surface().image(), attendue.image()));

        // The key box is a frame of labels that Qt draws with fonts at the
        // zoom: its layout is the layout at 100 % times two.
        Session sessionNormale;
        // A second table from a fresh session, never opened; its widgets serve as the 100 %
        // layout.
        Tableau normal(sessionNormale);
        for (const QString &nom : { u"cle"_s, u"numeroCle"_s, u"masseCle"_s, u"symboleCle"_s, u"nomCle"_s }) {
            const QWidget *aZoomDeux = tableau.findChild<QWidget *>(nom);
            const QWidget *aCent = normal.findChild<QWidget *>(nom);
            // Position and size are both exactly doubled, with no rounding slack.
            QCOMPARE(aZoomDeux->geometry(), QRect(aCent->geometry().topLeft() * 2, aCent->size() * 2));
            QCOMPARE(aZoomDeux->font().pixelSize(), 2 * aCent->font().pixelSize());
        }
        QCOMPARE(tableau.findChild<QFrame *>(u"cle"_s)->lineWidth(), 2);

        session.setNumero(26);
        Carte carte(session, tableau, &tableau);
        carte.show();
        QVERIFY(QTest::qWaitForWindowExposed(&carte));
        // The card is twice tailleFiche, and its sheet at ratio 2 has the same pixels as fiche
        // drawn directly.
        QCOMPARE(carte.size(), tailleFiche * 2);
        auto *feuille = carte.findChild<ui::VueRetenue *>(u"feuille"_s);
        QCOMPARE(feuille->surface().ratio(), 2.0);
        ui::Surface ficheAttendue(tailleFiche, 2);
        fiche(ficheAttendue, 26, session.mode());
        QVERIFY(memesPixels(feuille->surface().image(), ficheAttendue.image()));
        carte.close();

        // Two graph choices, each compared with tracegraphe drawn on an 801 x 542 surface at ratio
        // 2.
        for (int choix : { 1, 3 }) {
            session.setChoixgraphe(choix);
            Graphe graphe(session, &tableau);
            QCOMPARE(graphe.size(), tableau.size());
            const ui::Surface &vue = graphe.findChild<ui::VueRetenue *>()->surface();
            ui::Surface grapheAttendu(QSize(801, 542), 2);
            tracegraphe(grapheAttendu, choix);
            QVERIFY(memesPixels(const_cast<ui::Surface &>(vue).image(), grapheAttendu.image()));
        }
    }

    void pointerAndKeysStillRight_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<bool>("plein");
        QTest::newRow("100 %") << 100 << false;
        QTest::newRow("200 %") << 200 << false;
        // Full screen at level 100: the screen, not the level, sets the factor.
        QTest::newRow("full screen") << 100 << true;
    }
    void pointerAndKeysStillRight()
    {
        QFETCH(int, niveau);
        QFETCH(bool, plein);
        Session session;
        Tableau tableau(session);
        ouvre(tableau, session, niveau, plein);
        if (plein) {
            QTRY_COMPARE(tableau.size(), ecranProjecteur);
            // 2160 / 542, about 3.985; the height limits because 3840 / 801 is larger.
            QCOMPARE(session.zoom().facteur(), facteurPleinEcran);
        }
        const qreal facteur = session.zoom().facteur();

        // The graph's guides and read-out, in the graph's own pixels.
        session.setChoixgraphe(1);
        {
            Graphe graphe(session, &tableau);
            graphe.show();
            QVERIFY(QTest::qWaitForWindowExposed(&graphe));
            // x = 80 + 6 × 26 = 236, y = 300.
            const QPoint fer3 { 80 + 6 * 26, 300 }; // above iron, in pixels at 100 %
            graphe.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&graphe));
            // Where the drawing starts: centred on the screen in full screen.
            const QPoint origine = graphe.findChild<ui::VueRetenue *>()->pos();
            QTest::mouseMove(graphe.windowHandle(), QPoint(5, 5)); // the pointer may already stand there
            // At factor 2 the pointer goes to origine + (472, 600).
            QTest::mouseMove(graphe.windowHandle(), origine + (QPointF(fer3) * facteur).toPoint());
            QWidget *ligne2 = graphe.findChild<QWidget *>(u"guideVertical"_s);
            QTRY_VERIFY(ligne2->isVisible());
            // The guide's left edge must lie within one pixel of origine.x + 236 × factor.
            QVERIFY(qAbs(ligne2->geometry().left() - origine.x() - fer3.x() * facteur) <= 1);
            // One 100 % pixel wide after rounding both edges: at factor 2, 474 − 472 = 2.
            QCOMPARE(ligne2->width(), qRound((fer3.x() + 1) * facteur) - qRound(fer3.x() * facteur));
            QTRY_VERIFY(QToolTip::text().startsWith(u"fer (Z = 26)"_s));
            QToolTip::hideText();
        }

        // The middle of iron's box, in the window, where the pointer is.
        const QPoint fer = tableau.findChild<CaseElement *>(u"P26"_s)->geometry().center();
        // The scaled box's centre must still hit the box itself.
        QCOMPARE(tableau.childAt(fer)->objectName(), u"P26"_s);
        QTest::mouseMove(tableau.childAt(fer), tableau.childAt(fer)->rect().center());
        QTRY_COMPARE(tableau.findChild<QLabel *>(u"nomCle"_s)->text(), u"fer"_s);
        // The click opens the card; carteOuverte closes it and returns 26.
        QCOMPARE(carteOuverte(session, [&] { QTest::mouseClick(tableau.childAt(fer), Qt::LeftButton); }), 26);

        // Keyboard: from iron one box right, with the focus ring around it.
        tableau.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tableau));
        QTest::keyClick(tableau.childAt(fer), Qt::Key_Right);
        auto *cobalt = tableau.findChild<CaseElement *>(u"P27"_s);
        QCOMPARE(tableau.focusWidget(), cobalt);
        // A 2-pixel ring, scaled and rounded: 4 at 200 %, 8 in full screen (2 × 3.985 = 7.97).
        const int anneau = qRound(2 * facteur);
        QTRY_COMPARE(tableau.findChild<QWidget *>(u"cadreFocus"_s)->geometry(),
            cobalt->geometry().adjusted(-anneau, -anneau, anneau, anneau));
        QCOMPARE(cobalt->accessibleName(), u"Carte d'identité cobalt"_s);

        // The card's arrows, at the same zoom.
        session.setNumero(26);
        Carte carte(session, tableau, &tableau);
        carte.show();
        QVERIFY(QTest::qWaitForWindowExposed(&carte));
        // The card's size is tailleFiche scaled by the table's factor through zoome.
        QCOMPARE(carte.size(), ui::zoome(QRect(QPoint(), tailleFiche), facteur).size());
        QWidget *apres = carte.findChild<QWidget *>(u"apres"_s);
        // Clicked at the button's bottom-right pixel, so the enlarged button must answer over its
        // whole area.
        QTest::mouseClick(apres, Qt::LeftButton, {}, apres->rect().bottomRight());
        QCOMPARE(session.numero(), 27);
        carte.close();
    }

    void fullScreenFillsTheScreenCentredAndLeavesWithEscape()
    {
        Session session;
        Tableau tableau(session);
        ouvre(tableau, session, 150, false);
        QTest::keyClick(&tableau, Qt::Key_F11);
        QTRY_COMPARE(tableau.windowState(), Qt::WindowFullScreen);
        QTRY_COMPARE(tableau.size(), ecranProjecteur);
        QCOMPARE(session.zoom().facteur(), facteurPleinEcran);
        // The content, 801 x 542 times the factor, centred across the screen.
        const int largeur = qRound(801 * facteurPleinEcran);
        const QPoint origine((3840 - largeur) / 2, 0);
        QCOMPARE(tableau.findChild<CaseElement *>(u"P1"_s)->pos(),
            origine + ui::zoome(disposition::cadreCase(1), facteurPleinEcran).topLeft());
        // A control made only now, the first time it is asked for, takes its place there too.
        QTest::mouseClick(tableau.findChild<QToolButton *>(u"boutonTemperature"_s), Qt::LeftButton);
        QTRY_VERIFY(tableau.findChild<QWidget *>(u"reglageTemperature"_s));
        // Its scaled frame is shifted by the same origin as the boxes.
        QCOMPARE(tableau.findChild<QWidget *>(u"reglageTemperature"_s)->geometry(),
            ui::zoome(disposition::reglageTemperature, facteurPleinEcran).translated(origine));
        QTest::mouseClick(tableau.findChild<QToolButton *>(u"boutonTemperature"_s), Qt::LeftButton);
        // The gradient reaches every edge: no white band around the content.
        const QImage ecran = tableau.grab().toImage();
        // Two bottom corners and a point on the left edge, all outside the 3192-pixel-wide
        // content.
        for (QPoint coin : { QPoint(5, 2150), QPoint(3830, 2150), QPoint(5, 1500) })
            QVERIFY2(ecran.pixelColor(coin) != QColor(Qt::white), qPrintable(u"%1,%2"_s.arg(coin.x()).arg(coin.y())));
        // The bottom shows the colour of the window's last line at 100 % (y = 541).
        QCOMPARE(ecran.pixelColor(3830, 2159), QColor(205, 205, 187));

        // A window opened now takes the same factor. The graph fills the
        // screen too, its drawing at the table's size and centred like it,
        // not stretched to the screen's shape with a blank band beside it.
        {
            Graphe graphe(session, &tableau);
            auto *dessin = graphe.findChild<ui::VueRetenue *>();
            // A graph made after entering full screen starts with a surface at the full-screen
            // ratio and the logical size 801 x 542.
            QCOMPARE(dessin->surface().ratio(), facteurPleinEcran);
            QCOMPARE(dessin->surface().taille(), QSize(801, 542));
            graphe.show();
            QVERIFY(QTest::qWaitForWindowExposed(&graphe));
            QTRY_COMPARE(graphe.size(), ecranProjecteur);
            // The drawing sits at the table's origin with its scaled size, 3192 pixels wide.
            QCOMPARE(dessin->geometry(), QRect(origine, ui::zoome(QRect(0, 0, 801, 542), facteurPleinEcran).size()));
            // Escape hides the graph and leaves the table in full screen.
            QTest::keyClick(&graphe, Qt::Key_Escape);
            QVERIFY(!graphe.isVisible());
        }
        tableau.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tableau));

        QTest::keyClick(&tableau, Qt::Key_Escape);
        // Escape leaves full screen, and the table returns to its 150 % size.
        QTRY_COMPARE(tableau.windowState(), Qt::WindowNoState);
        QTRY_COMPARE(tableau.size(), QSize(1202, 813));
        QCOMPARE(session.zoom().facteur(), 1.5);
    }

    // Tool-tips, the graphs' read-out among them, take the zoom, and give it
    // back whole at 100 %.
    void toolTipsTakeTheZoom()
    {
        ui::Zoom zoom;
        const QFont normale = QToolTip::font();
        // Ties the tool-tip font to this zoom's factor.
        ui::echelonneBulles(zoom);
        zoom.setFacteur(2.0);
        // Measured through QFontInfo, since the saved font may be set in points.
        QCOMPARE(QToolTip::font().pixelSize(), 2 * QFontInfo(normale).pixelSize());
        zoom.setFacteur(1.0);
        // At factor 1 the very same font comes back, not a pixel-sized copy of it.
        QCOMPARE(QToolTip::font(), normale);
    }

    // A laptop's screen beside the projector: the window taken from one to
    // the other takes the largest level that fits each, centred on it, and
    // full screen fills whichever screen the window is on.
    void aScreenChangeAppliesTheRulesAgain()
    {
        QScreen *projecteur = QGuiApplication::primaryScreen();
        // The second screen, 1366 x 768, is required.
        QScreen *portable = QGuiApplication::screens().at(1);
        QCOMPARE(portable->size(), QSize(1366, 768));
        Session session;
        Tableau tableau(session);
        ouvre(tableau, session, 200, false);
        QCOMPARE(tableau.size(), QSize(1602, 1084));

        tableau.windowHandle()->setScreen(portable);
        // 200 % and 150 % would be 1084 and 813 tall, over 768. 125 % gives 1001 x 678 (801 × 1.25
        // = 1001.25, 542 × 1.25 = 677.5).
        QTRY_COMPARE(session.zoom().facteur(), 1.25);
        QTRY_COMPARE(tableau.size(), QSize(1001, 678));
        QCOMPARE(tableau.geometry().center(), portable->geometry().center());
        QCOMPARE(session.zoom().niveau(), 200); // the level asked for stays, for a larger screen

        // Back on the projector, the kept level 200 fits again.
        tableau.windowHandle()->setScreen(projecteur);
        QTRY_COMPARE(session.zoom().facteur(), 2.0);
        QTRY_COMPARE(tableau.size(), QSize(1602, 1084));
        QCOMPARE(tableau.geometry().center(), projecteur->geometry().center());

        QTest::keyClick(&tableau, Qt::Key_F11);
        QTRY_COMPARE(tableau.size(), ecranProjecteur);
        tableau.windowHandle()->setScreen(portable);
        QTRY_COMPARE(tableau.size(), portable->size());
        // The new screen sets the factor: 768 / 542, about 1.417, is below 1366 / 801.
        QCOMPARE(session.zoom().facteur(), 768.0 / 542);
        QTest::keyClick(&tableau, Qt::Key_Escape);
        QTRY_COMPARE(tableau.windowState(), Qt::WindowNoState);
    }

    void printAndExportDoNotDependOnTheZoom()
    {
        Session session;
        Tableau tableau(session);
        ouvre(tableau, session, 100, false);
        // The background menu's first action, triggered directly, puts the table's image on the
        // clipboard.
        QAction *copier = menuDuFond(tableau)->actions().constFirst();
        copier->trigger();
        const QImage normale = QGuiApplication::clipboard()->image();
        session.zoom().setNiveau(250);
        QTRY_COMPARE(session.zoom().facteur(), 2.5);
        copier->trigger();
        // At 250 % the copy equals the one made at 100 %.
        QCOMPARE(QGuiApplication::clipboard()->image(), normale);
    }

    void theCommandLineSetsTheZoomForOneRun_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<bool>("plein");
        QTest::addColumn<bool>("refuse");
        // Each row gives the arguments, the level and full screen expected after applying them to
        // a zoom remembered at 200, and whether the options are refused.
        QTest::newRow("nothing keeps the remembered level") << QStringList() << 200 << false << false;
        QTest::newRow("150") << QStringList { u"--zoom"_s, u"150"_s } << 150 << false << false;
        QTest::newRow("with a sign") << QStringList { u"--zoom=175%"_s } << 175 << false << false;
        // 400 is accepted, but the level goes to 300, the largest.
        QTest::newRow("400 is the largest level") << QStringList { u"--zoom"_s, u"400"_s } << 300 << false << false;
        // A refused value gives 100, not the remembered 200.
        QTest::newRow("not a number") << QStringList { u"--zoom"_s, u"grand"_s } << 100 << false << true;
        QTest::newRow("below 50") << QStringList { u"--zoom"_s, u"40"_s } << 100 << false << true;
        QTest::newRow("above 400") << QStringList { u"--zoom"_s, u"401"_s } << 100 << false << true;
        QTest::newRow("full screen") << QStringList { u"--plein-ecran"_s } << 200 << true << false;
    }
    void theCommandLineSetsTheZoomForOneRun()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, niveau);
        QFETCH(bool, plein);
        QFETCH(bool, refuse);
        // The program name comes first, as in argv.
        const ui::OptionsZoom options = ui::litOptions(QStringList { u"classification"_s } + arguments);
        QCOMPARE(!options.erreur.isEmpty(), refuse);
        if (refuse)
            QVERIFY(options.erreur.contains(u"100 %"_s));
        ui::Zoom zoom;
        zoom.setNiveau(200); // remembered
        ui::appliqueOptions(options, zoom);
        QCOMPARE(zoom.niveau(), niveau);
        QCOMPARE(zoom.pleinEcran(), plein);
    }

    void theHelpListsTheOptionsInFrench()
    {
        const ui::OptionsZoom options = ui::litOptions({ u"classification"_s, u"--help"_s });
        QVERIFY(options.aide);
        for (const QString &texte : { u"--zoom <POURCENT>"_s, u"--plein-ecran"_s, u"plein écran"_s })
            QVERIFY2(options.texteAide.contains(texte), qPrintable(options.texteAide));
    }

    void settingsAreRememberedAndADamagedFileIsIgnored()
    {
        // The directory and the settings file are removed when the test ends.
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(u"classification.ini"_s);
        {
            ui::Zoom zoom;
            ui::ReglagesZoom reglages(zoom, fichier);
            reglages.retiens();
            zoom.setNiveau(250);
            zoom.setPleinEcran(true);
        }
        {
            ui::Zoom zoom;
            ui::ReglagesZoom reglages(zoom, fichier);
            // A new pair on the same file reads 250 % and full screen at construction.
            QCOMPARE(zoom.niveau(), 250);
            QVERIFY(zoom.pleinEcran());
        }
        for (const QByteArray &abime :
            { QByteArray("[affichage]\nzoom=\"\x01\x02\nplein[[=\n"),
                QByteArray("[affichage]\nzoom=9000\npleinEcran=peut-etre\n"), QByteArray("\xff\xfe\x00garbage", 11) }) {
            QFile ecrit(fichier);
            QVERIFY(ecrit.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ecrit.write(abime);
            ecrit.close();
            ui::Zoom zoom;
            ui::ReglagesZoom reglages(zoom, fichier);
            // Each damaged file gives the defaults: 100 % and windowed.
            QCOMPARE(zoom.niveau(), 100);
            QVERIFY(!zoom.pleinEcran());
            reglages.retiens();
            zoom.setNiveau(175);
            ui::Zoom relu;
            ui::ReglagesZoom relecture(relu, fichier);
            // zoom is still alive when relu reads the file, so the change must reach it at once
            // and replace the damaged content.
            QCOMPARE(relu.niveau(), 175);
        }
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
