// Build tool: writes the program's icon as the hicolor theme wants it, one
// PNG per usual size, each drawn at that size rather than scaled, and the
// scalable one as SVG.
#include "Images.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

// Takes exactly two arguments, the output folder and the icon name. A wrong count exits with 2,
// and a failed write exits with 1.
int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> <name>\n", argv[0]);
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    const QString nom = QString::fromLocal8Bit(argv[2]);
    // Each size is drawn fresh from the icon's own drawing into
    // <folder>/<size>x<size>/apps/<name>.png, so 48 writes 48x48/apps/<name>.png.
    for (int taille : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter peintre(&image);
            ui::images::icone().dessine(peintre, QRectF(0, 0, taille, taille));
        }
        const QString chemin = dossier.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(taille).arg(nom));
        if (!QDir().mkpath(QFileInfo(chemin).path()) || !image.save(chemin)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
            return 1;
        }
    }
    const QString vectoriel = dossier.filePath(QStringLiteral("scalable/apps/%1.svg").arg(nom));
    QDir().mkpath(QFileInfo(vectoriel).path());
    QSvgGenerator svg;
    svg.setFileName(vectoriel);
    // The view box equals the natural size, so the drawing's coordinates map one to one onto the
    // SVG's.
    const QSize naturelle = ui::images::icone().taille();
    svg.setSize(naturelle);
    svg.setViewBox(QRect(QPoint(0, 0), naturelle));
    svg.setTitle(nom);
    QPainter peintre;
    if (!peintre.begin(&svg)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(vectoriel));
        return 1;
    }
    ui::images::icone().dessine(peintre, QRectF(QPointF(0, 0), naturelle));
    // Ending the painter finishes the SVG file.
    peintre.end();
    return 0;
}
