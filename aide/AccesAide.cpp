#include "AccesAide.h"

#include "Echelonne.h"
#include "FenetreAide.h"
#include "Pages.h"
#include "Placement.h"
#include "Session.h"
#include "Zoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

namespace aide {

namespace {

constexpr qreal partEcranMaximale = 0.9;

} // namespace

QString pageDe(const QWidget *widget)
{
    // A window's page stops at its edge: a card is not its main window.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        const QString page = widget->property(proprietePage).toString();
        if (!page.isEmpty())
            return page;
    }
    return pages::accueilAide;
}

AccesAide::AccesAide(QWidget *fenetrePrincipale, Session &session)
    : QObject(fenetrePrincipale)
    , m_fenetrePrincipale(fenetrePrincipale)
    , m_session(session)
{
    // Every key of the program, modal windows included, passes here first.
    qApp->installEventFilter(this);
}

void AccesAide::montre(const QString &page)
{
    if (!m_fenetre) {
        m_fenetre = new FenetreAide(m_fenetrePrincipale);
        rattache(m_fenetre, pages::fenetreAide);
        // In the middle of the screen, whole on a small one.
        const QRect ecran = m_fenetrePrincipale->screen()->availableGeometry();
        const QSize taille = m_fenetre->size().boundedTo(ecran.size() * partEcranMaximale);
        m_fenetre->setGeometry(ui::cadreCentre(ecran, taille, {}));
        if (m_zoom) {
            m_fenetre->setZoom(m_zoom->facteur());
            ui::commandesZoom(m_fenetre, *m_zoom);
        }
        if (m_fournisseur)
            m_fenetre->setFournisseurImage(m_fournisseur);
        connect(m_fenetre, &FenetreAide::carteDemandee, &m_session, &Session::ouvreCarte);
        connect(m_fenetre, &FenetreAide::modeDemande, &m_session, &Session::setMode);
        connect(m_fenetre, &FenetreAide::grapheDemande, &m_session, &Session::ouvreGraphe);
        connect(m_fenetre, &FenetreAide::mendeleievDemande, &m_session, &Session::ouvreMendeleiev);
    }
    // Over a modal window (a card, a graph, the search), the help could take
    // no input: it comes back modal itself, on top, for as long as it is open.
    const QWidget *modal = QApplication::activeModalWidget();
    const Qt::WindowModality modalite = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (modal != m_fenetre && (modal || m_fenetre->windowModality() != modalite)) {
        m_fenetre->hide();
        m_fenetre->setWindowModality(modalite);
    }
    m_fenetre->montre(page);
}

FenetreAide *AccesAide::fenetre() const
{
    return m_fenetre;
}

void AccesAide::passeAuCours(std::function<void()> ouvreCours)
{
    m_ouvreCours = std::move(ouvreCours);
}

void AccesAide::setFournisseurImage(FournisseurImage fournisseur)
{
    m_fournisseur = fournisseur;
    if (m_fenetre)
        m_fenetre->setFournisseurImage(std::move(fournisseur));
}

void AccesAide::suitZoom(ui::Zoom &zoom)
{
    m_zoom = &zoom;
    connect(&zoom, &ui::Zoom::facteurChange, this, [this](qreal facteur) {
        if (m_fenetre)
            m_fenetre->setZoom(facteur);
    });
}

bool AccesAide::eventFilter(QObject *objet, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *touche = static_cast<QKeyEvent *>(event);
    if (touche->key() != Qt::Key_F1 || touche->isAutoRepeat() || touche->modifiers() != Qt::NoModifier)
        return false;
    if (m_ouvreCours) {
        m_ouvreCours();
    } else {
        // A key reaches the window system's window first, then the widget
        // that has the focus.
        const auto *widget = qobject_cast<QWidget *>(objet);
        montre(pageDe(widget ? widget : QApplication::focusWidget()));
    }
    return true;
}

} // namespace aide
