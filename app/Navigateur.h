#pragma once

#include "FenetrePrincipale.h"
#include "Session.h"

#include <QObject>
#include <QPointer>

#include <memory>

class CalculMasse;
class Mendel;
class Rechnom;
class Tableau;

namespace aide {
class AccesAide;
} // namespace aide

// The application: the session, the main window, and the other windows that
// the session's requests open, whoever makes them (a button of the table, a
// link of the help, a row of the calculator). The main window knows none of
// them; they all belong to it, and go with it.
class Navigateur : public QObject, public FenetrePrincipale
{
    Q_OBJECT

public:
    Navigateur();
    ~Navigateur() override;

    Session &session() { return m_session; }
    // Made at its first use, so that the zoom can be set before it is drawn.
    Tableau &tableau();

    QPixmap imageCase(int z, qreal ratio) const override;
    QRect cadre() const override;
    void dechargeRecherche() override;

private:
    void ouvreCarte(int z);
    void ouvreGraphe();
    void ouvreMendeleiev();
    void ouvreRecherche();
    void ouvreCalculMasse();
    void ouvreAide();
    void ouvreCours();

    Session m_session;
    std::unique_ptr<Tableau> m_tableau;
    aide::AccesAide *m_aide = nullptr;
    QPointer<Rechnom> m_rechnom;
    QPointer<Mendel> m_mendel;
    QPointer<CalculMasse> m_calculMasse; // made the first time it is asked for
};
