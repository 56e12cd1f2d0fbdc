/*
 * Checks the drawn pictures of `ui::images` for size, colour and placement by rendering them to
 * images and probing pixels. Each picture is rendered with `pixmap(ratio)` and converted to ARGB32
 * by `rendu`, so any pixel can be read for alpha and colour. Two data-driven slots take a `const
 * Image *` per row: one covers natural sizes at ratios 1 and 2, the other covers how the `QIcon`
 * made by `icone()` keeps a separate copy per size and mode. The remaining slots check particular
 * pictures and the two cursors' hot spots, and depend on no shared state.
 */
#include "Couleurs.h"
#include "Images.h"

#include <QPainter>
#include <QTest>

#include <cstdlib>

using ui::Image;

namespace {

// Converting to `Format_ARGB32` gives every picture the same pixel layout, so `qAlpha` and `qRed`
// read the same way whatever format the pixmap came in.
QImage rendu(const Image &image, qreal ratio = 1)
{
    return image.pixmap(ratio).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Any pixel that is not fully transparent counts as drawn, including the faint edges of
// antialiasing.
bool encre(QRgb p)
{
    return qAlpha(p) > 0;
}

} // namespace

// Registers the pointer type so that `QTest::addColumn` and `QFETCH` can carry it as a column
// value.
Q_DECLARE_METATYPE(const Image *)

class TestImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picturesHaveTheirNaturalSizeAtEveryRatio_data()
    {
        QTest::addColumn<const Image *>("image");
        QTest::addColumn<QSize>("taille");
        using namespace ui::images;
        // The rows keep the address of `image`, so each accessor must return a reference that
        // lasts past this function.
        const struct {
            const char *nom;
            const Image &image;
            QSize taille;
        } cas[] = {
            { "liste", liste(), { 16, 16 } },
            { "etatPhysique", etatPhysique(), { 63, 20 } },
            { "metaux", metaux(), { 51, 15 } },
            { "familles", familles(), { 55, 21 } },
            { "rayonAtomique", rayonAtomique(), { 23, 23 } },
            { "graphes", graphes(), { 48, 24 } },
            { "imprimante", imprimante(), { 32, 23 } },
            { "cours", cours(), { 28, 16 } },
            { "aide", aide(), { 16, 16 } },
            { "fermer", fermer(), { 16, 16 } },
            { "radioactivite", radioactivite(), { 17, 17 } },
            { "icone", icone(), { 32, 32 } },
            { "croix", croix(), { 16, 16 } },
            { "imprimanteCarte", imprimanteCarte(), { 32, 32 } },
            { "flecheHaut", flecheHaut(), { 32, 32 } },
            { "flecheBas", flecheBas(), { 32, 32 } },
            { "flecheGauche", flecheGauche(), { 32, 32 } },
            { "flecheDroite", flecheDroite(), { 32, 32 } },
            { "radioCarte", radioCarte(), { 30, 28 } },
            { "etiquetteMetal", etiquetteMetal(), { 110, 24 } },
            { "portrait", portrait(), { 184, 219 } },
        };
        for (const auto &c : cas)
            QTest::newRow(c.nom) << &c.image << c.taille;
    }

    // At ratio 2 the pixmap must have twice as many device pixels but keep the natural size in
    // logical units. For example, `liste` must give 32 x 32 pixels and report 16 x 16.
    void picturesHaveTheirNaturalSizeAtEveryRatio()
    {
        QFETCH(const Image *, image);
        QFETCH(QSize, taille);
        QCOMPARE(image->taille(), taille);
        QCOMPARE(image->pixmap(1).size(), taille);
        const QPixmap double_ = image->pixmap(2);
        QCOMPARE(double_.size(), taille * 2);
        QCOMPARE(double_.deviceIndependentSize().toSize(), taille);
        // Something is drawn, and not merely a frame.
        const QImage dessin = rendu(*image);
        int encrees = 0;
        // The scan skips a two-pixel border, so an outline alone cannot pass. For a 16 x 16
        // picture that leaves 12 x 12 = 144 pixels, of which more than 20 must carry ink.
        for (int y = 2; y < taille.height() - 2; ++y)
            for (int x = 2; x < taille.width() - 2; ++x)
                encrees += encre(dessin.pixel(x, y));
        QVERIFY2(encrees > 20, qPrintable(QString::number(encrees)));
    }

    // The canvas has a 12-pixel margin on every side (12 + 17 + 12 = 41), so any stroke drawn past
    // the target rectangle lands on pixels this scan can see.
    void trefoilIsBlackInkWithinItsSquare()
    {
        // Drawn into a larger canvas: no ink may leave the 17 x 17 square.
        QImage toile(41, 41, QImage::Format_ARGB32);
        toile.fill(Qt::transparent);
        {
            QPainter p(&toile);
            ui::images::radioactivite().dessine(p, QRectF(12, 12, 17, 17));
        }
        for (int y = 0; y < toile.height(); ++y)
            for (int x = 0; x < toile.width(); ++x) {
                const QRgb p = toile.pixel(x, y);
                if (!encre(p))
                    continue;
                // The bounds are exclusive at 12 + 17 = 29. On failure the coordinates of the
                // stray pixel are printed.
                QVERIFY2(x >= 12 && x < 29 && y >= 12 && y < 29, qPrintable(u"%1,%2"_qs.arg(x).arg(y)));
                // Edge pixels may be partly transparent, but their colour channels must still be
                // pure black.
                QCOMPARE(qRed(p) + qGreen(p) + qBlue(p), 0);
            }
        // Rendered at its natural 17 x 17, which puts the centre at (8, 8) for the probes below.
        const QImage trefle = rendu(ui::images::radioactivite());
        QCOMPARE(qAlpha(trefle.pixel(8, 8)), 255); // the central disc
        QCOMPARE(qAlpha(trefle.pixel(8, 15)), 255); // the blade pointing down
        QCOMPARE(qAlpha(trefle.pixel(3, 5)), 255); // up-left
        QCOMPARE(qAlpha(trefle.pixel(13, 5)), 255); // up-right
        QCOMPARE(qAlpha(trefle.pixel(8, 2)), 0); // the gap at the top
        QCOMPARE(qAlpha(trefle.pixel(8, 10)), 0); // the ring around the disc
    }

    void cardTrefoilIsBlackOnOrange()
    {
        const QImage radio = rendu(ui::images::radioCarte());
        // These are the four corner pixels of the 30 x 28 picture, the last ones being (29, 27).
        for (const QPoint coin : { QPoint(0, 0), QPoint(29, 0), QPoint(0, 27), QPoint(29, 27) })
            QCOMPARE(QColor(radio.pixel(coin)), ui::orange);
        QCOMPARE(QColor(radio.pixel(15, 14)), ui::noir);
        QCOMPARE(QColor(radio.pixel(15, 24)), ui::noir);
    }

    void metalLabelIsWhiteTextOnGrey()
    {
        const QImage etiquette = rendu(ui::images::etiquetteMetal());
        int blancs = 0;
        for (int y = 0; y < etiquette.height(); ++y)
            for (int x = 0; x < etiquette.width(); ++x)
                blancs += etiquette.pixel(x, y) == qRgb(255, 255, 255);
        QVERIFY2(blancs > 40, qPrintable(QString::number(blancs)));
        // The probe points must be opaque and a neutral grey (all three channels equal), and their
        // `qGray` must lie strictly between 60 and 230, which rules out both the white text and
        // black.
        for (const QPoint fond : { QPoint(8, 6), QPoint(8, 12), QPoint(100, 18) }) {
            const QRgb p = etiquette.pixel(fond);
            QCOMPARE(qAlpha(p), 255);
            QCOMPARE(qRed(p), qGreen(p));
            QCOMPARE(qGreen(p), qBlue(p));
            QVERIFY(qGray(p) > 60 && qGray(p) < 230);
        }
    }

    void portraitIsAnOpaqueGreyscalePicture()
    {
        // The check is repeated at ratio 2 so that the larger drawing keeps the same properties.
        for (const qreal ratio : { 1.0, 2.0 }) {
            const QImage portrait = rendu(ui::images::portrait(), ratio);
            int sombres = 0;
            int clairs = 0;
            for (int y = 0; y < portrait.height(); ++y)
                for (int x = 0; x < portrait.width(); ++x) {
                    const QRgb p = portrait.pixel(x, y);
                    QCOMPARE(qAlpha(p), 255);
                    // Channels may differ by at most 2, so near-grey pixels still count as grey.
                    QVERIFY2(std::abs(qRed(p) - qGreen(p)) <= 2 && std::abs(qGreen(p) - qBlue(p)) <= 2,
                        qPrintable(u"%1,%2"_qs.arg(x).arg(y)));
                    sombres += qGray(p) < 60;
                    clairs += qGray(p) > 200;
                }
            // The dark coat and the light ground each take a good part of it.
            const int pixels = portrait.width() * portrait.height();
            // Each share must be above 5 %. At ratio 1 that means more than 184 x 219 / 20 = 2014
            // pixels.
            QVERIFY(sombres > pixels / 20);
            QVERIFY(clairs > pixels / 20);
        }
    }

    // A button asks its icon for a copy at every paint, and the icon keeps
    // the copies it drew: a dimmed button must still get its dimmed copy, and
    // another size (a zoom, a screen of another pixel ratio) its own drawing.
    void anIconKeepsOneCopyPerSizeAndMode_data()
    {
        QTest::addColumn<const Image *>("image");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("states at 100 %") << &ui::images::etatPhysique() << QSize(63, 20);
        // The sizes are device pixels at the named scale. For example, 16 x 16 at 125 % is 20 x
        // 20, and 32 x 23 at 175 % is 56 x 40.
        QTest::newRow("list at 125 %") << &ui::images::liste() << QSize(20, 20);
        QTest::newRow("printer at 175 %") << &ui::images::imprimante() << QSize(56, 40);
    }

    void anIconKeepsOneCopyPerSizeAndMode()
    {
        QFETCH(const Image *, image);
        QFETCH(QSize, pixels);
        auto copie = [](const QIcon &icone, QSize taille, QIcon::Mode mode) {
            return icone.pixmap(taille, mode).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        const QIcon icone = image->icone();
        const QImage normale = copie(icone, pixels, QIcon::Normal);
        const QImage estompee = copie(icone, pixels, QIcon::Disabled);
        QVERIFY(estompee != normale);
        QCOMPARE(copie(icone, pixels, QIcon::Normal), normale);
        // At double size, a copy from the icon already used must equal one from a fresh icon. A
        // cached copy made at the first size therefore must not be scaled and reused.
        QCOMPARE(copie(icone, pixels * 2, QIcon::Normal), copie(image->icone(), pixels * 2, QIcon::Normal));
        QCOMPARE(copie(icone, pixels * 2, QIcon::Normal).size(), pixels * 2);
    }

    void pointersTakeTheFingertipAsHotSpot()
    {
        // Both cursors must share the same hot spot and the same 32 x 32 logical size.
        for (const QCursor &curseur : { ui::images::curseurElement(), ui::images::curseurMain() }) {
            QCOMPARE(curseur.hotSpot(), QPoint(12, 1));
            const QPixmap image = curseur.pixmap();
            QCOMPARE(image.deviceIndependentSize().toSize(), QSize(32, 32));
            const QImage pointe = image.toImage().convertToFormat(QImage::Format_ARGB32);
            const qreal ratio = image.devicePixelRatio();
            // Black at the tip, outlined in white, transparent around.
            const QRgb bout = pointe.pixel(QPoint(12, 1) * ratio);
            QVERIFY(qAlpha(bout) > 128 && qGray(bout) < 100);
            const QRgb liseré = pointe.pixel(QPoint(12, 0) * ratio);
            QVERIFY(qAlpha(liseré) > 128 && qGray(liseré) > 200);
            QCOMPARE(qAlpha(pointe.pixel(0, 0)), 0);
        }
    }
};

// The slots run in declaration order, inside the application object that `QTEST_MAIN` creates.
QTEST_MAIN(TestImages)
#include "tst_images.moc"
