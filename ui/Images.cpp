#include "Images.h"

#include <QPainter>

namespace ui::images {

namespace {

void cadre(QPainter &p, const QRectF &r)
{
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

void trefle(QPainter &p, const QRectF &r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPointF c = r.center();
    const qreal R = qMin(r.width(), r.height()) / 2;
    for (int i = 0; i < 3; ++i)
        p.drawPie(QRectF(c.x() - R, c.y() - R, 2 * R, 2 * R), (30 + 120 * i) * 16, 60 * 16);
    p.setBrush(Qt::white);
    p.drawEllipse(c, R * 0.3, R * 0.3);
    p.setBrush(Qt::black);
    p.drawEllipse(c, R * 0.2, R * 0.2);
}

} // namespace

#define IMAGE_SIMPLE(nom, l, h, trace)                                                                                 \
    const Image &nom()                                                                                                 \
    {                                                                                                                  \
        static const Image image(QSize(l, h), trace);                                                                  \
        return image;                                                                                                  \
    }

IMAGE_SIMPLE(liste, 16, 16, cadre)
IMAGE_SIMPLE(etatPhysique, 63, 20, cadre)
IMAGE_SIMPLE(metaux, 51, 15, cadre)
IMAGE_SIMPLE(familles, 55, 21, cadre)
IMAGE_SIMPLE(rayonAtomique, 23, 23, cadre)
IMAGE_SIMPLE(graphes, 48, 24, cadre)
IMAGE_SIMPLE(imprimante, 32, 23, cadre)
IMAGE_SIMPLE(cours, 28, 16, cadre)
IMAGE_SIMPLE(aide, 16, 16, cadre)
IMAGE_SIMPLE(fermer, 16, 16, cadre)
IMAGE_SIMPLE(radioactivite, 17, 17, trefle)
IMAGE_SIMPLE(icone, 32, 32, cadre)
IMAGE_SIMPLE(croix, 16, 16, cadre)
IMAGE_SIMPLE(imprimanteCarte, 32, 32, cadre)
IMAGE_SIMPLE(flecheHaut, 32, 32, cadre)
IMAGE_SIMPLE(flecheBas, 32, 32, cadre)
IMAGE_SIMPLE(flecheGauche, 32, 32, cadre)
IMAGE_SIMPLE(flecheDroite, 32, 32, cadre)
IMAGE_SIMPLE(radioCarte, 30, 28, trefle)
IMAGE_SIMPLE(etiquetteMetal, 110, 24, cadre)
IMAGE_SIMPLE(portrait, 184, 219, cadre)

QCursor curseurElement()
{
    return QCursor(Qt::PointingHandCursor);
}

QCursor curseurMain()
{
    return QCursor(Qt::PointingHandCursor);
}

} // namespace ui::images
