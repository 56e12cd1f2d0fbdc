#pragma once

#include "Vue.h"

#include <QObject>

namespace ui {
class Zoom;
}

// What the pupil is looking at, shared by the windows that are handed it:
// the element of the card (`numero`, 0 until one is chosen), the view of the
// table the pupil chose, what an exercise hides of it, and the graph chosen (`choixgraphe`), each with a signal when
// it changes; and the zoom that every window is drawn at. Any window asks
// through it for another window: the card, a graph, the Mendeleev page, the
// search, the molar mass calculator, the help or the course; the navigator of
// the application answers the requests.
class Session : public QObject
{
    Q_OBJECT

public:
    explicit Session(QObject *parent = nullptr);

    int numero() const { return m_numero; }
    // An element outside 1..103 is ignored.
    void setNumero(int z);

    // The view the pupil chose with the mode buttons and the temperature,
    // with every text written; the table starts in the physical states.
    ui::Vue vue() const { return m_vue; }
    void setVue(const ui::Vue &vue);
    void setMode(ui::Mode mode) { setVue({ mode }); }

    // What an exercise hides while a question stands; nothing otherwise.
    void setMasque(const ui::Masque &masque);
    // What the table shows: the view chosen under the exercise's mask. The
    // window, the printed page, the copied and the saved image all draw it.
    ui::Vue vueAffichee() const { return m_masque.applique(m_vue); }

    // Any window changes the zoom, even one that only reads the rest.
    ui::Zoom &zoom() const { return *m_zoom; }

    int choixgraphe() const { return m_choixgraphe; }
    void setChoixgraphe(int choix);

    // Requests: each sets what it asks for, then signals the request. The
    // windows answer at once, so that a modal card has been closed again when
    // the call returns. An element outside 1..103 asks for nothing.
    void ouvreCarte(int z);
    void ouvreGraphe(int choix);
    void ouvreMendeleiev();
    void ouvreRecherche();
    void ouvreCalculMasse();
    void ouvreAide();
    void ouvreCours();

Q_SIGNALS:
    void numeroChange(int z);
    void vueChange(const ui::Vue &vue);
    void vueAfficheeChange(const ui::Vue &vue);
    void choixgrapheChange(int choix);
    void carteDemandee(int z);
    void grapheDemande(int choix);
    void mendeleievDemande();
    void rechercheDemandee();
    void calculMasseDemande();
    void aideDemandee();
    void coursDemande();

private:
    int m_numero = 0;
    ui::Vue m_vue;
    ui::Masque m_masque;
    int m_choixgraphe = 0;
    ui::Zoom *m_zoom;
};
