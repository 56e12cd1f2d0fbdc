/*
 * Opens the main Tableau window on the current primary screen and checks how it sizes and places
 * itself, how far the zoom can grow, and that its pictures are drawn at the screen's pixel ratio.
 * Each slot makes its own Session and Tableau, calls affiche, and waits for the window to be
 * exposed before it measures anything. QTEST_MAIN provides the application object that the widgets
 * need.
 */
#include "CaseElement.h"
#include "Formats.h"
#include "Session.h"
#include "Tableau.h"
#include "VueRetenue.h"
#include "Zoom.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Run once per kind of screen (see the CMake registration): a wide one, one
// exactly 850 pixels wide, and a dense one at a pixel ratio of 2.
class TestEcran : public QObject
{
    Q_OBJECT

    bool ecranLarge() const { return QGuiApplication::primaryScreen()->geometry().width() > 850; }

private Q_SLOTS:
    // Up to 850 pixels wide, the table opens maximised and leaves its state to the pupil. On a
    // wider screen it opens at 801 by 542, centred, and puts itself back after being minimised or
    // made full screen.
    void theWindowFollowsTheScreenWidthRule()
    {
        Session session;
        Tableau tableau { session };
        tableau.affiche();
        QVERIFY(QTest::qWaitForWindowExposed(&tableau));
        const QRect ecran = QGuiApplication::primaryScreen()->geometry();
        if (!ecranLarge()) {
            QVERIFY(tableau.windowState() & Qt::WindowMaximized);
            // The pupil may then do as he likes with it.
            tableau.setWindowState(Qt::WindowMinimized);
            QTest::qWait(20);
            QVERIFY(tableau.windowState() & Qt::WindowMinimized);
            return;
        }
        // The centre uses the frame geometry, so the window decorations are included. For example,
        // a 1920 by 1080 screen and an 803 by 572 frame give (558, 254) after integer division.
        const QPoint centre((ecran.width() - tableau.frameGeometry().width()) / 2,
            (ecran.height() - tableau.frameGeometry().height()) / 2);
        QCOMPARE(tableau.windowState(), Qt::WindowNoState);
        QCOMPARE(tableau.size(), QSize(801, 542));
        QCOMPARE(tableau.frameGeometry().topLeft(), centre);

        for (Qt::WindowState etat : { Qt::WindowMinimized, Qt::WindowFullScreen }) {
            tableau.setWindowState(etat);
            // QTRY_COMPARE waits, because the table undoes the change only after the state request
            // has been processed.
            QTRY_COMPARE(tableau.windowState(), Qt::WindowNoState);
            QCOMPARE(tableau.size(), QSize(801, 542));
            QCOMPARE(tableau.frameGeometry().topLeft(), centre);
        }
        // The maximise button puts the table in full screen, which Escape leaves.
        tableau.setWindowState(Qt::WindowMaximized);
        QTRY_COMPARE(tableau.windowState(), Qt::WindowFullScreen);
        // Full screen is also recorded in the session's zoom.
        QVERIFY(session.zoom().pleinEcran());
        QTest::keyClick(&tableau, Qt::Key_Escape);
        QTRY_COMPARE(tableau.windowState(), Qt::WindowNoState);
        QTRY_COMPARE(tableau.size(), QSize(801, 542));
        QTRY_COMPARE(tableau.frameGeometry().topLeft(), centre);
    }

    void ctrlPlusAtTheLargestLevelThatFitsDoesNothingAndSaysSo()
    {
        // The ceiling is the largest level that niveauQuiTient allows for an 851 by 600 table on
        // this screen, starting from the highest zoom level.
        const int plafond = ui::niveauQuiTient(
            ui::Zoom::niveaux.back(), QSize(851, 600), QGuiApplication::primaryScreen()->geometry().size());
        Session session;
        // A level remembered from a larger screen is kept as the level, while the factor used is
        // capped at the ceiling.
        session.zoom().setNiveau(300); // remembered from a projector
        Tableau tableau { session };
        tableau.affiche();
        QVERIFY(QTest::qWaitForWindowExposed(&tableau));
        tableau.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tableau));
        QCOMPARE(session.zoom().facteur(), plafond / 100.0);
        // At the ceiling, Ctrl+Plus changes neither the level nor the factor; it shows the
        // annonceZoom label instead.
        QTest::keyClick(&tableau, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(session.zoom().niveau(), 300);
        QCOMPARE(session.zoom().facteur(), plafond / 100.0);
        auto *annonce = tableau.findChild<QLabel *>(u"annonceZoom"_s);
        QVERIFY(annonce && annonce->isVisible());
        QCOMPARE(annonce->text(), u"%1 % : la plus grande taille pour cet écran"_s.arg(plafond));
        // The next step down is seen at once.
        QTest::keyClick(&tableau, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(session.zoom().niveau() <= plafond);
        if (plafond > ui::Zoom::niveauNormal)
            QVERIFY(session.zoom().facteur() < plafond / 100.0);
    }

    void picturesAreDrawnAtTheScreensPixelRatio()
    {
        Session session;
        Tableau tableau { session };
        tableau.affiche();
        QVERIFY(QTest::qWaitForWindowExposed(&tableau));
        const qreal ratio = tableau.devicePixelRatioF();
        QCOMPARE(ratio, QGuiApplication::primaryScreen()->devicePixelRatio());
        const auto *hydrogene = tableau.findChild<CaseElement *>(u"P1"_s);
        // The P1 case is 41 by 49 logical pixels, and its image holds that size multiplied by the
        // ratio.
        QCOMPARE(hydrogene->image().devicePixelRatio(), ratio);
        QCOMPARE(hydrogene->image().size(), QSize(41, 49) * ratio);
        auto *legende = tableau.findChild<ui::VueRetenue *>(u"legende"_s);
        QCOMPARE(legende->surface().image().size(), QSize(121, 65) * ratio);
        QCOMPARE(legende->size(), QSize(121, 65));
        // At twice the resolution the edges of the symbol get their own pixels.
        if (ratio > 1) {
            const QImage image = hydrogene->image().toImage();
            int nuances = 0;
            for (int x = 0; x < image.width(); ++x)
                nuances += image.pixel(x, 40) != image.pixel(x / 2 * 2, 40);
            QVERIFY(nuances > 0);
        }
    }

    void theBackgroundGradientHasTheLinesPixelsAtThePixelRatio()
    {
        Session session;
        Tableau tableau { session };
        tableau.affiche();
        QVERIFY(QTest::qWaitForWindowExposed(&tableau));
        const QImage fenetre = tableau.grab().toImage();
        const qreal ratio = fenetre.devicePixelRatio();
        // The 601 lines of the gradient drawn with a one-pixel pen on white.
        QImage lignes(fenetre.size(), QImage::Format_RGB32);
        lignes.setDevicePixelRatio(ratio);
        lignes.fill(Qt::white);
        {
            QPainter peintre(&lignes);
            for (int y = 0; y <= 600; ++y) {
                const int a = ui::arrondi(255 - double(y) / 600 * 55);
                const int b = ui::arrondi(255 - double(y) / 600 * 75);
                peintre.setPen(QPen(QColor(a, a, b), 1.0));
                peintre.drawLine(0, y, 800, y);
            }
        }
        // The left margin under the tool row, where nothing covers the background.
        const int x = qRound(5 * ratio);
        // Column 5 and the rows from 41 down are logical positions, scaled by the ratio; the rows
        // are rounded up so that the tool row never falls inside the compared area.
        for (int ligne = qCeil(41 * ratio); ligne < fenetre.height(); ++ligne)
            QCOMPARE(fenetre.pixel(x, ligne), lignes.pixel(x, ligne));
    }
};

QTEST_MAIN(TestEcran)
#include "tst_ecran.moc"
