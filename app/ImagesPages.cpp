#include "ImagesPages.h"

#include "Couleurs.h"
#include "Disposition.h"
#include "DispositionGraphe.h"
#include "Fiche.h"
#include "ImageCase.h"
#include "Images.h"
#include "Legende.h"
#include "Schemas.h"
#include "Surface.h"
#include "Tracegraphe.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

#include <QWidget>
#include <functional>

namespace {

// How much smaller than on screen a card and a graph sit beside the text, and
// how much larger an element box is drawn, so that its name can be read.
constexpr qreal echelleCase = 2;
constexpr qreal echelleCarte = 0.8;
constexpr qreal echelleGraphe = 0.7;

// A drawing made at `echelle` times its size, shown sharp at the page's
// ratio: the painter scales it, as a printed page does.
QImage aEchelle(QSize taille, qreal ratio, qreal echelle, const std::function<void(ui::Surface &)> &dessin)
{
    QImage image((QSizeF(taille) * echelle * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(ui::blanc);
    {
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.scale(echelle * ratio, echelle * ratio);
        ui::Surface surface(peintre, taille);
        dessin(surface);
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage legende(const ui::Vue &vue, qreal ratio)
{
    QImage image
        = aEchelle(disposition::legende.size(), ratio, 1, [&vue](ui::Surface &s) { ui::dessineLegende(s, vue); });
    // The trefoil is a picture laid over the table's legend: laid here too.
    if (ui::schema(vue)->trefleDeLegende()) {
        QPainter peintre(&image);
        peintre.drawPixmap(disposition::trefleLegende.topLeft(), ui::images::radioactivite().pixmap(ratio));
    }
    return image;
}

// A box framed in black, as the table frames it.
QImage caseElement(int z, const ui::Vue &vue, qreal ratio)
{
    QImage image = aEchelle(
        disposition::tailleCase, ratio, echelleCase, [z, &vue](ui::Surface &s) { ui::dessineCase(s, z, vue); });
    QPainter peintre(&image);
    peintre.setPen(QPen(ui::noir, echelleCase));
    const qreal demi = echelleCase / 2;
    peintre.drawRect(
        QRectF(QPointF(), QSizeF(disposition::tailleCase) * echelleCase).adjusted(demi, demi, -demi, -demi));
    return image;
}

// The key box as the main window shows it now, drawn from its labels.
// QWidget::render would lay out the window's other children first, the help
// window among them, which may be asking for this very picture.
QImage cle(const QWidget &tableau, qreal ratio)
{
    const auto *boite = tableau.findChild<QFrame *>(QStringLiteral("cle"), Qt::FindDirectChildrenOnly);
    if (!boite)
        return {};
    QImage image(boite->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(boite->palette().color(QPalette::Window));
    QPainter peintre(&image);
    peintre.setPen(boite->palette().color(QPalette::WindowText));
    peintre.drawRect(boite->rect().adjusted(0, 0, -1, -1));
    for (const QLabel *texte : boite->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        peintre.setFont(texte->font());
        peintre.setPen(texte->palette().color(QPalette::WindowText));
        peintre.drawText(texte->geometry(), int(texte->alignment()), texte->text());
    }
    return image;
}

} // namespace

aide::FournisseurImage imagesDesPages(QWidget &tableau)
{
    return [&tableau](const aide::ImageDemandee &demande, qreal ratio) -> QImage {
        using Genre = aide::ImageDemandee::Genre;
        switch (demande.genre) {
        case Genre::cle:
            return cle(tableau, ratio);
        case Genre::caseElement:
            return caseElement(demande.z, { demande.mode }, ratio);
        case Genre::legende:
            return legende({ demande.mode }, ratio);
        case Genre::carte:
            return aEchelle(tailleFiche, ratio, echelleCarte,
                [&demande](ui::Surface &s) { fiche(s, demande.z, { demande.mode }); });
        case Genre::graphe:
            return aEchelle(dispositionGraphe::client, ratio, echelleGraphe,
                [&demande](ui::Surface &s) { tracegraphe(s, demande.graphe); });
        }
        return {};
    };
}
