/*
 * Prints the table by drawing it in screen-pixel units and scaling to the device. Each box is
 * placed by a transform that maps the client-area layout onto the page and centres it there. Boxes
 * are drawn one at a time under their own translation and clip. Their frames are then drawn in
 * device coordinates, so the scale does not thicken them. imprimeTableau sets landscape, opens the
 * painter and passes the ratio of the device's logical dpi to screen pixels per inch.
 */
#include "Impression.h"

#include "Disposition.h"
#include "Formats.h"
#include "Forme.h"
#include "ImageCase.h"
#include "Legende.h"
#include "Polices.h"
#include "Schemas.h"
#include "Surface.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {

// The translation context of the printed page's texts.
class Impression
{
    Q_DECLARE_TR_FUNCTIONS(Impression)
};

// Centres one line across largeur at the surface's current height, then moves down to the next
// line.
void ecritCentre(ui::Surface &page, qreal largeur, const QString &texte)
{
    page.setX((largeur - page.largeurTexte(texte)) / 2);
    page.ecrit(texte);
    page.finLigne();
}

} // namespace

void dessinePageTableau(QPainter &peintre, QSizeF zone, qreal kx, qreal ky, const PageTableau &page)
{
    // Every later transform is composed onto the caller's, which is put back at the end.
    const QTransform base = peintre.transform();

    // Titles, in screen pixels scaled to the page.
    peintre.setTransform(QTransform::fromScale(kx, ky) * base);
    // The page's size in screen pixels, so that titles laid out in those units span the whole
    // page.
    const QSizeF echelle(zone.width() / kx, zone.height() / ky);
    ui::Surface titres(peintre, echelle.toSize());
    titres.setFace(ui::Face::Arial);
    titres.setTaille(26);
    titres.setCouleurTexte(ui::noir);
    titres.setY(echelle.height() / 10);
    ecritCentre(titres, echelle.width(), Impression::tr("Classification des éléments"));
    const QString sousTitre = ui::schema(page.mode).sousTitre();
    if (!sousTitre.isEmpty()) {
        titres.setTaille(18);
        ecritCentre(titres, echelle.width(), sousTitre);
    }

    // The client area of the window, centred on the page.
    const int decx = ui::arrondi((zone.width() - kx * disposition::client.width()) / 2);
    // Device-pixel offsets that centre the scaled 801 x 542 client area. For example, a zone 3300
    // wide with kx 4 gives (3300 - 3204) / 2 = 48.
    const int decy = ui::arrondi((zone.height() - ky * disposition::client.height()) / 2);
    // The scale is applied first, then a translation in device pixels, so later drawing is in
    // screen pixels relative to coin.
    auto place = [&](QPoint coin) {
        peintre.setTransform(QTransform::fromScale(kx, ky)
            * QTransform::fromTranslate(coin.x() * kx + decx, coin.y() * ky + decy) * base);
    };

    ui::Surface dessine(peintre, disposition::tailleCase);
    for (int z = forme::premierElement; z <= forme::dernierElement; ++z) {
        const QRect cadre = disposition::cadreCase(z);
        place(cadre.topLeft());
        peintre.save();
        // The clip keeps text that runs past the box, such as a long name, from spilling onto its
        // neighbours.
        peintre.setClipRect(QRect(QPoint(0, 0), disposition::tailleCase));
        ui::dessineCase(dessine, z, page.mode);
        peintre.restore();

        // The frame, one device pixel wide, on the box's outer pixels.
        peintre.setTransform(base);
        const int x1 = ui::arrondi(cadre.left() * kx + decx);
        const int y1 = ui::arrondi(cadre.top() * ky + decy);
        // The box's last pixel column is left + width - 1, scaled, so each frame lies on the box's
        // own outer pixels.
        const int x2 = ui::arrondi((cadre.left() + cadre.width() - 1) * kx + decx);
        const int y2 = ui::arrondi((cadre.top() + cadre.height() - 1) * ky + decy);
        // Unsmoothed, so that it stays one sharp black pixel on any device.
        peintre.save();
        peintre.setRenderHint(QPainter::Antialiasing, false);
        // Width 0 is a cosmetic pen: one device pixel whatever the transform.
        peintre.setPen(QPen(Qt::black, 0));
        peintre.drawLine(x1, y1, x2, y1);
        peintre.drawLine(x1, y1, x1, y2);
        peintre.drawLine(x2, y1, x2, y2);
        peintre.drawLine(x1, y2, x2, y2);
        peintre.restore();
    }

    if (page.legendeVisible) {
        place(disposition::legende.topLeft());
        ui::Surface legende(peintre, disposition::legende.size());
        // The box as it has always printed: without the trefoil laid over it on screen.
        ui::dessineLegende(legende, ui::schema(page.mode).legende(), false);
    }
    // Leaves the painter with the transform it was given.
    peintre.setTransform(base);
}

bool imprimeTableau(QPagedPaintDevice &imprimante, const PageTableau &page)
{
    imprimante.setPageOrientation(QPageLayout::Landscape);
    QPainter peintre;
    // Nothing is drawn when the device cannot be opened.
    if (!peintre.begin(&imprimante))
        return false;
    peintre.setRenderHint(QPainter::Antialiasing);
    dessinePageTableau(peintre, QSizeF(imprimante.width(), imprimante.height()),
        qreal(imprimante.logicalDpiX()) / ui::pixelsParPouce, qreal(imprimante.logicalDpiY()) / ui::pixelsParPouce,
        page);
    // end() reports whether the page was finished.
    return peintre.end();
}
