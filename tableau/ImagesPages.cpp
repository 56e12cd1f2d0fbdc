#include "ImagesPages.h"

#include "CaseCle.h"
#include "Couleurs.h"
#include "Disposition.h"
#include "DispositionGraphe.h"
#include "FicheElement.h"
#include "ImageCase.h"
#include "Legende.h"
#include "Schemas.h"
#include "Surface.h"
#include "Tracegraphe.h"

#include <QPainter>

#include <utility>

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

QImage legende(int mode, qreal ratio)
{
    return aEchelle(disposition::legende.size(), ratio, 1,
        [mode](ui::Surface &s) { ui::dessineLegende(s, ui::schema(mode).legende()); });
}

// A box framed in black, as the table frames it.
QImage caseElement(int z, int mode, qreal ratio)
{
    QImage image = aEchelle(
        disposition::tailleCase, ratio, echelleCase, [z, mode](ui::Surface &s) { ui::dessineCase(s, z, mode); });
    QPainter peintre(&image);
    peintre.setPen(QPen(ui::noir, echelleCase));
    const qreal demi = echelleCase / 2;
    peintre.drawRect(
        QRectF(QPointF(), QSizeF(disposition::tailleCase) * echelleCase).adjusted(demi, demi, -demi, -demi));
    return image;
}

// The key box as the main window shows it now.
QImage cle(const ui::cle::Contenu &contenu, qreal ratio)
{
    QImage image(ui::cle::cadre.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter peintre(&image);
    ui::cle::dessine(peintre, contenu);
    return image;
}

} // namespace

aide::FournisseurImage imagesDesPages(std::function<ui::cle::Contenu()> contenuCle)
{
    return [contenuCle = std::move(contenuCle)](const aide::ImageDemandee &demande, qreal ratio) -> QImage {
        using Genre = aide::ImageDemandee::Genre;
        switch (demande.genre) {
        case Genre::cle:
            return cle(contenuCle(), ratio);
        case Genre::caseElement:
            return caseElement(demande.z, demande.mode, ratio);
        case Genre::legende:
            return legende(demande.mode, ratio);
        case Genre::carte:
            return aEchelle(
                tailleFiche, ratio, echelleCarte, [&demande](ui::Surface &s) { fiche(s, demande.z, demande.mode); });
        case Genre::graphe:
            return aEchelle(dispositionGraphe::client, ratio, echelleGraphe,
                [&demande](ui::Surface &s) { tracegraphe(s, demande.graphe); });
        }
        return {};
    };
}
