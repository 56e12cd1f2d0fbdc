#include "Carte.h"

#include "FenetrePrincipale.h"

Carte::Carte(FenetrePrincipale &principale, QWidget *parent)
    : QDialog(parent)
    , m_principale(principale)
{
    m_principale.dechargeRecherche();
    setFixedSize(730, 477);
}

Carte::~Carte() = default;
