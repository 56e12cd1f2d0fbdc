/*
 * Shows the card of the session's element: a fixed-size sheet drawn into a retained view, the
 * element's case taken from the main window, a close button, a print picture and four arrow
 * pictures. The card does not keep an element of its own. The arrows and the arrow keys change the
 * Session's number, and the Session's numeroChange and modeChange signals bring every redraw
 * through montreElement. Printing and image export paint the sheet with the same fiche drawing, at
 * the client size. The window is placed again on each activation, centred on the screen and set a
 * fixed distance below the main window's top edge.
 */
#include "Carte.h"

#include "CadreCarte.h"
#include "Couleurs.h"
#include "Echelonne.h"
#include "Elements.h"
#include "FenetrePrincipale.h"
#include "FicheElement.h"
#include "FicheLue.h"
#include "Formats.h"
#include "Forme.h"
#include "ImageCarte.h"
#include "Images.h"
#include "Polices.h"
#include "Schemas.h"
#include "Session.h"
#include "Surface.h"
#include "TexteCarte.h"
#include "TravailImpression.h"
#include "VueRetenue.h"
#include "Zoom.h"

#include "ActionsImage.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace {

// The window's layout, in pixels of its client area.
namespace place {
constexpr QSize client = tailleFiche;
constexpr QRect boutonFermer { 696, 8, 21, 21 };
constexpr QSize croix { 16, 16 };
constexpr QRect boutonImprimer { 656, 0, 32, 32 };
constexpr QRect haut { 612, 16, 32, 32 };
constexpr QRect bas { 612, 96, 32, 32 };
constexpr QRect avant { 576, 56, 32, 32 };
constexpr QRect apres { 648, 56, 32, 32 };
constexpr QRect caseElement { 608, 48, 41, 49 };
// Pixels added to the main frame's top to give the card's top.
constexpr int sousLaPrincipale = 69; // between the two windows' top edges
} // namespace place

} // namespace

Carte::Carte(Session &session, FenetrePrincipale &principale, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , m_session(session)
    , m_principale(principale)
{
    setObjectName(u"carte"_s);
    // The title bar shows nothing; an empty title would be replaced by the
    // program's name, a blank is not.
    setWindowTitle(u" "_s);
    setFixedSize(place::client);
    ui::colore(this, QPalette::Window, ui::blanc);
    setAutoFillBackground(true);
    // At the zoom from the start, so that the sheet is drawn once at it.
    ui::suitZoom(this, m_session.zoom(), place::client, [this] { place(); });

    // When the retained view needs its content again it asks through aRedessiner, and the sheet is
    // redrawn for the session's current element.
    m_feuille = new ui::VueRetenue(place::client, this);
    ui::place(m_feuille, QRect(QPoint(), place::client));
    m_feuille->setObjectName(u"feuille"_s);
    connect(m_feuille, &ui::VueRetenue::aRedessiner, this, &Carte::montreElement);

    boutonFermer = new QPushButton(this);
    boutonFermer->setObjectName(u"boutonFermer"_s);
    boutonFermer->setIcon(ui::images::croix().icone());
    boutonFermer->setIconSize(place::croix);
    ui::place(boutonFermer, place::boutonFermer);
    boutonFermer->setToolTip(tr("Fermer"));
    boutonFermer->setAccessibleName(tr("Fermer"));
    connect(boutonFermer, &QPushButton::clicked, this, &Carte::fermer_Click);

    boutonImprimer = new ImageCarte(ui::images::imprimanteCarte(), u"boutonImprimer"_s, place::boutonImprimer, this);
    boutonImprimer->setToolTip(tr("Imprimer cette carte"));
    boutonImprimer->setAccessibleName(tr("Imprimer la carte"));
    // Printing happens on a left-button release that lands inside the picture, so a press that is
    // dragged off the picture prints nothing.
    connect(boutonImprimer, &ImageCarte::relache, this, [this](Qt::MouseButton bouton, QPointF point) {
        if (bouton == Qt::LeftButton && boutonImprimer->contient(point))
            boutonImprimer_Click();
    });

    // Each arrow is paired with its neighbour function. A release on it, with any button, goes to
    // fleche_MouseUp, which checks the point and the neighbour.
    auto fleche = [this](const ui::Image &image, const QString &nom, const QRect &ou, int (*voisin)(int)) {
        auto *nouvelle = new ImageCarte(image, nom, ou, this);
        connect(nouvelle, &ImageCarte::relache, this,
            [this, nouvelle, voisin](Qt::MouseButton, QPointF point) { fleche_MouseUp(voisin, *nouvelle, point); });
        return nouvelle;
    };
    haut = fleche(ui::images::flecheHaut(), u"haut"_s, place::haut, forme::haut);
    bas = fleche(ui::images::flecheBas(), u"bas"_s, place::bas, forme::bas);
    avant = fleche(ui::images::flecheGauche(), u"avant"_s, place::avant, forme::avant);
    apres = fleche(ui::images::flecheDroite(), u"apres"_s, place::apres, forme::apres);

    caseElement = new QLabel(this);
    caseElement->setObjectName(u"caseElement"_s);
    ui::place(caseElement, place::caseElement);
    caseElement->setScaledContents(true);

    m_actionsImage = new ui::ActionsImage(this, [this] { return image(); });
    // Ctrl+P prints, as the printer picture does.
    auto *imprimer = new QAction(this);
    imprimer->setShortcut(QKeySequence::Print);
    connect(imprimer, &QAction::triggered, this, &Carte::boutonImprimer_Click);
    addAction(imprimer);
    // The arrow keys do what the arrow pictures do, when they are shown. As
    // shortcuts they reach the card whichever of its controls has the focus.
    const std::tuple<Qt::Key, ImageCarte *, int (*)(int)> touches[] = { { Qt::Key_Left, avant, forme::avant },
        { Qt::Key_Right, apres, forme::apres }, { Qt::Key_Up, haut, forme::haut }, { Qt::Key_Down, bas, forme::bas } };
    // A hidden arrow marks a missing neighbour, so its key does nothing either.
    for (const auto &[touche, fleche, voisin] : touches) {
        auto *action = new QAction(this);
        action->setShortcut(touche);
        connect(action, &QAction::triggered, this, [this, fleche, voisin] {
            if (!fleche->isHidden())
                fleche_MouseUp(voisin, *fleche, QPointF(0, 0)); // as a release on the picture
        });
        addAction(action);
    }

    // Placed before it is first shown, so that it does not appear elsewhere
    // for a moment; each activation places it again.
    place();

    // Load.
    m_principale.dechargeRecherche();
    montreElement();
    // The arrows step through the session's element; the help may change the
    // mode while the card is open.
    connect(&m_session, &Session::numeroChange, this, &Carte::montreElement);
    connect(&m_session, &Session::modeChange, this, &Carte::montreElement);
}

Carte::~Carte() = default;

bool Carte::event(QEvent *event)
{
    // The main window may have moved since the card was last shown, and its top edge sets the
    // card's height.
    if (event->type() == QEvent::WindowActivate)
        place();
    return QDialog::event(event);
}

void Carte::changeEvent(QEvent *event)
{
    // Some window managers offer to minimise any window; the modal card would
    // vanish and leave the table waiting for it.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    QDialog::changeEvent(event);
}

void Carte::place()
{
    const QRect ecran = screen()->geometry();
    // Example: on a screen 1920 pixels wide with a frame 740 wide, the card's left edge is at 590
    // from the screen's left.
    const int gauche = ui::arrondi((ecran.width() - frameGeometry().width()) / 2.0);
    move(ecran.x() + gauche, m_principale.cadre().top() + place::sousLaPrincipale);
}

void Carte::fermer_Click()
{
    reject();
}

void Carte::fleche_MouseUp(int (*voisin)(int), const ImageCarte &fleche, QPointF point)
{
    if (!fleche.contient(point))
        return;
    // A neighbour function returns 0 where there is no element in that direction, and the session
    // is then left unchanged. Otherwise the redraw comes through the connection to numeroChange
    // and is not called here.
    const int suivant = voisin(m_session.numero());
    if (suivant == 0)
        return;
    m_session.setNumero(suivant);
}

void Carte::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu of image actions opens only over the sheet, not over the buttons or the arrows.
    if (childAt(event->pos()) == m_feuille)
        m_actionsImage->montreMenu(event->globalPos());
}

ui::ImageAExporter Carte::image()
{
    // The number and the mode are copied into the painter when the image is asked for. The
    // exported picture therefore shows that element even if the session moves on before it is
    // painted.
    const QSize taille = place::client;
    return { taille,
        [taille, z = m_session.numero(), mode = m_session.mode()](QPainter &peintre) {
            ui::Surface page(peintre, taille);
            // The file name is "carte-" followed by the element's symbol, with no symbol for an
            // unknown number.
            fiche(page, z, mode);
        },
        u"carte-"_s + (forme::connu(m_session.numero()) ? Elements::table()[m_session.numero()].symbole : QString()) };
}

void Carte::cacheFleches()
{
    for (ImageCarte *fleche : { avant, apres, bas, haut })
        fleche->hide();
}

void Carte::qcases()
{
    // An arrow is shown only when its neighbour exists. Its tooltip gives that neighbour's name,
    // and its accessible name a phrase that tells a screen reader the direction.
    const std::tuple<ImageCarte *, int (*)(int), QString> fleches[] = {
        { apres, forme::apres, tr("Élément suivant : %1") },
        { avant, forme::avant, tr("Élément précédent : %1") },
        { bas, forme::bas, tr("Élément au-dessous : %1") },
        { haut, forme::haut, tr("Élément au-dessus : %1") },
    };
    for (const auto &[fleche, voisin, nom] : fleches) {
        const int z = voisin(m_session.numero());
        fleche->setVisible(z != 0);
        if (z != 0) {
            fleche->setToolTip(Elements::table()[z].nom);
            fleche->setAccessibleName(nom.arg(Elements::table()[z].nom));
        }
    }
}

void Carte::montreElement()
{
    const int z = m_session.numero();
    // The case is requested at the screen's pixel ratio times the zoom factor, and the scaled
    // label fits it into its 41×49 place, so it stays sharp when zoomed.
    caseElement->setPixmap(m_principale.imageCase(z, devicePixelRatioF() * ui::Zoom::facteurDe(this)));
    fiche(m_feuille->surface(), z, m_session.mode());
    // For an unknown number the sheet is still drawn but the arrows are hidden, and the accessible
    // name and the text read aloud keep their previous values.
    if (forme::connu(z)) {
        qcases();
        setAccessibleName(texteCarte::nom(z));
        ficheLue::setTexte(m_feuille, texteCarte::fiche(z));
    } else {
        cacheFleches();
    }
    // The sheet was painted into the view's surface, and this asks the view to show it.
    m_feuille->update();
}

void Carte::boutonImprimer_Click()
{
    QPrinter imprimante(QPrinter::HighResolution);
    QPrintDialog dialogue(&imprimante, this);
    // A cancelled print dialog prints nothing.
    if (dialogue.exec() != QDialog::Accepted)
        return;
    ui::imprimeOuSignale(
        this, u"Imprimer la carte"_s, imprimante, [this](QPagedPaintDevice &page) { return imprime(page); });
}

bool Carte::imprime(QPagedPaintDevice &page)
{
    // The element and the mode are read when the page is printed, not when the button was pressed.
    return imprimeFiche(page, m_session.numero(), m_session.mode());
}
