#pragma once

#include "ImagesAide.h"
#include "PageAide.h"

#include <QObject>
#include <QPointer>

#include <functional>

class Session;

namespace ui {
class Zoom;
}

namespace aide {

class FenetreAide;

// The page of the widget or of the nearest widget around it, in its window,
// that has one; the start of the help otherwise.
QString pageDe(const QWidget *widget);

// The program's way into the help and the course: one help window, made when
// it is first asked for, and F1 in every window of the program.
class AccesAide : public QObject
{
    Q_OBJECT

public:
    // The help window belongs to `fenetrePrincipale` and goes with it; its
    // acting links ask the session for a card, a mode, a graph or the
    // Mendeleev page.
    AccesAide(QWidget *fenetrePrincipale, Session &session);

    // Brings the help window to the front at that page.
    void montre(const QString &page);
    // The help window once it has been opened, otherwise null.
    FenetreAide *fenetre() const;

    // Until this is called, F1 opens the help at the page of the window it
    // was pressed in; from then on it calls `ouvreCours`.
    void passeAuCours(std::function<void()> ouvreCours);

    // Kept for the window, made now or later.
    void setFournisseurImage(FournisseurImage fournisseur);
    // The window's text follows the program's zoom, and Ctrl++, Ctrl+- and
    // Ctrl+0 change it from the help window as from the others.
    void suitZoom(ui::Zoom &zoom);

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    QWidget *m_fenetrePrincipale;
    Session &m_session;
    QPointer<FenetreAide> m_fenetre;
    std::function<void()> m_ouvreCours;
    FournisseurImage m_fournisseur;
    QPointer<ui::Zoom> m_zoom;
};

} // namespace aide
