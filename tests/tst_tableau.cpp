/*
 * Tests the main window Tableau and the box pictures it draws, using one window and one session
 * for every slot. The slots run in declaration order, and several of them depend on the mode the
 * previous one left. Box pictures are drawn offscreen by imageCase and probed with helpers that
 * find a colour, the darkest ink or the first inked column. Window tests click or hover named
 * child widgets, then read the key labels, the legend's surface and the session. The rest check
 * grid positions, screen-reader access, keyboard shortcuts and the background.
 */
#include "CaseElement.h"
#include "Disposition.h"
#include "Elements.h"
#include "Encre.h"
#include "ImageCase.h"
#include "Legende.h"
#include "Pixels.h"
#include "Schemas.h"
#include "Session.h"
#include "Surface.h"
#include "Tableau.h"
#include "Teintes.h"
#include "VueRetenue.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;
using enum ui::Mode;
namespace teintes = ui::teintes;

namespace {

// The picture of element z in a mode, drawn after a pass in the physical
// state mode as at start-up, so that the canvas carries the same state.
QImage imageCase(int z, int mode)
{
    // Drawing element 103 in the physical-state mode first gives the canvas the state start-up
    // leaves it in.
    ui::Surface dessine(disposition::tailleCase);
    ui::dessineCase(dessine, 103, modeEtatPhysique);
    ui::dessineCase(dessine, z, mode);
    // copy() gives an image with its own data, independent of the surface that goes out of scope.
    return dessine.image().copy();
}

// Whether a pixel of the zone has the colour, give or take the smoothing of
// text edges (`ecart`, summed over the three components).
bool contientCouleur(const QImage &image, QRect zone, QRgb couleur, int ecart = 0)
{
    // The zone bounds are inclusive. The distance is the sum of the three channel differences, so
    // with ecart 0 only the exact colour matches.
    for (int x = zone.left(); x <= zone.right(); ++x)
        for (int y = zone.top(); y <= zone.bottom(); ++y) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(couleur)) + std::abs(qGreen(p) - qGreen(couleur))
                    + std::abs(qBlue(p) - qBlue(couleur))
                <= ecart)
                return true;
        }
    return false;
}

// 90 accepts, for example, a pixel 30 off in each channel, as found at the smoothed edges of text.
constexpr int lissage = 90;

// The darkest pixel of a zone: the heart of a stroke of text.
QRgb encre(const QImage &image, QRect zone)
{
    // The scan starts from white and keeps the first of several equally dark pixels.
    QRgb plusSombre = qRgb(255, 255, 255);
    for (int x = zone.left(); x <= zone.right(); ++x)
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < qGray(plusSombre))
                plusSombre = image.pixel(x, y);
    return plusSombre;
}

// Leftmost pixel of a zone darker than the white ground, or -1.
int premiereEncre(const QImage &image, QRect zone)
{
    // The scan runs column by column, so the first hit is the leftmost inked x. Anything with a
    // grey level under 200 counts as ink.
    for (int x = zone.left(); x <= zone.right(); ++x)
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 200)
                return x;
    return -1;
}

} // namespace

class TestTableau : public QObject
{
    Q_OBJECT

    Session session;
    // The window is created in initTestCase and deleted in cleanupTestCase, so every slot sees the
    // state the previous ones left.
    Tableau *tableau = nullptr;

    // Looks a child up by object name. Q_ASSERT is compiled out in release builds, where a wrong
    // name gives nullptr.
    template<typename T> T *controle(const char *nom)
    {
        T *trouve = tableau->findChild<T *>(QLatin1StringView(nom));
        Q_ASSERT(trouve);
        return trouve;
    }
    QString legende(const char *nom) { return controle<QLabel>(nom)->text(); }
    // Reads the legend from the image its surface holds, not from a window grab.
    QImage imageLegende() { return controle<ui::VueRetenue>("legende")->surface().image(); }
    void clique(const char *nomCase) { QTest::mouseClick(controle<QToolButton>(nomCase), Qt::LeftButton); }

private Q_SLOTS:
    void initTestCase()
    {
        // The session is a member, so it outlives the window built on it.
        tableau = new Tableau(session);
        tableau->show();
        QVERIFY(QTest::qWaitForWindowExposed(tableau));
    }
    void cleanupTestCase() { delete tableau; }

    void boxesStandOnTheGrid_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QPoint>("coin");
        // Columns are 40 apart and rows 48 apart, one pixel less than a box's 41x49, so
        // neighbouring boxes share an edge. Helium at 712 is 32 + 17x40.
        QTest::newRow("hydrogen") << 1 << QPoint(32, 88);
        QTest::newRow("helium") << 2 << QPoint(712, 88);
        QTest::newRow("boron") << 5 << QPoint(512, 136);
        // Lanthanum is 32 + 2x40 across and 88 + 5x48 down. Actinium is one row lower, at 376.
        QTest::newRow("lanthanum") << 57 << QPoint(112, 328);
        QTest::newRow("hafnium") << 72 << QPoint(152, 328);
        QTest::newRow("actinium") << 89 << QPoint(112, 376);
        // The separate block starts at x 176 and y 432. Lutetium at 696 is 176 + 13x40, and the
        // next row is 48 lower, at 480.
        QTest::newRow("cerium") << 58 << QPoint(176, 432);
        QTest::newRow("lutetium") << 71 << QPoint(696, 432);
        QTest::newRow("thorium") << 90 << QPoint(176, 480);
        QTest::newRow("lawrencium") << 103 << QPoint(696, 480);
    }
    void boxesStandOnTheGrid()
    {
        QFETCH(int, z);
        QFETCH(QPoint, coin);
        auto *boite = controle<CaseElement>(qPrintable(u"P"_s + QString::number(z)));
        QCOMPARE(boite->geometry(), QRect(coin, QSize(41, 49)));
        // The name comes from the element table, indexed directly by z.
        QCOMPARE(boite->toolTip(), u"Carte d'identité "_s + Elements::table()[z].nom);
        QCOMPARE(boite->accessibleName(), boite->toolTip());
    }

    void aScreenReaderReadsTheBoxesAndTheKeyBox()
    {
        // P26 is the box for z = 26.
        QAccessibleInterface *fer = QAccessible::queryAccessibleInterface(controle<QWidget>("P26"));
        QVERIFY(fer);
        QCOMPARE(fer->role(), QAccessible::Button);
        QCOMPARE(fer->text(QAccessible::Name), u"Carte d'identité fer"_s);
        QVERIFY(fer->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QAccessibleInterface *nom = QAccessible::queryAccessibleInterface(controle<QLabel>("nomCle"));
        QCOMPARE(nom->text(QAccessible::Name), controle<QLabel>("nomCle")->text());

        // Pressing a box through the screen reader opens its card, after the
        // call has returned: the screen reader is not kept waiting while the
        // card stays open.
        int carteDe = 0;
        bool repondu = false;
        bool ouverteAvantLaReponse = false;
        // Every 10 ms, the timer closes whatever modal window is open and notes whether doAction
        // had returned by then. A card opened within doAction would run its own loop, fire this
        // timer early and set ouverteAvantLaReponse.
        QTimer fermeCarte;
        connect(&fermeCarte, &QTimer::timeout, this, [&] {
            if (QWidget *carte = QApplication::activeModalWidget()) {
                ouverteAvantLaReponse = !repondu;
                // The session's number at that moment shows whose card was open.
                carteDe = session.numero();
                carte->close();
            }
        });
        fermeCarte.start(10);
        fer->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        repondu = true;
        // QTRY waits for the card, which opens only once control is back in the event loop.
        QTRY_COMPARE(carteDe, 26);
        QVERIFY(!ouverteAvantLaReponse);
    }

    void theMendeleevLinkIsReachedAndFollowedFromTheKeyboard()
    {
        auto *lien = controle<QLabel>("lienMendeleiev");
        QSignalSpy demandes(&session, &Session::mendeleievDemande);
        const QImage sansFocus = lien->grab().toImage();
        tableau->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tableau));
        auto *quitter = controle<QToolButton>("quitter");
        quitter->setFocus(Qt::TabFocusReason);
        // A single Tab from the quit button reaches the link, and the focused link looks
        // different.
        QTest::keyClick(quitter, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), lien);
        QVERIFY(lien->grab().toImage() != sansFocus);
        QTest::keyClick(lien, Qt::Key_Return);
        QTest::keyClick(lien, Qt::Key_Space);
        // Return and Space each send one request, which makes two.
        QCOMPARE(demandes.size(), 2);

        QAccessibleInterface *acces = QAccessible::queryAccessibleInterface(lien);
        QCOMPARE(acces->role(), QAccessible::Link);
        QCOMPARE(acces->text(QAccessible::Name), u"Mendeleïev"_s);
        QVERIFY(acces->state().focusable);
        quitter->setFocus(Qt::TabFocusReason);
        // The screen reader's focus action alone moves the focus onto the link.
        acces->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(QApplication::focusWidget(), lien);
        acces->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press action adds a third request. QTRY allows for it arriving later.
        QTRY_COMPARE(demandes.size(), 3);
        // Closes the Mendel windows the requests opened, so that later slots find no stray
        // top-level windows.
        for (QWidget *fenetre : QApplication::topLevelWidgets())
            if (fenetre->inherits("Mendel"))
                fenetre->close();
        quitter->setFocus(Qt::TabFocusReason);
        // Once the link loses focus, it looks exactly as it did before.
        QCOMPARE(lien->grab().toImage(), sansFocus);
    }

    void everyBoxHasItsOwnPlace()
    {
        // The layout is read straight from disposition, with no widget involved.
        QSet<QPoint> places;
        for (int z = 1; z <= 103; ++z) {
            const QRect cadre = disposition::cadreCase(z);
            QVERIFY(QRect(QPoint(0, 0), disposition::client).contains(cadre));
            places.insert(cadre.topLeft());
        }
        // 103 distinct top-left corners mean no two boxes overlap exactly.
        QCOMPARE(places.size(), 103);
    }

    void theWindowHasItsCaptionAndClientArea()
    {
        QCOMPARE(tableau->windowTitle(), u"Classification périodique des éléments"_s);
        QCOMPARE(tableau->size(), QSize(801, 542));
        QCOMPARE(controle<QToolButton>("quitter")->toolTip(),
            u"sortie de l'application pour retrouver le module principal"_s);
        QCOMPARE(controle<QToolButton>("boutonRadioactifs")->text(), u"Élém. ra&dioactifs"_s);
        // The radioactive button keeps its mnemonic on the d.
        QCOMPARE(controle<QToolButton>("boutonRadioactifs")->geometry(), QRect(384, 0, 89, 41));
    }

    void boxPicturesTakeTheColourOfTheMode_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("fond");
        // No mode, a radioactive element and hydrogen in the families mode all keep a white
        // ground.
        QTest::newRow("plain") << 26 << int(modeAucun) << QColor(255, 255, 255);
        QTest::newRow("metal") << 26 << int(modeMetaux) << teintes::metal;
        QTest::newRow("hydrogen is no metal") << 1 << int(modeMetaux) << teintes::nonMetal;
        QTest::newRow("solid") << 6 << int(modeEtatPhysique) << teintes::solide;
        QTest::newRow("gas") << 8 << int(modeEtatPhysique) << teintes::gaz;
        QTest::newRow("liquid bromine") << 35 << int(modeEtatPhysique) << teintes::liquide;
        QTest::newRow("liquid mercury") << 80 << int(modeEtatPhysique) << teintes::liquide;
        QTest::newRow("radioactive ground stays white") << 92 << int(modeRadioactifs) << QColor(255, 255, 255);
        QTest::newRow("alkali") << 11 << int(modeFamilles) << teintes::alcalins;
        QTest::newRow("alkaline-earth") << 20 << int(modeFamilles) << teintes::alcalinoTerreux;
        QTest::newRow("halogen") << 17 << int(modeFamilles) << teintes::halogenes;
        QTest::newRow("noble gas") << 18 << int(modeFamilles) << teintes::gazNobles;
        QTest::newRow("hydrogen has no family") << 1 << int(modeFamilles) << QColor(255, 255, 255);
    }
    void boxPicturesTakeTheColourOfTheMode()
    {
        QFETCH(int, z);
        QFETCH(int, mode);
        QFETCH(QColor, fond);
        const QImage image = imageCase(z, mode);
        // The picture's bottom-right corner and its left column both carry the ground colour.
        QCOMPARE(pixel(image, 40, 48), rgb(fond));
        QCOMPARE(pixel(image, 0, 30), rgb(fond));
        // Number in black at the top left, symbol in navy, name in dark red.
    }

    void theNumberSymbolAndNameHaveTheirColours()
    {
        const QImage image = imageCase(26, modeAucun);
        // The number's darkest pixel must be neutral and dark (red equal to blue), which matches
        // black text.
        const QRgb nombre = encre(image, QRect(0, 0, 15, 12));
        QVERIFY(qGray(nombre) < 160 && qRed(nombre) == qBlue(nombre));
        const QRgb symbole = encre(image, QRect(0, 14, 41, 20));
        // The symbol needs blue above red by more than 60, with red equal to green, which matches
        // navy.
        QVERIFY(qBlue(symbole) > qRed(symbole) + 60 && qRed(symbole) == qGreen(symbole));
        const QRgb nom = encre(image, QRect(0, 36, 41, 12));
        // The name needs red above blue by more than 20, with green equal to blue, which matches
        // dark red.
        QVERIFY(qRed(nom) > qBlue(nom) + 20 && qGreen(nom) == qBlue(nom));
    }

    void theModesSortTheElementsAsTheTablesSay()
    {
        // The non-metals and gases are listed in full. Bromine (35) and mercury (80) are the only
        // liquids, and every other element is solid.
        const QList<int> nonMetaux
            = { 1, 2, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 33, 34, 35, 36, 52, 53, 54, 85, 86 };
        const QList<int> gaz = { 1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86 };
        for (int z = 1; z <= 103; ++z) {
            QCOMPARE(pixel(imageCase(z, modeMetaux), 40, 48),
                rgb(nonMetaux.contains(z) ? teintes::nonMetal : teintes::metal));
            const QColor etat = gaz.contains(z) ? teintes::gaz
                : (z == 35 || z == 80)          ? teintes::liquide
                                                : teintes::solide;
            QCOMPARE(pixel(imageCase(z, modeEtatPhysique), 40, 48), rgb(etat));
            // The badge is checked as ink in x 20 to 36, y 1 to 12. The loop draws 3 pictures for
            // each of the 103 elements.
            const bool badge = z == 43 || z == 61 || z >= 84;
            QCOMPARE(premiereEncre(imageCase(z, modeRadioactifs), QRect(20, 1, 17, 12)) >= 0, badge);
        }
    }

    void theNumberKeepsABlankBeforeIt()
    {
        const QImage image = imageCase(8, modeAucun);
        // Oxygen's number leaves at least two blank columns on the left.
        QVERIFY(premiereEncre(image, QRect(0, 0, 20, 10)) >= 2);
    }

    void everyNameFitsInsideTheFrame()
    {
        // The name's rows; columns 0 and 40 are under the box's frame.
        const QRect nom(0, 37, 41, 11);
        for (int z = 1; z <= 103; ++z) {
            const QImage image = imageCase(z, modeAucun);
            // adjusted(0,0,-40,0) keeps column 0 alone, and adjusted(40,0,0,0) keeps column 40
            // alone. No name may ink either column.
            QVERIFY2(premiereEncre(image, nom.adjusted(0, 0, -40, 0)) < 0, qPrintable(QString::number(z)));
            QVERIFY2(premiereEncre(image, nom.adjusted(40, 0, 0, 0)) < 0, qPrintable(QString::number(z)));
        }
        // Shrunk no further than needed: the longest names still span the box.
        for (int z : { 91, 101, 103 })
            QVERIFY(premiereEncre(imageCase(z, modeAucun), nom) <= 3);
        const QImage court = imageCase(79, modeAucun); // or
        // The short name starts past column 12, so short names are not pushed to the left edge.
        QVERIFY(premiereEncre(court, nom) > 12);
    }

    void theRadiusModeDrawsASphereWithADarkRedRing()
    {
        const QImage cesium = imageCase(55, modeRayonAtomique);
        // Outer radius 55 x 0.267 = 14.7 pixels round (19, 20), no symbol.
        QVERIFY(contientCouleur(cesium, QRect(32, 18, 3, 5), rgb(ui::rougeFonce)));
        // The sphere's body has this exact colour.
        QCOMPARE(pixel(cesium, 19, 33), qRgb(80, 120, 175) & 0xffffff);
        // A lighter highlight sits towards the upper left.
        QVERIFY(contientCouleur(cesium, QRect(10, 10, 8, 8), qRgb(160, 200, 255) & 0xffffff));
        // Even with the 90 tolerance, no navy symbol appears.
        QVERIFY(!contientCouleur(cesium, QRect(0, 14, 41, 20), rgb(ui::marine), lissage));
        // No radius, no sphere, and no symbol either.
        const QImage francium = imageCase(87, modeRayonAtomique);
        // Francium has no sphere colour anywhere in rows 10 to 34.
        QVERIFY(!contientCouleur(francium, QRect(0, 10, 41, 25), qRgb(80, 120, 175) & 0xffffff));
        QVERIFY(!contientCouleur(francium, QRect(0, 14, 41, 20), rgb(ui::marine), lissage));
        const QRgb nom = encre(francium, QRect(0, 36, 41, 12));
        // The name is still drawn in dark red.
        QVERIFY(qRed(nom) > qBlue(nom) + 20);
    }

    void hoveringABoxShowsItsElementInTheKeyBox()
    {
        // The key box starts on hydrogen. The number has a leading space, the mass is 1 and the
        // name is capitalised.
        QCOMPARE(legende("numeroCle"), u" 1"_s);
        QCOMPARE(legende("masseCle"), u"1"_s);
        QCOMPARE(legende("symboleCle"), u"H"_s);
        QCOMPARE(legende("nomCle"), u"Hydrogène"_s);

        QTest::mouseMove(controle<QWidget>("P26"), QPoint(20, 20));
        QCOMPARE(legende("numeroCle"), u" 26"_s);
        // The mass uses a decimal comma.
        QCOMPARE(legende("masseCle"), u"55,8"_s);
        QCOMPARE(legende("symboleCle"), u"Fe"_s);
        QCOMPARE(legende("nomCle"), u"fer"_s);

        // Leaving the box keeps the read-out.
        QTest::mouseMove(tableau, QPoint(5, 300));
        QCOMPARE(legende("nomCle"), u"fer"_s);

        QTest::mouseMove(controle<QWidget>("P1"), QPoint(20, 20));
        // After hovering, hydrogen shows 1,0 and a lower-case name, unlike its start-up text.
        QCOMPARE(legende("masseCle"), u"1,0"_s);
        QCOMPARE(legende("nomCle"), u"hydrogène"_s);
    }

    void entryPointsIgnoreAnIndexOutsideTheTable()
    {
        // 0, 104 and -5 all fall outside 1 to 103. The key box still shows hydrogen from the
        // previous slot.
        tableau->P_MouseMove(0);
        tableau->P_MouseMove(104);
        tableau->P_MouseMove(-5);
        QCOMPARE(legende("nomCle"), u"hydrogène"_s);
        const int avant = session.numero();
        // No card opens, and the session number stays the same.
        tableau->P_Click(0);
        tableau->P_Click(111);
        QCOMPARE(session.numero(), avant);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void theTableStartsInThePhysicalStateMode()
    {
        QVERIFY(controle<QToolButton>("boutonEtatPhysique")->isChecked());
        // No earlier slot has changed the mode, so the start-up mode still holds.
        QCOMPARE(session.mode(), int(modeEtatPhysique));
        QVERIFY(controle<QLabel>("noteConditionsNormales")->isVisible());
        QCOMPARE(pixel(imageLegende(), 17, 10), rgb(teintes::gaz));
        QCOMPARE(pixel(imageLegende(), 17, 30), rgb(teintes::liquide));
        QCOMPARE(pixel(imageLegende(), 17, 48), rgb(teintes::solide));
        // (10,3) in the legend is pure black.
        QCOMPARE(pixel(imageLegende(), 10, 3), 0u);
    }

    void tickingABoxUnticksTheOtherAndRedrawsInItsMode()
    {
        // Clicking Families while the physical states are ticked moves the tick to Families.
        clique("boutonFamilles");
        QVERIFY(controle<QToolButton>("boutonFamilles")->isChecked());
        QVERIFY(!controle<QToolButton>("boutonEtatPhysique")->isChecked());
        QCOMPARE(session.mode(), int(modeFamilles));
        // imageCase here is the window's own picture of sodium, at ratio 1.
        QCOMPARE(tableau->imageCase(11, 1.0).toImage().pixel(40, 48) & 0xffffff, rgb(teintes::alcalins));
        QVERIFY(!controle<QLabel>("noteConditionsNormales")->isVisible());
        QVERIFY(controle<QWidget>("legende")->isVisible());
        QCOMPARE(pixel(imageLegende(), 10, 8), rgb(teintes::alcalins));
        QCOMPARE(pixel(imageLegende(), 10, 40), rgb(teintes::halogenes));
        QCOMPARE(pixel(imageLegende(), 10, 55), rgb(teintes::gazNobles));

        // Clicking Metals moves the tick again, and the legend switches to the metal and non-metal
        // swatches.
        clique("boutonMetaux");
        QVERIFY(!controle<QToolButton>("boutonFamilles")->isChecked());
        QCOMPARE(session.mode(), int(modeMetaux));
        QCOMPARE(pixel(imageLegende(), 17, 17), rgb(teintes::metal));
        QCOMPARE(pixel(imageLegende(), 17, 42), rgb(teintes::nonMetal));
    }

    void theRadioactiveLegendShowsTheTrefoilOnlyInItsMode()
    {
        // The mode comes from Metals, left by the previous slot.
        clique("boutonRadioactifs");
        QCOMPARE(session.mode(), int(modeRadioactifs));
        const QRect brancheDuTrefle(8, 24, 8, 8); // its upper left quarter
        QVERIFY(encreDans(imageLegende(), brancheDuTrefle));
        // Columns 0 to 7 stay blank over the legend's full 65 rows.
        QVERIFY(!encreDans(imageLegende(), QRect(0, 0, 8, 65)));
        clique("boutonRayonAtomique");
        QCOMPARE(session.mode(), int(modeRayonAtomique));
        // After switching to Atomic radius, the trefoil's branch is gone. A blue mark and a black
        // pixel take the places checked next.
        QVERIFY(!encreDans(imageLegende(), brancheDuTrefle));
        QCOMPARE(pixel(imageLegende(), 23, 40), rgb(ui::bleu));
        QCOMPARE(pixel(imageLegende(), 43, 37), 0u);
    }

    void untickingTheTickedBoxLeavesThePlainTable()
    {
        // Atomic radius is ticked from the previous slot, so this click unticks it and leaves no
        // mode.
        clique("boutonRayonAtomique");
        QVERIFY(!controle<QToolButton>("boutonRayonAtomique")->isChecked());
        QCOMPARE(session.mode(), int(modeAucun));
        QVERIFY(!controle<QWidget>("legende")->isVisible());
        QVERIFY(!controle<QLabel>("noteConditionsNormales")->isVisible());
        // Oxygen's box is drawn with a white ground.
        QCOMPARE(tableau->imageCase(8, 1.0).toImage().pixel(40, 48) & 0xffffff, 0xffffffu);
        // Ticks the physical states again for the slots that follow.
        clique("boutonEtatPhysique");
        QCOMPARE(session.mode(), int(modeEtatPhysique));
        QVERIFY(controle<QLabel>("noteConditionsNormales")->isVisible());
    }

    void everyButtonHasItsOwnAltLetter()
    {
        // The letters follow the mnemonics: S from Famille&s, D from ra&dioactifs, E for the
        // button that starts with É.
        const std::pair<const char *, Qt::Key> lettres[]
            = { { "listenom", Qt::Key_L }, { "boutonEtatPhysique", Qt::Key_E }, { "boutonMetaux", Qt::Key_M },
                  { "boutonFamilles", Qt::Key_S }, { "boutonRayonAtomique", Qt::Key_R },
                  { "boutonRadioactifs", Qt::Key_D }, { "boutonGraphes", Qt::Key_G }, { "boutonImprimer", Qt::Key_I },
                  { "boutonCours", Qt::Key_V }, { "boutonAide", Qt::Key_A }, { "quitter", Qt::Key_F } };
        for (const auto &[nom, lettre] : lettres)
            QCOMPARE(controle<QToolButton>(nom)->shortcut(), QKeySequence(Qt::ALT | lettre));
        // Every tool button is checked, not just the eleven listed. An empty shortcut counts as a
        // value too, so at most one button may have none.
        QSet<QKeySequence> toutes;
        for (const QToolButton *bouton : tableau->findChildren<QToolButton *>()) {
            QVERIFY2(!toutes.contains(bouton->shortcut()), qPrintable(bouton->objectName()));
            toutes.insert(bouton->shortcut());
        }
    }

    void altLetterPressesTheModeButton_data()
    {
        QTest::addColumn<Qt::Key>("lettre");
        QTest::addColumn<int>("mode");
        QTest::newRow("M") << Qt::Key_M << int(modeMetaux);
        QTest::newRow("S") << Qt::Key_S << int(modeFamilles);
        QTest::newRow("R") << Qt::Key_R << int(modeRayonAtomique);
        QTest::newRow("D") << Qt::Key_D << int(modeRadioactifs);
        QTest::newRow("E, the accented capital's plain key") << Qt::Key_E << int(modeEtatPhysique);
    }
    void altLetterPressesTheModeButton()
    {
        QFETCH(Qt::Key, lettre);
        QFETCH(int, mode);
        // Each row starts with no mode, so the key press always changes the mode.
        session.setMode(modeAucun);
        tableau->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tableau));
        // A mnemonic presses the button as a click would, after a short animation.
        QTest::keyClick(tableau->windowHandle(), lettre, Qt::AltModifier);
        QTRY_COMPARE(session.mode(), mode);
    }

    void theBackgroundIsAGradientWithTheKeyBoxAnnotated()
    {
        // The grab covers the whole window, background and key annotations included.
        const QImage fond = tableau->grab().toImage();
        // Row 60: 255 - 5.5 = 249.5 and 255 - 7.5 = 247.5, both to the even neighbour.
        QCOMPARE(pixel(fond, 5, 60), qRgb(250, 250, 248) & 0xffffff);
        // Lower rows and the right side show other points of the gradient.
        QCOMPARE(pixel(fond, 5, 300), qRgb(228, 228, 218) & 0xffffff);
        QCOMPARE(pixel(fond, 780, 45), qRgb(251, 251, 249) & 0xffffff);
        // The connectors, each in its label's colour, at the labels' middle heights.
        QCOMPARE(pixel(fond, 260, 104), 0u);
        QCOMPARE(pixel(fond, 370, 104), rgb(ui::rouge));
        QCOMPARE(pixel(fond, 260, 184), rgb(ui::rougeFonce));
        QCOMPARE(pixel(fond, 370, 144), rgb(ui::marine));
        // Black text, smoothing allowed for, lies somewhere in x 150 to 249, y 97 to 110.
        QVERIFY(contientCouleur(fond, QRect(150, 97, 100, 14), 0x000000, lissage));
        // Any ink found in this zone has x of 379 or more, so the check only asks for ink
        // somewhere in columns 379 to 388.
        QVERIFY(premiereEncre(fond, QRect(379, 97, 10, 14)) >= 379);
    }
};

// QTEST_MAIN creates the QApplication, so the session member can be built along with the test
// object.
QTEST_MAIN(TestTableau)
#include "tst_tableau.moc"
