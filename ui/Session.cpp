/*
 * Keeps the pupil's element, chosen view, exercise mask and graph choice, each setter returning
 * early when nothing changes and signalling otherwise. The view actually shown is derived from
 * view and mask, so both setters compare it before and after and signal it separately. The open
 * requests set their state first, then emit a request signal.
 */
#include "Session.h"

#include "Forme.h"
#include "Zoom.h"

Session::Session(QObject *parent)
    : QObject(parent)
    , m_zoom(new ui::Zoom(this))
{ }

void Session::setNumero(int z)
{
    if (!forme::connu(z) || z == m_numero)
        return;
    m_numero = z;
    Q_EMIT numeroChange(z);
}

void Session::setVue(const ui::Vue &vue)
{
    if (vue == m_vue)
        return;
    // Under a mask a new chosen view can leave the shown view unchanged, so this signal fires only
    // when it differs.
    const ui::Vue affichee = vueAffichee();
    m_vue = vue;
    Q_EMIT vueChange(vue);
    if (vueAffichee() != affichee)
        Q_EMIT vueAfficheeChange(vueAffichee());
}

void Session::setMasque(const ui::Masque &masque)
{
    if (masque == m_masque)
        return;
    const ui::Vue affichee = vueAffichee();
    m_masque = masque;
    if (vueAffichee() != affichee)
        Q_EMIT vueAfficheeChange(vueAffichee());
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
    // Set first so that handlers of carteDemandee read the new number; asking again for the
    // current card still emits the request.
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

void Session::ouvreRecherche()
{
    Q_EMIT rechercheDemandee();
}

void Session::ouvreCalculMasse()
{
    Q_EMIT calculMasseDemande();
}

void Session::ouvreAide()
{
    Q_EMIT aideDemandee();
}

void Session::ouvreCours()
{
    Q_EMIT coursDemande();
}
