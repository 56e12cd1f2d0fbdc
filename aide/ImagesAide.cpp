#include "ImagesAide.h"

#include "ValeursElements.h"

#include <QCoreApplication>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace aide {

namespace {

// Sizes of the pictures on a page, in pixels: an element box at twice its
// size in the table, the key box, the legend, a card and a graph, smaller than
// on screen so that they sit beside the text.
QSize tailleDe(ImageDemandee::Genre genre)
{
    switch (genre) {
    case ImageDemandee::Genre::caseElement:
        return { 82, 98 };
    case ImageDemandee::Genre::cle:
        return { 160, 60 };
    case ImageDemandee::Genre::legende:
        return { 121, 65 };
    case ImageDemandee::Genre::carte:
    case ImageDemandee::Genre::graphe:
        return { 320, 240 };
    }
    return {};
}

// The translation context of the pictures' stand-in texts.
class ImagesAide
{
    Q_DECLARE_TR_FUNCTIONS(aide::ImagesAide)
};

QString legendeDe(const ImageDemandee &demande)
{
    const QString nom = valeurElement(u"nom"_s, QString::number(demande.z)).value_or(QString());
    switch (demande.genre) {
    case ImageDemandee::Genre::caseElement:
        return valeurElement(u"symbole"_s, QString::number(demande.z)).value_or(QString());
    case ImageDemandee::Genre::cle:
        return ImagesAide::tr("case clé");
    case ImageDemandee::Genre::legende:
        return ImagesAide::tr("légende");
    case ImageDemandee::Genre::carte:
        return ImagesAide::tr("carte d'identité : %1").arg(nom);
    case ImageDemandee::Genre::graphe:
        return ImagesAide::tr("graphe");
    }
    return {};
}

QImage cadre(QSize taille, qreal ratio, const QString &texte, const QColor &encre)
{
    QImage image(taille * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter peintre(&image);
    peintre.setPen(QColor(128, 128, 128));
    peintre.drawRect(QRect(QPoint(), taille).adjusted(0, 0, -1, -1));
    peintre.setPen(encre);
    peintre.drawText(QRect(QPoint(), taille).adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, texte);
    return image;
}

} // namespace

QImage imageProvisoire(const ImageDemandee &demande, qreal ratio)
{
    return cadre(tailleDe(demande.genre), ratio, legendeDe(demande), Qt::black);
}

QImage imageMessage(const QString &message, qreal ratio)
{
    return cadre({ 240, 60 }, ratio, message, QColor(128, 0, 0));
}

} // namespace aide
