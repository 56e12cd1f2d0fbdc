#include "Legende.h"

#include "Couleurs.h"
#include "Polices.h"
#include "Schemas.h"
#include "Surface.h"

namespace ui {

void dessineLegende(Surface &legende, const Vue &vue)
{
    legende.efface();
    legende.setFace(Face::MSSansSerif);
    legende.setGras(false);
    legende.setTaille(10);
    legende.setRemplissagePlein(false);
    legende.setCouleurTexte(noir);

    schema(vue)->legende(legende);
}

} // namespace ui
