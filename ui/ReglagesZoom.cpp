/*
 * The constructor loads the remembered zoom level and full-screen state from a settings file into
 * a Zoom. Once retiens has been called, each change the Zoom signals is written back to the file
 * at once. A value that does not parse, or falls outside Zoom::niveaux, is skipped. Only the first
 * failed write of the run is reported.
 */
#include "ReglagesZoom.h"

#include "Zoom.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

const QString cleNiveau = u"affichage/zoom"_s;
const QString clePleinEcran = u"affichage/pleinEcran"_s;

} // namespace

ReglagesZoom::ReglagesZoom(Zoom &zoom, const QString &fichier)
    : QObject(&zoom)
    , m_zoom(zoom)
    , m_chemin(fichier)
    , m_reglages(fichier)
{
    m_reglages.lit();
    bool lu = false;
    const int niveau = m_reglages.valeur(cleNiveau).toInt(&lu);
    // Only a whole number from the first to the last entry of Zoom::niveaux is taken. "abc", or a
    // level past either end, leaves the zoom as it was.
    if (lu && niveau >= Zoom::niveaux.front() && niveau <= Zoom::niveaux.back())
        zoom.setNiveau(niveau);
    const QString plein = m_reglages.valeur(clePleinEcran);
    // Only the exact words true and false count. Any other text leaves full screen as it is.
    if (plein == "true"_L1 || plein == "false"_L1)
        zoom.setPleinEcran(plein == "true"_L1);
}

void ReglagesZoom::retiens()
{
    // This object is the context of both connections, so they end when it is destroyed.
    connect(&m_zoom, &Zoom::niveauChange, this, [this](int niveau) { enregistre(cleNiveau, QString::number(niveau)); });
    connect(&m_zoom, &Zoom::pleinEcranChange, this,
        [this](bool plein) { enregistre(clePleinEcran, plein ? u"true"_s : u"false"_s); });
}

void ReglagesZoom::enregistre(const QString &cle, const QString &valeur)
{
    m_reglages.setValeur(cle, valeur);
    // Every change writes the file again, and a set optional carries the reason the write failed.
    const std::optional<QString> raison = m_reglages.enregistre();
    if (!raison || m_echecDit)
        return;
    // The flag is set before the signal is emitted, so later failures in this run stay silent.
    m_echecDit = true;
    Q_EMIT nonEnregistres(tr("La taille choisie ne pourra pas être retenue pour la prochaine fois : le fichier "
                             "des réglages « %1 » n'a pas pu être écrit.\n%2")
                              .arg(QDir::toNativeSeparators(m_chemin), *raison));
}

QString fichierReglagesDuProgramme()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + u"/classification/classification.ini"_s;
}

} // namespace ui
