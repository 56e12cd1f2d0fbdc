/*
 * Opens the program's windows when the session asks: the constructor connects each Session request
 * signal to an ouvre method, and every window takes the main window from tableau() as parent.
 * Card, graph and search are stack dialogs run with exec. Mendeleev and the mass calculator sit in
 * QPointers, made on first request and raised again on later ones. Each window is tied to its help
 * page through aide::rattache.
 */
#include "Navigateur.h"

#include "AccesAide.h"
#include "Aide.h"
#include "CalculMasse.h"
#include "Carte.h"
#include "Graphe.h"
#include "ImagesPages.h"
#include "Mendel.h"
#include "Pages.h"
#include "Rechnom.h"
#include "Tableau.h"

#include <QCoreApplication>

Navigateur::Navigateur()
{
    connect(&m_session, &Session::carteDemandee, this, &Navigateur::ouvreCarte);
    connect(&m_session, &Session::grapheDemande, this, &Navigateur::ouvreGraphe);
    connect(&m_session, &Session::mendeleievDemande, this, &Navigateur::ouvreMendeleiev);
    connect(&m_session, &Session::rechercheDemandee, this, &Navigateur::ouvreRecherche);
    connect(&m_session, &Session::calculMasseDemande, this, &Navigateur::ouvreCalculMasse);
    connect(&m_session, &Session::aideDemandee, this, &Navigateur::ouvreAide);
    connect(&m_session, &Session::coursDemande, this, &Navigateur::ouvreCours);
}

// The other windows are the main window's children and go before it.
Navigateur::~Navigateur() = default;

Tableau &Navigateur::tableau()
{
    // The first call builds the main window together with the help access, which follows the
    // session's zoom from the start.
    if (!m_tableau) {
        m_tableau = std::make_unique<Tableau>(m_session);
        // The help's acting links ask the session, as the buttons do.
        m_aide = new aide::AccesAide(m_tableau.get(), m_session);
        m_aide->setFournisseurImage(imagesDesPages([tableau = m_tableau.get()] { return tableau->contenuCle(); }));
        m_aide->suitZoom(m_session.zoom());
    }
    return *m_tableau;
}

QPixmap Navigateur::imageCase(int z, qreal ratio) const
{
    // Before the main window exists this gives an empty pixmap, and cadre gives an empty
    // rectangle.
    return m_tableau ? m_tableau->imageCase(z, ratio) : QPixmap();
}

QRect Navigateur::cadre() const
{
    return m_tableau ? m_tableau->frameGeometry() : QRect();
}

void Navigateur::dechargeRecherche()
{
    // The QPointer is null unless a search dialog is running.
    if (m_rechnom)
        m_rechnom->close();
}

void Navigateur::ouvreCarte(int z)
{
    // A name chosen in the search window shows in the key box, as the
    // pointer over a box does.
    if (m_rechnom)
        tableau().montreDansLaCle(z);
    Carte carte(m_session, *this, &tableau());
    aide::rattache(&carte, aide::pages::carte);
    carte.exec();
}

// The graph chosen is the session's, which the graph reads.
void Navigateur::ouvreGraphe()
{
    Graphe graphe(m_session, &tableau());
    aide::rattache(&graphe, aide::pages::graphe);
    graphe.exec();
}

void Navigateur::ouvreMendeleiev()
{
    if (!m_mendel) {
        m_mendel = new Mendel(&tableau());
        // Closing deletes the window, and the QPointer then goes null, so the next request makes a
        // new one.
        m_mendel->setAttribute(Qt::WA_DeleteOnClose);
        aide::rattache(m_mendel, aide::pages::mendeleiev);
        m_mendel->suitZoom(m_session.zoom());
    }
    m_mendel->show();
    m_mendel->raise();
    m_mendel->activateWindow();
}

void Navigateur::ouvreRecherche()
{
    Rechnom recherche(m_session, &tableau());
    aide::rattache(&recherche, aide::pages::recherche);
    // Set before exec; the QPointer clears itself when recherche is destroyed at return.
    m_rechnom = &recherche;
    recherche.exec();
}

void Navigateur::ouvreCalculMasse()
{
    if (!m_calculMasse) {
        m_calculMasse = new CalculMasse(&tableau());
        connect(m_calculMasse, &CalculMasse::carteDemandee, &m_session, &Session::ouvreCarte);
        aide::rattache(m_calculMasse, aide::pages::masseMolaire);
    }
    m_calculMasse->show();
    m_calculMasse->raise();
    m_calculMasse->activateWindow();
}

// The files beside the program where they exist, the program's own pages otherwise.
void Navigateur::ouvreAide()
{
    // Called only for its side effect: m_aide exists once the main window does.
    tableau();
    if (!aide::ouvre(aide::chemin(QCoreApplication::applicationDirPath(), aide::fichierAide)))
        m_aide->montre(aide::pages::accueilAide);
}

void Navigateur::ouvreCours()
{
    tableau();
    const auto ouvreCours = [this] {
        if (!aide::ouvre(aide::chemin(QCoreApplication::applicationDirPath(), aide::fichierCours)))
            m_aide->montre(aide::pages::accueilCours);
    };
    // The same opener is handed to the help and also run at once.
    m_aide->passeAuCours(ouvreCours);
    ouvreCours();
}
