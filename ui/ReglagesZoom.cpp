#include "ReglagesZoom.h"

#include "Zoom.h"

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

const QString cleNiveau = u"affichage/zoom"_s;
const QString clePleinEcran = u"affichage/pleinEcran"_s;

} // namespace

ReglagesZoom::ReglagesZoom(Zoom &zoom, const QString &fichier)
    : QObject(&zoom)
    , m_zoom(zoom)
    , m_reglages(fichier, QSettings::IniFormat)
{
    if (m_reglages.status() != QSettings::NoError)
        return;
    bool lu = false;
    const int niveau = m_reglages.value(cleNiveau).toInt(&lu);
    if (lu && niveau >= Zoom::niveaux.front() && niveau <= Zoom::niveaux.back())
        zoom.setNiveau(niveau);
    const QString plein = m_reglages.value(clePleinEcran).toString();
    if (plein == "true"_L1 || plein == "false"_L1)
        zoom.setPleinEcran(plein == "true"_L1);
}

void ReglagesZoom::retiens()
{
    connect(&m_zoom, &Zoom::niveauChange, this, [this](int niveau) {
        m_reglages.setValue(cleNiveau, niveau);
        m_reglages.sync();
    });
    connect(&m_zoom, &Zoom::pleinEcranChange, this, [this](bool plein) {
        m_reglages.setValue(clePleinEcran, plein);
        m_reglages.sync();
    });
}

} // namespace ui
