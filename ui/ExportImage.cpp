/*
 * Turns a drawing routine into picture bytes. encodeImage paints the same DessinImage into an
 * in-memory buffer as PNG, SVG or PDF, each through dessine. enregistreImage takes the format from
 * the file's extension, encodes the whole picture, then passes the bytes to ecritFichier.
 * rendImage draws the bitmap used both for PNG and for the clipboard.
 */
#include "ExportImage.h"

#include "Couleurs.h"
#include "EcritureFichier.h"
#include "Polices.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

// The context of the reasons a picture could not be made.
class ExportImage
{
    // Gives this context its tr() for the failure reasons below.
    Q_DECLARE_TR_FUNCTIONS(ui::ExportImage)
};

constexpr qreal pointsParPouce = 72.0;
constexpr qreal metresParPouce = 0.0254;

// The order in which formatDuFichier tries each extension.
constexpr FormatImage formats[] = { FormatImage::Png, FormatImage::Svg, FormatImage::Pdf };

// The drawing routines draw shapes on whole logical pixels; on a denser or a
// vector device they are smoothed like the text.
void dessine(QPainter &peintre, const DessinImage &dessin)
{
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setRenderHint(QPainter::TextAntialiasing);
    dessin(peintre);
}

QByteArray encodePng(QSize taille, const DessinImage &dessin, QString &erreur)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    QImageWriter ecrivain(&tampon, "png");
    // The PNG is encoded from rendImage, so it carries the export ratio and density. On failure
    // the writer's own error text becomes the reason.
    if (!ecrivain.write(rendImage(taille, dessin))) {
        erreur = ecrivain.errorString();
        return QByteArray();
    }
    return octets;
}

QByteArray encodeSvg(QSize taille, const DessinImage &dessin)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    QSvgGenerator generateur;
    generateur.setOutputDevice(&tampon);
    generateur.setResolution(pixelsParPouce);
    generateur.setSize(taille);
    // With the view box equal to the size, one logical pixel is one SVG user unit.
    generateur.setViewBox(QRect(QPoint(0, 0), taille));
    QPainter peintre(&generateur);
    dessine(peintre, dessin);
    peintre.end();
    return octets;
}

QByteArray encodePdf(QSize taille, const DessinImage &dessin)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly); // the PDF writer, unlike the others, opens nothing itself
    QPdfWriter ecrivain(&tampon);
    ecrivain.setResolution(pixelsParPouce);
    // A page measures whole points: the nearest to the picture's size.
    const QPageSize page(
        QSizeF(taille) * pointsParPouce / pixelsParPouce, QPageSize::Point, QString(), QPageSize::ExactMatch);
    ecrivain.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()));
    QPainter peintre(&ecrivain);
    dessine(peintre, dessin);
    peintre.end();
    return octets;
}

} // namespace

std::optional<FormatImage> formatDuFichier(const QString &chemin)
{
    const QString suffixe = QFileInfo(chemin).suffix();
    for (FormatImage format : formats)
        if (suffixe.compare(extension(format), Qt::CaseInsensitive) == 0)
            return format;
    return std::nullopt;
}

QString extension(FormatImage format)
{
    // In the order of FormatImage.
    static const QString extensions[] = { u"png"_s, u"svg"_s, u"pdf"_s };
    // The cast indexes the table, which relies on Png, Svg and Pdf being 0, 1 and 2.
    return extensions[int(format)];
}

QImage rendImage(QSize taille, const DessinImage &dessin)
{
    if (taille.isEmpty())
        return QImage();
    // A 400 × 300 picture gives an 800 × 600 image. The pixel ratio of 2 lets the painter still
    // work in logical pixels.
    QImage image(taille * ratioExport, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratioExport);
    // 2 × 96 / 0.0254 ≈ 7559 dots per metre, so 800 pixels print across 400/96 inches, the
    // picture's size on screen.
    const int pointsParMetre = qRound(ratioExport * pixelsParPouce / metresParPouce);
    image.setDotsPerMeterX(pointsParMetre);
    image.setDotsPerMeterY(pointsParMetre);
    // RGB32 has no alpha, and the image starts uninitialised, so it is filled white before
    // drawing.
    image.fill(blanc);
    QPainter peintre(&image);
    dessine(peintre, dessin);
    return image;
}

QByteArray encodeImage(FormatImage format, QSize taille, const DessinImage &dessin, QString *erreur)
{
    QString raison;
    QByteArray octets;
    if (taille.isEmpty())
        raison = ExportImage::tr("l'image est vide");
    else if (format == FormatImage::Png)
        octets = encodePng(taille, dessin, raison);
    else if (format == FormatImage::Svg)
        octets = encodeSvg(taille, dessin);
    else
        octets = encodePdf(taille, dessin);
    // A writer that produced nothing without giving a reason still yields a reason naming the
    // format.
    if (octets.isEmpty() && raison.isEmpty())
        raison = ExportImage::tr("le format %1 n'a rien produit").arg(extension(format).toUpper());
    if (erreur)
        *erreur = raison;
    return octets;
}

std::optional<QString> enregistreImage(const QString &chemin, QSize taille, const DessinImage &dessin)
{
    const std::optional<FormatImage> format = formatDuFichier(chemin);
    if (!format)
        return ExportImage::tr("l'extension du nom ne désigne aucun des formats PNG, SVG ou PDF");

    // Drawn in full before the file is touched: a failing picture leaves the
    // file as it was.
    QString erreur;
    const QByteArray octets = encodeImage(*format, taille, dessin, &erreur);
    // Empty bytes mean failure, and `erreur` then holds why.
    if (octets.isEmpty())
        return erreur;

    return ecritFichier(chemin, octets);
}

void copieImage(QSize taille, const DessinImage &dessin)
{
    QGuiApplication::clipboard()->setImage(rendImage(taille, dessin));
}

} // namespace ui
