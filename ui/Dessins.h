#pragma once

#include <QSizeF>

class QPainter;
class QPointF;
class QRectF;

// The drawing routines behind the picture resources, grouped by what they
// draw. Each one draws its picture into the target rectangle; the motifs are
// shared by several of them.
namespace ui::dessins {

// Maps a picture's natural coordinates (its size in pixels, origin at the
// top-left corner) onto the target rectangle, so that a drawing placed on
// whole pixels there stays sharp at ratio 1 and scales cleanly elsewhere.
void repere(QPainter &p, const QRectF &cible, QSizeF naturelle);

// Motifs.
void trefle(QPainter &p, QPointF centre, qreal rayon); // black, ink within rayon
// A printer whose body's top edge is at haut; its paper reaches the bottom.
void imprimante(QPainter &p, qreal largeur, qreal hauteur, qreal haut);
void mainPointee(QPainter &p, const QRectF &cible); // 32 x 32, fingertip at (12, 1)

// The buttons' pictures (DessinsBoutons.cpp).
void liste(QPainter &p, const QRectF &cible);
void etatPhysique(QPainter &p, const QRectF &cible);
void metaux(QPainter &p, const QRectF &cible);
void familles(QPainter &p, const QRectF &cible);
void rayonAtomique(QPainter &p, const QRectF &cible);
void graphes(QPainter &p, const QRectF &cible);
void imprimanteTableau(QPainter &p, const QRectF &cible);
void cours(QPainter &p, const QRectF &cible);
void aide(QPainter &p, const QRectF &cible);
void fermer(QPainter &p, const QRectF &cible);
void croix(QPainter &p, const QRectF &cible);
void imprimanteCarte(QPainter &p, const QRectF &cible);

// The arrows (DessinsFleches.cpp).
void flecheHaut(QPainter &p, const QRectF &cible);
void flecheBas(QPainter &p, const QRectF &cible);
void flecheGauche(QPainter &p, const QRectF &cible);
void flecheDroite(QPainter &p, const QRectF &cible);

// The signs (DessinsSignes.cpp).
void radioactivite(QPainter &p, const QRectF &cible);
void radioCarte(QPainter &p, const QRectF &cible);
void etiquetteMetal(QPainter &p, const QRectF &cible);
void icone(QPainter &p, const QRectF &cible);

// Mendeleev page.
void portrait(QPainter &p, const QRectF &cible);

} // namespace ui::dessins
