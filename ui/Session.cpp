#include "Session.h"

#include "Forme.h"
#include "Schemas.h"

Session::Session(QObject *parent)
    : QObject(parent)
    , m_mode(ui::modeEtatPhysique)
{ }

void Session::setNumero(int z)
{
    if (!forme::connu(z) || z == m_numero)
        return;
    m_numero = z;
    Q_EMIT numeroChange(z);
}

void Session::setMode(int mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    Q_EMIT modeChange(mode);
}

void Session::setChoixgraphe(int choix)
{
    if (choix == m_choixgraphe)
        return;
    m_choixgraphe = choix;
    Q_EMIT choixgrapheChange(choix);
}

void Session::ouvreCarte(int z)
{
    if (!forme::connu(z))
        return;
    setNumero(z);
    Q_EMIT carteDemandee(z);
}

void Session::ouvreGraphe(int choix)
{
    setChoixgraphe(choix);
    Q_EMIT grapheDemande(choix);
}

void Session::ouvreMendeleiev()
{
    Q_EMIT mendeleievDemande();
}
