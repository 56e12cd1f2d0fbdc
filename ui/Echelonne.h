#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

#include <functional>

class QAction;
class QMenu;
class QPixmap;
class QWidget;

namespace ui {

class Image;
class Zoom;

// A rect of a layout table at 100 %, drawn at `facteur`: its edges are
// scaled and rounded, so that boxes that touch or overlap by a pixel still do.
QRect zoome(const QRect &cadre, qreal facteur);

// Places `widget` at `cadre`, a rect of its window's layout table (in its
// parent's coordinates, at 100 %), shifted like the window's other children
// where the window's drawing does not start at its corner (echelonne). A widget placed here follows the zoom with
// no more code: its rect, its font (when it has one of its own, set before it
// is placed) and a button's icon are scaled with it.
void place(QWidget *widget, const QRect &cadre);

// A picture drawn at the zoom of `widget`'s window times its pixel ratio,
// to be shown pixel for pixel at its size times the zoom.
QPixmap nette(const Image &image, const QWidget *widget);

// A menu is a window of its own, outside its window's placing: it takes the
// zoom of `fenetre` as it opens, so that it reads from the back of a class too.
void echelonneMenu(QMenu *menu, const QWidget *fenetre);

// Tool-tips are the application's, one font for them all: they take the
// session's zoom, and with it the graphs' read-out.
void echelonneBulles(Zoom &zoom);

// Draws `fenetre` at `facteur`: every widget placed in it takes its rect
// times the factor (the window's own children shifted by `origine`), its
// font at the factor times its pixel size, and a button its icon likewise.
void echelonne(QWidget *fenetre, qreal facteur, QPoint origine = {});

// The zoom commands of a window, for its menus.
struct CommandesZoom {
    QAction *agrandir;
    QAction *reduire;
    QAction *tailleNormale;
};

// Ctrl++ (and Ctrl+=), Ctrl+- and Ctrl+0 change the zoom level from
// `fenetre`, which shows the new level briefly when it is the active window,
// or that the screen takes no larger one.
CommandesZoom commandesZoom(QWidget *fenetre, Zoom &zoom);

// Makes a window of client size `client` (at 100 %) follow the zoom: Ctrl++
// (and Ctrl+=), Ctrl+- and Ctrl+0 change the level from it (commandesZoom),
// and the window takes the factor now and every new one,
// fixed at its client size times the factor, before `ensuite` runs (to
// place the window again, for one).
CommandesZoom suitZoom(QWidget *fenetre, Zoom &zoom, QSize client, std::function<void()> ensuite = {});

} // namespace ui
