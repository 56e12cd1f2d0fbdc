#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// The standard 16-colour palette that the drawings name by index, and the
// few named colours shared by several windows.
namespace ui {

QColor palette(int indice);

// Gives a widget the colour for one role of its palette, leaving the others
// as the style has them.
void colore(QWidget *widget, QPalette::ColorRole role, const QColor &couleur);

inline const QColor noir { 0, 0, 0 };
inline const QColor blanc { 255, 255, 255 };
inline const QColor marine { 0, 0, 128 }; // palette 1
inline const QColor rougeFonce { 128, 0, 0 }; // palette 4
inline const QColor grisClair { 192, 192, 192 }; // palette 7
inline const QColor gris { 128, 128, 128 }; // palette 8
inline const QColor bleu { 0, 0, 255 }; // palette 9
inline const QColor cyan { 0, 255, 255 }; // palette 11
inline const QColor rouge { 255, 0, 0 }; // palette 12
inline const QColor jaune { 255, 255, 0 }; // palette 14
inline const QColor orange { 255, 127, 0 };

} // namespace ui
