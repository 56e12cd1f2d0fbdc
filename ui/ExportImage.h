#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QImage;
class QPainter;

// Taking a window's picture out of the program. The picture is drawn again at
// its size by the window's own drawing routine, never enlarged from the
// screen: bitmaps at twice the screen's density, SVG and PDF as vectors, so
// that it stays sharp in a pupil's report or on a projector.
namespace ui {

// Draws the whole picture through the painter, in logical pixels from (0, 0)
// to its size; the painter's transform maps them onto the device.
using DessinImage = std::function<void(QPainter &)>;

enum class FormatImage { Png, Svg, Pdf };

// Bitmaps, on the clipboard or in a PNG file, have this many pixels per
// logical pixel along each side.
inline constexpr qreal ratioExport = 2.0;

// The format that a file's extension names, whatever its case; none for any
// other extension or none at all.
std::optional<FormatImage> formatDuFichier(const QString &chemin);

// "png", "svg" or "pdf".
QString extension(FormatImage format);

// The picture on white, `taille` × ratioExport pixels, tagged with that pixel
// ratio and with the matching density, so that it keeps the screen's size on
// paper. Null for an empty size.
QImage rendImage(QSize taille, const DessinImage &dessin);

// The contents of a file of the picture in a format: a PNG of rendImage, an
// SVG of `taille` with that view box, or a one-page PDF the picture's size at
// 96 pixels to the inch. Empty on failure, with the reason in `erreur`.
QByteArray encodeImage(FormatImage format, QSize taille, const DessinImage &dessin, QString *erreur = nullptr);

// Writes the picture into a file in the format its extension names. A file
// already there is replaced only by a complete new one. Returns why it failed,
// or nothing once it is written.
std::optional<QString> enregistreImage(const QString &chemin, QSize taille, const DessinImage &dessin);

// Puts the picture, as rendImage draws it, on the clipboard.
void copieImage(QSize taille, const DessinImage &dessin);

} // namespace ui
