/*
 * Measures what exporting the heaviest graph costs. Each row draws graph choice 1 through one
 * ui::DessinImage: either rendered to a bitmap alone, as the clipboard's bitmap is, or encoded as
 * PNG, SVG or PDF, at the graph's client size.
 */
#include "DispositionGraphe.h"
#include "ExportImage.h"
#include "Surface.h"
#include "Tracegraphe.h"

#include <QImage>
#include <QPainter>
#include <QTest>

// Exporting the heaviest graph, the isotopes' many points: what Ctrl+C and
// each format of "Enregistrer l'image…" cost.
class BenchExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void exporte_data()
    {
        // The format is carried as a plain int holding a ui::FormatImage value, so that -1 can
        // stand beside them to select rendImage instead of encodeImage.
        QTest::addColumn<int>("format"); // -1: the clipboard's bitmap alone
        QTest::newRow("bitmap at ratio 2") << -1;
        QTest::newRow("png") << int(ui::FormatImage::Png);
        QTest::newRow("svg") << int(ui::FormatImage::Svg);
        QTest::newRow("pdf") << int(ui::FormatImage::Pdf);
    }

    void exporte()
    {
        QFETCH(int, format);
        const QSize taille = dispositionGraphe::client;
        // The drawing is built once, outside QBENCHMARK; each export calls it again on a new
        // painter, so only the painting and encoding are timed.
        const ui::DessinImage dessin = [taille](QPainter &peintre) {
            ui::Surface surface(peintre, taille);
            tracegraphe(surface, 1);
        };
        qsizetype octets = 0;
        QBENCHMARK
        {
            if (format < 0)
                octets = ui::rendImage(taille, dessin).sizeInBytes();
            else
                octets = ui::encodeImage(ui::FormatImage(format), taille, dessin).size();
        }
        // The size is kept from the last run so that the check can show that every format gave
        // some output.
        QVERIFY(octets > 0);
    }
};

QTEST_MAIN(BenchExport)
#include "bench_export.moc"
