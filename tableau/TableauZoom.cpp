// The main window at every size: the zoom levels, full screen, and the
// screen's rules applied to the zoomed window.
#include "Tableau.h"

#include "CaseElement.h"
#include "Disposition.h"
#include "Echelonne.h"
#include "Images.h"
#include "Session.h"
#include "Zoom.h"

#include "ActionsImage.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

namespace {

// Wider screens get the centred window at 100 %: the frame of 800 x 600
// that the rule keeps, and a margin, times the level.
constexpr QSize exterieurNormal { 851, 600 };

} // namespace

void Tableau::creeCommandesZoom()
{
    ui::Zoom &zoom = m_session.zoom();
    const ui::CommandesZoom commandes = ui::commandesZoom(this, zoom);

    m_pleinEcran = new QAction(tr("Plein écran"), this);
    m_pleinEcran->setObjectName(QStringLiteral("pleinEcran"));
    m_pleinEcran->setShortcut(Qt::Key_F11);
    m_pleinEcran->setCheckable(true);
    m_pleinEcran->setChecked(zoom.pleinEcran());
    connect(m_pleinEcran, &QAction::triggered, &zoom, &ui::Zoom::setPleinEcran);
    addAction(m_pleinEcran);
    // Escape leaves full screen, and does nothing else in this window.
    m_sortiePleinEcran = new QAction(this);
    m_sortiePleinEcran->setShortcut(Qt::Key_Escape);
    m_sortiePleinEcran->setEnabled(zoom.pleinEcran());
    connect(m_sortiePleinEcran, &QAction::triggered, &zoom, [&zoom] { zoom.setPleinEcran(false); });
    addAction(m_sortiePleinEcran);

    QMenu *menu = m_actionsImage->menu();
    menu->addSeparator();
    menu->addActions({ commandes.agrandir, commandes.reduire, commandes.tailleNormale, m_pleinEcran });

    connect(&zoom, &ui::Zoom::niveauChange, this, &Tableau::appliqueZoom);
    connect(&zoom, &ui::Zoom::pleinEcranChange, this, [this](bool plein) {
        m_pleinEcran->setChecked(plein);
        m_sortiePleinEcran->setEnabled(plein);
        appliqueZoom();
    });
}

void Tableau::suitEcran()
{
    // The window taken to another screen (a projector plugged in beside
    // the computer's), or its screen given another size (the computer's
    // screen shown on a projector too): the rules are applied to it again.
    connect(windowHandle(), &QWindow::screenChanged, this, &Tableau::changeEcran, Qt::UniqueConnection);
    if (!m_suiviEcran)
        suisTailleDe(screen());
}

void Tableau::changeEcran(QScreen *ecran)
{
    suisTailleDe(ecran);
    appliqueEcran();
}

void Tableau::suisTailleDe(QScreen *ecran)
{
    disconnect(m_suiviEcran);
    if (ecran)
        m_suiviEcran = connect(ecran, &QScreen::geometryChanged, this, &Tableau::appliqueEcran);
}

void Tableau::appliqueEcran()
{
    const QScreen *ecran = screen();
    // A full-screen window covers the screen it is now on.
    if (ecran && (windowState() & Qt::WindowFullScreen) && geometry() != ecran->geometry())
        setGeometry(ecran->geometry());
    appliqueZoom();
    if (ecran && !m_session.zoom().pleinEcran() && ecran->geometry().width() <= largeurEcranMinimale)
        showMaximized();
}

ui::Cadrage Tableau::cadrageVoulu() const
{
    const ui::Zoom &zoom = m_session.zoom();
    const QScreen *ecran = screen();
    if (zoom.pleinEcran())
        return ui::cadrePleinEcran(disposition::client, ecran ? ecran->geometry().size() : size());
    const int niveau
        = ecran ? ui::niveauQuiTient(zoom.niveau(), exterieurNormal, ecran->geometry().size()) : zoom.niveau();
    return { niveau / 100.0, {} };
}

void Tableau::appliqueZoom()
{
    const ui::Zoom &zoom = m_session.zoom();
    if (zoom.pleinEcran()) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (isVisible() && !(windowState() & Qt::WindowFullScreen))
            showFullScreen();
        recadrePleinEcran();
        return;
    }
    const QScreen *ecran = screen();
    const int niveau
        = ecran ? ui::niveauQuiTient(zoom.niveau(), exterieurNormal, ecran->geometry().size()) : zoom.niveau();
    echelonneTout({ niveau / 100.0, {} });
    if (windowState() & Qt::WindowFullScreen)
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    regleEcranLarge();
}

void Tableau::recadrePleinEcran()
{
    if (m_session.zoom().pleinEcran() && (windowState() & Qt::WindowFullScreen))
        echelonneTout(ui::cadrePleinEcran(disposition::client, size()));
}

void Tableau::echelonneTout(ui::Cadrage cadrage)
{
    if (cadrage == m_cadrage)
        return;
    m_cadrage = cadrage;
    ui::echelonne(this, cadrage.facteur, cadrage.origine);
    m_session.zoom().setFacteur(cadrage.facteur);
    // Nothing is drawn yet while the window is being built.
    if (!legende)
        return;
    dessineCases();
    focusCase(m_caseFocus, cases[std::size_t(m_caseFocus)]->hasFocus(), Qt::OtherFocusReason);
    update();
}

QSize Tableau::tailleClient() const
{
    return ui::zoome(QRect(QPoint(), disposition::client), m_cadrage.facteur).size();
}

QTransform Tableau::transformationFond() const
{
    // In full screen the gradient is stretched to the whole screen.
    if (m_session.zoom().pleinEcran())
        return QTransform::fromScale(
            qreal(width()) / disposition::client.width(), qreal(height()) / disposition::client.height());
    return QTransform::fromScale(m_cadrage.facteur, m_cadrage.facteur);
}

void Tableau::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    if (event->angleDelta().y() > 0)
        m_session.zoom().agrandit();
    else
        m_session.zoom().reduit();
}
