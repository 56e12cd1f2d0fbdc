#pragma once

#include "Polices.h"

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace ui {

class Surface;

// The key box: the element under the pointer, its number, molar mass,
// symbol and name each in its own place, face and colour. The window's
// labels and the help's picture of the box are made from this one description.
namespace cle {

// In pixels of the main window.
inline constexpr QRect cadre { 272, 96, 89, 97 };

// One thing the box shows, in the box's pixels.
struct Etiquette {
    QRect cadre;
    Face face;
    qreal points; // bold, always
    QColor couleur;
    Qt::Alignment alignement; // along the top
};

const Etiquette &numero();
const Etiquette &masse();
const Etiquette &symbole();
const Etiquette &nom();

// The frame's colour; the box is white.
QColor trait();

// What the box shows of an element: its texts, some left empty during a question.
struct Contenu {
    QString numero;
    QString masse;
    QString symbole;
    QString nom;
};

// The box, frame and texts, with its top-left corner at the painter's
// origin, in its pixels; the painter's transform maps them onto the device.
void dessine(QPainter &peintre, const Contenu &contenu);

// Beside the box, on the window's ground: what each of its texts is,
// joined to it by a short line in its colour. In pixels of the main window.
void dessineAnnotations(Surface &fond);

} // namespace cle

} // namespace ui
