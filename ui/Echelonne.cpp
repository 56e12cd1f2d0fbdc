/*
 * Scales a window's widgets by the zoom factor. place stores each widget's 100 % rect as a
 * property and lays it out at the current factor. echelonne, run at each new factor, replays every
 * stored rect and rescales fonts, frame lines and button icons from sizes recorded the first time
 * they are scaled. suitZoom ties this to a Zoom's facteurChange signal and fixes the window's
 * size, and commandesZoom adds the shortcut actions and a label briefly showing the new level.
 * Menus and tool-tips get their font scaled separately.
 */
#include "Echelonne.h"

#include "Image.h"
#include "Zoom.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

// What a placed widget was at 100 %, kept on the widget itself.
const char *const cadreNormal = "ui.cadre";
const char *const pixelsNormaux = "ui.pixels";
const char *const iconeNormale = "ui.icone";
const char *const traitNormal = "ui.trait";
// Where the window's drawing starts: centred in full screen.
const char *const origineFenetre = "ui.origine";

constexpr int dureeAnnonce = 1200; // milliseconds the new level stays shown
// Used as a pixel size at 100 %, multiplied by the window's factor.
constexpr qreal pointsAnnonce = 24;

// `police` at `pixels` times `facteur`, never below a pixel.
QFont aLEchelle(QFont police, qreal pixels, qreal facteur)
{
    // qMax keeps the size at one pixel or more: QFont does not take a pixel size of 0, which a
    // small factor times a small size could round to.
    police.setPixelSize(qMax(1, qRound(pixels * facteur)));
    return police;
}

// A placed widget's rect at `facteur`; the window's own children are shifted
// to where its drawing starts.
void metEnPlace(QWidget *widget, const QRect &cadre, qreal facteur, QPoint origine)
{
    QRect ou = zoome(cadre, facteur);
    // Only the window's direct children are shifted. Deeper widgets are in their parent's
    // coordinates, and the parent has already moved.
    if (widget->parentWidget() == widget->window())
        ou.translate(origine);
    // A fixed-size widget has its geometry held to its minimum and maximum sizes, so its fixed
    // size must change first or setGeometry would keep the old size.
    if (widget->minimumSize() == widget->maximumSize())
        widget->setFixedSize(ou.size());
    widget->setGeometry(ou);
}

// The font and the icon at 100 % are read at the first zoom, when the
// window has set them all. A font that the widget inherits follows its
// parent's.
void echelonneTexteEtIcone(QWidget *widget, qreal facteur)
{
    // The size is recorded once, and only for a font the widget set itself. A font sized in points
    // has a pixel size of -1, which the test below skips.
    if (!widget->property(pixelsNormaux).isValid() && widget->testAttribute(Qt::WA_SetFont))
        widget->setProperty(pixelsNormaux, widget->font().pixelSize());
    const int pixels = widget->property(pixelsNormaux).toInt(); // 0 when not recorded
    if (pixels > 0)
        widget->setFont(aLEchelle(widget->font(), pixels, facteur));
    // A frame's line is a line of the drawing.
    if (auto *cadre = qobject_cast<QFrame *>(widget); cadre && cadre->frameShape() != QFrame::NoFrame) {
        if (!cadre->property(traitNormal).isValid())
            cadre->setProperty(traitNormal, cadre->lineWidth());
        // The line width is rounded: a line of 1 at factor 1.5 becomes 2.
        cadre->setLineWidth(qRound(cadre->property(traitNormal).toInt() * facteur));
    }
    if (auto *bouton = qobject_cast<QAbstractButton *>(widget)) {
        if (!bouton->property(iconeNormale).isValid())
            bouton->setProperty(iconeNormale, bouton->iconSize());
        const QSize icone = bouton->property(iconeNormale).toSize();
        // A 16 × 16 icon at factor 1.25 becomes 20 × 20.
        bouton->setIconSize(zoome(QRect(QPoint(), icone), facteur).size());
    }
}

void montreNiveau(QWidget *fenetre, int niveau)
{
    // One label per window, reused and found by its name among the direct children.
    auto *annonce = fenetre->findChild<QLabel *>(u"annonceZoom"_s, Qt::FindDirectChildrenOnly);
    if (!annonce) {
        annonce = new QLabel(fenetre);
        annonce->setObjectName(u"annonceZoom"_s);
        annonce->setAttribute(Qt::WA_TransparentForMouseEvents);
        annonce->setAlignment(Qt::AlignCenter);
        annonce->setStyleSheet(u"background: rgba(0, 0, 0, 160); color: white; border-radius: 6px;"_s);
        auto *minuterie = new QTimer(annonce);
        minuterie->setObjectName(u"minuterie"_s);
        minuterie->setSingleShot(true);
        minuterie->setInterval(dureeAnnonce);
        // The single-shot timer hides the label 1200 ms after its last start. Starting it again on
        // each new level keeps the label up through rapid changes.
        QObject::connect(minuterie, &QTimer::timeout, annonce, &QWidget::hide);
    }
    QFont police = annonce->font();
    police.setPixelSize(qRound(pointsAnnonce * Zoom::facteurDe(fenetre)));
    annonce->setFont(police);
    annonce->setText(Zoom::tr("%1 %").arg(niveau));
    annonce->adjustSize();
    // Padding of the pixel size across and half of it down: 36 × 18 extra pixels at factor 1.5.
    annonce->resize(annonce->size() + QSize(police.pixelSize(), police.pixelSize() / 2));
    annonce->move(fenetre->rect().center() - annonce->rect().center());
    annonce->show();
    annonce->raise();
    annonce->findChild<QTimer *>()->start();
}

QAction *commande(QWidget *fenetre, const QString &texte, const QList<QKeySequence> &touches, auto quoi)
{
    auto *action = new QAction(texte, fenetre);
    action->setShortcuts(touches);
    // The shortcut fires only while this window is the active one.
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, fenetre, quoi);
    fenetre->addAction(action);
    return action;
}

} // namespace

// Each edge is rounded, not the width. At 1.5, a box at x = 1 with width 1 spans qRound(1.5) = 2
// to qRound(3) = 3, and the box at x = 2 starts at 3, so they still touch. Rounding the width
// alone would give 2 and overlap them.
QRect zoome(const QRect &cadre, qreal facteur)
{
    const int gauche = qRound(cadre.x() * facteur);
    const int haut = qRound(cadre.y() * facteur);
    return QRect(gauche, haut, qRound((cadre.x() + cadre.width()) * facteur) - gauche,
        qRound((cadre.y() + cadre.height()) * facteur) - haut);
}

QPixmap nette(const Image &image, const QWidget *widget)
{
    // The pixmap is drawn at the device ratio times the zoom but tagged with the device ratio
    // alone, so it is shown at the zoom times its logical size. At ratio 2 and zoom 1.5, it is
    // drawn at 3 and shown 1.5 times larger.
    QPixmap copie = image.pixmap(widget->devicePixelRatioF() * Zoom::facteurDe(widget));
    copie.setDevicePixelRatio(widget->devicePixelRatioF());
    return copie;
}

void place(QWidget *widget, const QRect &cadre)
{
    // The rect is stored before placing, so every later echelonne finds this widget.
    widget->setProperty(cadreNormal, cadre);
    const qreal facteur = Zoom::facteurDe(widget);
    metEnPlace(widget, cadre, facteur, widget->window()->property(origineFenetre).toPoint());
    // At factor 1, fonts and icons stay as set. Their 100 % sizes are recorded by the first
    // scaling.
    if (!qFuzzyCompare(facteur, 1.0))
        echelonneTexteEtIcone(widget, facteur);
}

void echelonneMenu(QMenu *menu, const QWidget *fenetre)
{
    if (!menu->property(pixelsNormaux).isValid())
        menu->setProperty(pixelsNormaux, QFontInfo(menu->font()).pixelSize());
    menu->setFont(aLEchelle(menu->font(), menu->property(pixelsNormaux).toInt(), Zoom::facteurDe(fenetre)));
}

void echelonneBulles(Zoom &zoom)
{
    // Their size at 100 %, in pixels as the screen shows them, without
    // loading the font to ask it.
    const QFont normale = QToolTip::font();
    const QScreen *ecran = QGuiApplication::primaryScreen();
    const qreal pouce = ecran ? ecran->logicalDotsPerInchY() : 96;
    // Points become pixels at the screen's density: 9 pt at 96 dpi gives 12 px.
    const qreal pixels = normale.pixelSize() > 0 ? normale.pixelSize() : normale.pointSizeF() * pouce / 72;
    // The 100 % font is captured by value, so each factor scales from it rather than from the
    // previous scaled font.
    auto applique = [normale, pixels](qreal facteur) {
        QToolTip::setFont(qFuzzyCompare(facteur, 1.0) ? normale : aLEchelle(normale, pixels, facteur));
    };
    if (!qFuzzyCompare(zoom.facteur(), 1.0))
        applique(zoom.facteur());
    QObject::connect(&zoom, &Zoom::facteurChange, &zoom, applique);
}

void echelonne(QWidget *fenetre, qreal facteur, QPoint origine)
{
    Zoom::marque(fenetre, facteur);
    fenetre->setProperty(origineFenetre, origine);
    echelonneTexteEtIcone(fenetre, facteur);
    const QList<QWidget *> enfants = fenetre->findChildren<QWidget *>();
    for (QWidget *widget : enfants) {
        const QVariant cadre = widget->property(cadreNormal);
        // A widget that was never placed, or that belongs to another window parented here, is left
        // alone.
        if (!cadre.isValid() || widget->window() != fenetre)
            continue;
        metEnPlace(widget, cadre.toRect(), facteur, origine);
        echelonneTexteEtIcone(widget, facteur);
    }
}

CommandesZoom commandesZoom(QWidget *fenetre, Zoom &zoom)
{
    QObject::connect(&zoom, &Zoom::niveauChange, fenetre, [fenetre](int niveau) {
        // Only the active window shows the level, though every window following this Zoom gets the
        // signal.
        if (fenetre->isActiveWindow())
            montreNiveau(fenetre, niveau);
    });
    return {
        commande(fenetre, Zoom::tr("Agrandir"), { QKeySequence::ZoomIn, QKeySequence(u"Ctrl+="_s) },
            [&zoom] { zoom.agrandit(); }),
        commande(fenetre, Zoom::tr("Réduire"), { QKeySequence::ZoomOut }, [&zoom] { zoom.reduit(); }),
        commande(fenetre, Zoom::tr("Taille normale"), { QKeySequence(u"Ctrl+0"_s) }, [&zoom] { zoom.retablit(); }),
    };
}

CommandesZoom suitZoom(QWidget *fenetre, Zoom &zoom, QSize client, std::function<void()> ensuite)
{
    auto applique = [fenetre, client, ensuite](qreal facteur) {
        echelonne(fenetre, facteur);
        fenetre->setFixedSize(zoome(QRect(QPoint(), client), facteur).size());
        if (ensuite)
            ensuite();
    };
    // The window is built at 100 %, so a session already zoomed must apply its factor now.
    if (!qFuzzyCompare(zoom.facteur(), 1.0))
        applique(zoom.facteur());
    QObject::connect(&zoom, &Zoom::facteurChange, fenetre, applique);
    return commandesZoom(fenetre, zoom);
}

} // namespace ui
