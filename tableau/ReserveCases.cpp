/*
 * Caches one picture per element box in a single file: a magic number, a layout number, the
 * build's edition, the key (ratio and view), the picture size, format and count, then every
 * picture's raw pixels back to back. lit accepts the file only if each header field matches and
 * the data that follows is exactly count times one picture, then copies the pixels out of a memory
 * map. ecrit checks that the pictures can be stored as packed blocks, then writes through
 * QSaveFile and commits only if the whole stream succeeded.
 */
#include "ReserveCases.h"

#include "Forme.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>

Q_LOGGING_CATEGORY(lcReserve, "classification.reserve")

namespace {

// The first word read: any other file at this path is refused before the rest of its header is
// parsed.
constexpr quint32 marque = 0x43415345; // "CASE"
constexpr quint32 versionFichier = 2;
constexpr int nombre = forme::dernierElement - forme::premierElement + 1;
// Bounds the picture size read back, so that a damaged header cannot ask for a huge allocation: at
// most 4096 × 4096 × 4 = 67,108,864 bytes a picture.
constexpr int coteMaximal = 4096; // pixels: far beyond a box on any screen

// Four bytes a pixel and no padding, so that a picture is one block of the file.
bool formatGarde(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

ReserveCases::ReserveCases(QString fichier, QString edition)
    : m_fichier(std::move(fichier))
    , m_edition(std::move(edition))
{ }

// Any change to the build's version, to the Qt library in use, or to the program file's size or
// modification time yields another edition, so the pictures already kept are refused.
ReserveCases ReserveCases::duProgramme()
{
    // A rebuilt or reinstalled program, or another Qt, may draw otherwise.
    const QFileInfo programme(QCoreApplication::applicationFilePath());
    const QString edition = QStringLiteral(CLASSIFICATION_VERSION " %1 %2 %3")
                                .arg(QString::fromLatin1(qVersion()))
                                .arg(programme.size())
                                .arg(programme.lastModified().toMSecsSinceEpoch());
    return ReserveCases(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/cases"), edition);
}

std::optional<std::vector<QImage>> ReserveCases::lit(const Cle &cle) const
{
    QFile fichier(m_fichier);
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream entree(&fichier);
    // The writer sets the same stream version, so both sides encode the header fields identically.
    entree.setVersion(QDataStream::Qt_6_0);
    quint32 marqueLue = 0, version = 0;
    QString edition;
    double ratio = 0;
    qint32 mode = 0, celsius = 0, ecrits = 0, largeur = 0, hauteur = 0, format = 0, combien = 0;
    bool aTemperature = false;
    entree >> marqueLue >> version;
    if (marqueLue != marque || version != versionFichier)
        return std::nullopt;
    entree >> edition >> ratio >> mode >> aTemperature >> celsius >> ecrits >> largeur >> hauteur >> format >> combien;
    const ui::Vue vue { ui::Mode(mode), aTemperature ? std::optional(int(celsius)) : std::nullopt,
        ui::EcritsCase::fromInt(ecrits) };
    // A short header leaves the stream in an error status, which rejects it here along with any
    // mismatch in edition, key, count or size.
    if (entree.status() != QDataStream::Ok || edition != m_edition || Cle { ratio, vue } != cle || combien != nombre
        || largeur <= 0 || hauteur <= 0 || largeur > coteMaximal || hauteur > coteMaximal
        || !formatGarde(QImage::Format(format)))
        return std::nullopt;
    // Multiplied in qsizetype so that the product cannot overflow an int; 100 × 80 gives 32,000
    // bytes a picture.
    const qsizetype octetsImage = qsizetype(largeur) * hauteur * 4;
    const qint64 debut = fichier.pos();
    // A file with any byte missing or left over is refused, so a partial write is never shown.
    if (fichier.size() - debut != octetsImage * combien)
        return std::nullopt;
    const uchar *donnees = fichier.map(debut, octetsImage * combien);
    if (!donnees)
        return std::nullopt;
    std::vector<QImage> images;
    images.reserve(std::size_t(combien));
    for (int i = 0; i < combien; ++i) {
        QImage image(largeur, hauteur, QImage::Format(format));
        // A null picture, from a failed allocation, or one whose rows are padded has another size,
        // and the raw copy would not fit it.
        if (image.sizeInBytes() != octetsImage)
            return std::nullopt;
        // Copied out, because the mapping ends when the file is closed on leaving this function.
        std::memcpy(image.bits(), donnees + i * octetsImage, std::size_t(octetsImage));
        image.setDevicePixelRatio(ratio);
        images.push_back(std::move(image));
    }
    return images;
}

void ReserveCases::ecrit(const Cle &cle, const std::vector<QImage> &images) const
{
    // A set with the wrong count is simply not kept.
    if (images.size() != std::size_t(nombre))
        return;
    const QImage &premiere = images.front();
    // Only the first picture is checked for packed rows; the others must share its size and
    // format, and so its row layout, for every block to have the same length.
    if (premiere.isNull() || !formatGarde(premiere.format()) || premiere.bytesPerLine() != premiere.width() * 4)
        return;
    for (const QImage &image : images)
        if (image.size() != premiere.size() || image.format() != premiere.format())
            return;
    QDir().mkpath(QFileInfo(m_fichier).absolutePath());
    // Written aside and put in place whole: a reader never sees half a file.
    QSaveFile fichier(m_fichier);
    auto echec = [&] {
        qCWarning(lcReserve, "the box pictures cannot be kept in %s: %s", qUtf8Printable(m_fichier),
            qUtf8Printable(fichier.errorString()));
    };
    if (!fichier.open(QIODevice::WriteOnly))
        return echec();
    QDataStream sortie(&fichier);
    sortie.setVersion(QDataStream::Qt_6_0);
    // Same order and types as lit reads them; a missing temperature is written as a false flag
    // followed by 0.
    sortie << marque << versionFichier << m_edition << double(cle.ratio) << qint32(cle.vue.mode)
           << cle.vue.temperature.has_value() << qint32(cle.vue.temperature.value_or(0))
           << qint32(cle.vue.ecrits.toInt()) << qint32(premiere.width()) << qint32(premiere.height())
           << qint32(premiere.format()) << qint32(images.size());
    for (const QImage &image : images)
        sortie.writeRawData(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes()));
    // Without a commit, QSaveFile discards the temporary file, so the file already in place stays
    // whole.
    if (sortie.status() != QDataStream::Ok || !fichier.commit())
        echec();
}
