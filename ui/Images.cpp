/*
 * Each named picture is a function that builds its Image on the first call and hands back that
 * same object on every later one. The Image's drawing routine comes from the dessins namespace.
 * The two pointing cursors are both made from the hand picture, which only this file can reach.
 */
#include "Images.h"

#include "Dessins.h"

#include <QGuiApplication>

namespace ui::images {

// Each use defines a function with a function-local static Image, which the language builds once,
// on the first call, even across threads. The last argument names the routine in dessins that
// draws it.
#define IMAGE(nom, largeur, hauteur, dessin)                                                                           \
    const Image &nom()                                                                                                 \
    {                                                                                                                  \
        static const Image image(QSize(largeur, hauteur), dessins::dessin);                                            \
        return image;                                                                                                  \
    }

IMAGE(liste, 16, 16, liste)
IMAGE(etatPhysique, 63, 20, etatPhysique)
IMAGE(metaux, 51, 15, metaux)
IMAGE(familles, 55, 21, familles)
IMAGE(rayonAtomique, 23, 23, rayonAtomique)
IMAGE(graphes, 48, 24, graphes)
IMAGE(imprimante, 32, 23, imprimanteTableau)
IMAGE(cours, 28, 16, cours)
IMAGE(aide, 16, 16, aide)
IMAGE(fermer, 16, 16, fermer)
IMAGE(radioactivite, 17, 17, radioactivite)
IMAGE(icone, 32, 32, icone)
IMAGE(croix, 16, 16, croix)
IMAGE(imprimanteCarte, 32, 32, imprimanteCarte)
IMAGE(flecheHaut, 32, 32, flecheHaut)
IMAGE(flecheBas, 32, 32, flecheBas)
IMAGE(flecheGauche, 32, 32, flecheGauche)
IMAGE(flecheDroite, 32, 32, flecheDroite)
IMAGE(radioCarte, 30, 28, radioCarte)
IMAGE(etiquetteMetal, 110, 24, etiquetteMetal)
IMAGE(portrait, 184, 219, portrait)

namespace {

// Defined inside the anonymous namespace, so the hand is reachable only through the cursors below.
IMAGE(imageMain, 32, 32, mainPointee)

// The fingertip of the pointing hand.
constexpr QPoint bout { 12, 1 };

// Made at the sharpest pixel ratio among the screens; the hot spot is given
// in logical pixels, which Qt scales with the pixmap.
QCursor curseurPointe()
{
    // Without a GUI application there is no screen to ask, and ratio 1 is used. Image::pixmap
    // keeps one copy per ratio, so the hand is drawn only once at any given ratio.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return QCursor(imageMain().pixmap(ratio), bout.x(), bout.y());
}

} // namespace

#undef IMAGE

// Both cursors come from the same routine and so look alike. Each call makes a new QCursor from
// the cached pixmap.
QCursor curseurElement()
{
    return curseurPointe();
}

QCursor curseurMain()
{
    return curseurPointe();
}

} // namespace ui::images
