#pragma once

#include <QObject>

// What the pupil is looking at, shared by the windows that are handed it:
// the element of the card (`numero`, 0 until one is chosen), the table's
// colour mode and the graph chosen (`choixgraphe`), each with a signal when
// it changes. Any window asks for the card, a graph or the Mendeleev page
// through it; the main window answers the requests.
class Session : public QObject
{
    Q_OBJECT

public:
    explicit Session(QObject *parent = nullptr);

    int numero() const { return m_numero; }
    // An element outside 1..103 is ignored.
    void setNumero(int z);

    // A mode of ui/Schemas.h; the table starts in the physical states.
    int mode() const { return m_mode; }
    void setMode(int mode);

    int choixgraphe() const { return m_choixgraphe; }
    void setChoixgraphe(int choix);

    // Requests: each sets what it asks for, then signals the request. The
    // windows answer at once, so that a modal card has been closed again when
    // the call returns. An element outside 1..103 asks for nothing.
    void ouvreCarte(int z);
    void ouvreGraphe(int choix);
    void ouvreMendeleiev();

Q_SIGNALS:
    void numeroChange(int z);
    void modeChange(int mode);
    void choixgrapheChange(int choix);
    void carteDemandee(int z);
    void grapheDemande(int choix);
    void mendeleievDemande();

private:
    int m_numero = 0;
    int m_mode;
    int m_choixgraphe = 0;
};
