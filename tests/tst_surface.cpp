/*
 * Tests ui::Surface, a canvas that keeps a pen position, a font, a text colour and fill settings.
 * It draws either into its own image or through a caller's QPainter. Each slot draws on a fresh
 * surface and reads pixels back. Boxes and lines include both of their ends, writing moves the
 * position, and ending a line sends x back to 0. Sectors run counterclockwise from 3 o'clock,
 * pictures keep their natural size, and a pixel ratio enlarges the backing image but not the
 * logical size. The last slot checks which font families the faces resolve to.
 */
#include "Images.h"
#include "Polices.h"
#include "Surface.h"

#include <QFontInfo>
#include <QPainter>
#include <QTest>

#include <numbers>

using namespace Qt::Literals::StringLiterals;

namespace {

// Alpha is masked off so that colours compare as 0xRRGGBB.
QRgb pixel(ui::Surface &surface, int x, int y)
{
    return surface.image().pixel(x, y) & 0xffffff;
}

constexpr QRgb blanc = 0xffffff;
constexpr QRgb noir = 0x000000;

} // namespace

class TestSurface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxesCoverBothCornersInclusive()
    {
        ui::Surface s(QSize(40, 40));
        // The box covers (5,5) to (15,10), and all four corners are inked.
        s.boite({ 5, 5 }, { 15, 10 }, ui::noir);
        QCOMPARE(pixel(s, 5, 5), noir);
        QCOMPARE(pixel(s, 15, 10), noir);
        QCOMPARE(pixel(s, 15, 5), noir);
        QCOMPARE(pixel(s, 16, 10), blanc);
        QCOMPARE(pixel(s, 10, 7), blanc); // an outline while the fill is transparent

        s.setRemplissagePlein(true);
        s.setCouleurRemplissage(ui::jaune);
        s.boite({ 20, 20 }, { 30, 30 }, ui::noir);
        QCOMPARE(pixel(s, 25, 25), ui::jaune.rgb() & 0xffffff);
        QCOMPARE(pixel(s, 30, 30), noir);

        // The fill covers x 0 to 3 and y 30 to 33, inclusive: 4x4 pixels.
        s.boitePleine({ 0, 30 }, { 3, 33 }, ui::rouge);
        QCOMPARE(pixel(s, 3, 33), ui::rouge.rgb() & 0xffffff);
        QCOMPARE(pixel(s, 4, 33), blanc);
    }

    void linesIncludeBothEndsAndMoveThePosition()
    {
        ui::Surface s(QSize(20, 20));
        // The horizontal line inks x 2 to 12 on row 3.
        s.ligne({ 2, 3 }, { 12, 3 }, ui::bleu);
        QCOMPARE(pixel(s, 2, 3), 0x0000ffu);
        QCOMPARE(pixel(s, 12, 3), 0x0000ffu);
        QCOMPARE(pixel(s, 13, 3), blanc);
        // The line starts from where the previous one ended, (12,3), and the position moves to its
        // end.
        s.ligneVers({ 12, 10 }, ui::rouge);
        QCOMPARE(pixel(s, 12, 10), 0xff0000u);
        QCOMPARE(s.position(), QPointF(12, 10));
    }

    void writingAdvancesAndEndingTheLineReturnsToTheLeft()
    {
        ui::Surface s(QSize(200, 60));
        s.setFace(ui::Face::Arial);
        s.setTaille(10);
        s.setPosition({ 10, 5 });
        // The width is measured before writing, so the advance can be compared with it exactly.
        const qreal largeur = s.largeurTexte(u"Bonjour"_s);
        s.ecrit(u"Bonjour"_s);
        QCOMPARE(s.x(), 10 + largeur);
        QCOMPARE(s.y(), 5.0);
        s.finLigne();
        // x goes back to 0 and not to the starting 10, and y drops by one text height.
        QCOMPARE(s.x(), 0.0);
        QCOMPARE(s.y(), 5 + s.hauteurTexte());
        // The text stands below and right of its position, in its colour.
        const QImage image = s.image();
        bool encre = false;
        for (int x = 10; x < 10 + largeur; ++x)
            for (int y = 5; y < 5 + s.hauteurTexte(); ++y)
                encre = encre || qGray(image.pixel(x, y)) < 100;
        QVERIFY(encre);
        // Row 4, just above the position's y of 5, stays white.
        for (int x = 0; x < 200; ++x)
            QCOMPARE(qGray(image.pixel(x, 4)), 255);
    }

    void clearingErasesAndResetsThePosition()
    {
        ui::Surface s(QSize(10, 10));
        s.boitePleine({ 0, 0 }, { 9, 9 }, ui::rouge);
        s.setPosition({ 4, 4 });
        s.efface();
        QCOMPARE(pixel(s, 5, 5), blanc);
        QCOMPARE(s.position(), QPointF(0, 0));
    }

    void aSectorCoversItsAnglesCounterclockwiseFromThreeOClock()
    {
        ui::Surface s(QSize(100, 100));
        s.setRemplissagePlein(true);
        s.setCouleurRemplissage(ui::rouge);
        // The upper right quarter, both radii drawn.
        s.secteur({ 50, 50 }, 40, ui::noir, -0.0001, -std::numbers::pi / 2);
        QCOMPARE(pixel(s, 70, 30), 0xff0000u);
        QCOMPARE(pixel(s, 30, 30), blanc);
        QCOMPARE(pixel(s, 70, 70), blanc);
        QCOMPARE(pixel(s, 30, 70), blanc);
    }

    void endsOnOnePixelAfterAWholeTurnMakeTheFullDisc()
    {
        ui::Surface s(QSize(160, 160));
        s.setRemplissagePlein(true);
        s.setCouleurRemplissage(ui::gris);
        // The gap left out of the full turn is 2pi - 6.279, about 0.0042 rad. At radius 61 that is
        // about 0.26 px, so both ends land on one pixel.
        s.secteur({ 80, 80 }, 61, ui::noir, -6.28, -0.001);
        // (130,82) lies 50 right of and 2 below the centre, next to the gap at 3 o'clock, and it
        // is filled too.
        for (QPoint p : { QPoint(80, 40), QPoint(40, 80), QPoint(80, 120), QPoint(120, 80), QPoint(130, 82) })
            QCOMPARE(pixel(s, p.x(), p.y()), ui::gris.rgb() & 0xffffff);
        // (80,19) is the top of the circle, where the outline is drawn in black.
        QCOMPARE(pixel(s, 80, 80 - 61), noir);
    }

    void aTinyShareIsAHairlineNotADisc()
    {
        ui::Surface s(QSize(160, 160));
        s.setRemplissagePlein(true);
        s.setCouleurRemplissage(ui::rouge);
        // The sweep is 0.0001 rad. Both angles lie within 0.004 rad of a whole turn, so the radius
        // drawn lies along 3 o'clock.
        s.secteur({ 80, 80 }, 61, ui::noir, 0.0001 - 6.28, -6.28, true);
        QCOMPARE(pixel(s, 80, 40), blanc);
        QCOMPARE(pixel(s, 40, 80), blanc);
        QCOMPARE(pixel(s, 110, 80), noir); // the radius towards 3 o'clock
    }

    void picturesAreDrawnAtTheirNaturalSize()
    {
        ui::Surface s(QSize(41, 49));
        // All the dark pixels must lie within x 20 to 36 and y 1 to 17, a 17x17 square from the
        // point given. More than 30 of them show the picture was actually drawn.
        s.peint({ 20, 1 }, ui::images::radioactivite());
        const QImage image = s.image();
        int encre = 0;
        for (int x = 0; x < 41; ++x)
            for (int y = 0; y < 49; ++y)
                if (qGray(image.pixel(x, y)) < 128) {
                    ++encre;
                    QVERIFY(x >= 20 && x <= 36 && y >= 1 && y <= 17);
                }
        QVERIFY(encre > 30);
    }

    void aDenserSurfaceKeepsItsLogicalSize()
    {
        // A logical 41x49 at ratio 2 gives an 82x98 image.
        ui::Surface s(QSize(41, 49), 2.0);
        QCOMPARE(s.image().size(), QSize(82, 98));
        QCOMPARE(s.image().devicePixelRatio(), 2.0);
        // Filling logical (0,0) to (40,48) reaches device pixel (81,97), the last one.
        s.boitePleine({ 0, 0 }, { 40, 48 }, ui::rouge);
        QCOMPARE(s.image().pixel(81, 97) & 0xffffff, 0xff0000u);
    }

    void aPainterSurfaceDrawsThroughTheTransform()
    {
        QImage page(200, 200, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter peintre(&page);
        peintre.translate(100, 100);
        peintre.scale(2, 2);
        // Under translate 100 and scale 2, logical (0,0) to (9,9) maps to device pixels 100 to
        // 119. (99,99) stays outside.
        ui::Surface s(peintre, QSize(41, 49));
        s.boitePleine({ 0, 0 }, { 9, 9 }, ui::bleu);
        peintre.end();
        QCOMPARE(page.pixel(101, 101) & 0xffffff, 0x0000ffu);
        QCOMPARE(page.pixel(119, 119) & 0xffffff, 0x0000ffu);
        QCOMPARE(page.pixel(99, 99) & 0xffffff, blanc);
    }

    void takingAnotherSurfacesStateKeepsItsFontAndColours()
    {
        ui::Surface a(QSize(10, 10));
        a.setTaille(12);
        a.setGras(true);
        a.setCouleurTexte(ui::rougeFonce);
        ui::Surface b(QSize(10, 10));
        // reprendEtat copies the font and the text colour from surface a.
        b.reprendEtat(a);
        QCOMPARE(b.couleurTexte(), ui::rougeFonce);
        QCOMPARE(b.police(), a.police());
    }

    // The layout is made for the metrics of Liberation, which the faces are
    // named by alone where it is installed: no other family may stand in.
    void theFacesAreLiberations()
    {
        // Each face must resolve to the family named here, so the test fails on a system where
        // that family is missing.
        QCOMPARE(QFontInfo(ui::police(ui::Face::Arial, 12, true)).family(), u"Liberation Sans"_s);
        QCOMPARE(QFontInfo(ui::police(ui::Face::MSSansSerif, 8)).family(), u"Liberation Sans"_s);
        QCOMPARE(QFontInfo(ui::police(ui::Face::MSSerif, 6)).family(), u"Liberation Serif"_s);
    }
};

QTEST_MAIN(TestSurface)
#include "tst_surface.moc"
