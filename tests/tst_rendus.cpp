#include "Encre.h"
#include "FicheElement.h"
#include "ImageCase.h"
#include "Legende.h"
#include "Schemas.h"
#include "Surface.h"
#include "Teintes.h"
#include "Tracegraphe.h"

#include <QApplication>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QRgb rgb(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xffffff;
}

QRgb rgb(const QColor &couleur)
{
    return couleur.rgb() & 0xffffff;
}

} // namespace

// The pictures of the program drawn straight onto images, with no window
// built: what a zoom, an exercise or a worksheet will draw them with.
class TestRendus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void cleanupTestCase() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void theSodiumCardDrawsAtAnyPixelRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
    }

    void theSodiumCardDrawsAtAnyPixelRatio()
    {
        QFETCH(qreal, ratio);
        ui::Surface feuille(QSize(730, 477), ratio);
        fiche(feuille, 11, ui::modeFamilles);
        const QImage image = feuille.image();
        QCOMPARE(image.size(), QSize(730, 477) * ratio);
        // The frame in the alkali metals' tint, the symbol in navy at the top left.
        QCOMPARE(rgb(image, 0, int(240 * ratio)), 0xfad2b4u);
        QVERIFY(encreDans(image, QRectF(QPointF(51, 30) * ratio, QSizeF(60, 40) * ratio).toRect()));
        // Without an element the sheet stays blank.
        fiche(feuille, 0, ui::modeFamilles);
        QCOMPARE(rgb(feuille.image(), 0, int(240 * ratio)), 0xffffffu);
    }

    void theFamiliesLegendShowsItsFourSwatches()
    {
        ui::Surface legende(QSize(121, 65));
        ui::dessineLegende(legende, ui::schema(ui::modeFamilles).legende());
        const QImage image = legende.image();
        QCOMPARE(rgb(image, 10, 8), rgb(ui::teintes::alcalins));
        QCOMPARE(rgb(image, 10, 23), rgb(ui::teintes::alcalinoTerreux));
        QCOMPARE(rgb(image, 10, 40), rgb(ui::teintes::halogenes));
        QCOMPARE(rgb(image, 10, 55), rgb(ui::teintes::gazNobles));
        QVERIFY(encreDans(image, QRect(20, 1, 60, 12)));
    }

    void aBoxPictureIsTheSameWhateverWasDrawnBefore()
    {
        ui::Surface seule(QSize(41, 49));
        ui::dessineCase(seule, 26, ui::modeRayonAtomique);
        const QImage premiere = seule.image().copy();
        ui::Surface apres(QSize(41, 49));
        for (int mode = ui::premierMode; mode <= ui::dernierMode; ++mode)
            ui::dessineCase(apres, 80, mode);
        ui::dessineCase(apres, 26, ui::modeRayonAtomique);
        QCOMPARE(apres.image(), premiere);
    }

    void theMeltingGraphDrawsOnAnImage()
    {
        ui::Surface surface(QSize(801, 542));
        const Trace trace = tracegraphe(surface, 3);
        QCOMPARE(trace.titre, u"Température de fusion en fonction du numéro atomique (Z)"_s);
        // A data point in the graph's blue, as the window shows it.
        QCOMPARE(rgb(surface.image(), 86, 486), rgb(ui::bleu));
    }
};

QTEST_MAIN(TestRendus)
#include "tst_rendus.moc"
