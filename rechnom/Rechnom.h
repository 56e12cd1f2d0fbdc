#pragma once

#include <QDialog>

class ListeNoms;
class Session;

// Search by name: the sorted list of the element names. Choosing a name
// opens that element's card as a click on its box does, and closes the window;
// Escape closes it as "Annuler" does.
class Rechnom : public QDialog
{
    Q_OBJECT

public:
    // `principale` is the main window, whose top-left corner the window takes.
    Rechnom(Session &session, QWidget *principale);

private:
    void placeEtRemplit(QWidget *principale);
    void ouvreCarteChoisie();
    void annule();

    Session &m_session;
    ListeNoms *listeNoms = nullptr;
};
