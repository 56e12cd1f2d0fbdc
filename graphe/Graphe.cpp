#include "Graphe.h"

#include "ActionsImage.h"
#include "Couleurs.h"
#include "DispositionGraphe.h"
#include "Echelles.h"
#include "Echelonne.h"
#include "Formats.h"
#include "Lecture.h"
#include "Session.h"
#include "Tracegraphe.h"
#include "VueRetenue.h"
#include "Zoom.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QToolTip>

using namespace Qt::Literals::StringLiterals;
namespace d = dispositionGraphe;

namespace {

// A fixed border with a title and a close button only.
constexpr Qt::WindowFlags bordureFixe = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The guides' pen is the implementer's: a black hairline, like a line control's default.
const QColor couleurGuides = ui::noir;

QWidget *guide(const char *nom, QWidget *parent)
{
    auto *ligne = new QWidget(parent);
    ligne->setObjectName(QLatin1StringView(nom));
    ligne->setAttribute(Qt::WA_TransparentForMouseEvents);
    ligne->setAutoFillBackground(true);
    ui::colore(ligne, QPalette::Window, couleurGuides);
    ligne->hide();
    return ligne;
}

QPoint pixel(double x, double y)
{
    return QPoint(ui::arrondi(x), ui::arrondi(y));
}

// The pixels of a line from one end to the other, both ends included, in
// whichever order they come (QRect::normalized() would drop the ends).
QRect ligneEntre(QPoint a, QPoint b)
{
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())), QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
}

} // namespace

Graphe::Graphe(const Session &session, QWidget *principale)
    : QDialog(principale, bordureFixe)
    , m_session(session)
    , guideHorizontal(guide("guideHorizontal", this))
    , guideVertical(guide("guideVertical", this))
    , actionsImage(new ui::ActionsImage(this, [this] { return image(); }))
{
    setObjectName(u"graphe"_s);
    setWindowTitle(tr("Graphes"));
    ui::colore(this, QPalette::Window, ui::blanc);
    // The main window's place and size, its zoom undone: the graph is drawn
    // at that size and at the zoom. A full-screen table is the screen's size,
    // and its drawing only 801 x 542 times the factor: the graph then fills
    // the screen too, drawn at the table's size and factor, centred like it.
    const qreal facteur = session.zoom().facteur();
    const bool pleinEcran = principale && principale->isFullScreen();
    const QSize client = principale && !pleinEcran
        ? QSize(qRound(principale->width() / facteur), qRound(principale->height() / facteur))
        : d::client;
    if (pleinEcran) {
        const ui::Cadrage cadrage = ui::cadrePleinEcran(client, principale->size());
        m_origine = cadrage.origine;
        ui::echelonne(this, cadrage.facteur, m_origine);
        ui::commandesZoom(this, session.zoom());
        setWindowState(Qt::WindowFullScreen);
    } else {
        setFixedSize(client);
        ui::suitZoom(this, session.zoom(), client);
    }
    vue = new ui::VueRetenue(client, this);
    ui::place(vue, QRect(QPoint(), client));
    vue->lower();
    if (principale)
        move(principale->pos());

    // The picture lets the pointer through to the window, which reads it.
    vue->setAttribute(Qt::WA_TransparentForMouseEvents);
    setMouseTracking(true);

    connect(vue, &ui::VueRetenue::aRedessiner, this, &Graphe::traceChoix);
    traceChoix();
}

void Graphe::traceChoix()
{
    choixTrace = m_session.choixgraphe();
    const Trace trace = tracegraphe(vue->surface(), choixTrace);
    yorigine = trace.yorigine;
    if (!trace.titre.isEmpty())
        setWindowTitle(trace.titre);
}

void Graphe::mouseMoveEvent(QMouseEvent *event)
{
    // The read-out works in the graph's own pixels, whatever the zoom.
    const qreal facteur = ui::Zoom::facteurDe(this);
    const QPointF ou = event->position() - m_origine;
    suitPointeur(ou.x() / facteur, ou.y() / facteur);
}

void Graphe::contextMenuEvent(QContextMenuEvent *event)
{
    actionsImage->montreMenu(event->globalPos());
}

void Graphe::suitPointeur(double x, double y)
{
    const bool dansLaZone
        = x >= d::gaucheZoneTrace && x <= d::droiteZoneTrace && y >= d::hautZoneTrace && y <= d::basZoneTrace;
    if (!dansLaZone) {
        guideHorizontal->hide();
        guideVertical->hide();
        unsetCursor();
        QToolTip::hideText();
        return;
    }
    setCursor(Qt::CrossCursor);
    const qreal facteur = ui::Zoom::facteurDe(this);
    guideHorizontal->setGeometry(
        ui::zoome(ligneEntre(pixel(d::xAxeVertical, y), pixel(x, y)), facteur).translated(m_origine));
    guideVertical->setGeometry(ui::zoome(ligneEntre(pixel(x, y), pixel(x, yorigine)), facteur).translated(m_origine));
    guideHorizontal->show();
    guideVertical->show();
    // Given the pointer itself, the tool-tip settles just below and right of it.
    QToolTip::showText(mapToGlobal(m_origine + pixel(x * facteur, y * facteur)),
        lecture::lectureGraphe(choixTrace, lecture::zProche(x)), this);
}

ui::ImageAExporter Graphe::image() const
{
    const echelles::Echelle *echelle = echelles::echelle(choixTrace);
    const int choix = choixTrace;
    const QSize taille = vue->surface().taille();
    return {
        .taille = taille,
        .dessin =
            [choix, taille](QPainter &peintre) {
                ui::Surface surface(peintre, taille);
                tracegraphe(surface, choix);
            },
        .nom = echelle ? echelle->fichier : u"graphe"_s,
    };
}
