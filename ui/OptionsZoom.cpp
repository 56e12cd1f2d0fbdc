/*
 * Reads the command line into an OptionsZoom and then applies it to a Zoom. litOptions only parses
 * and checks: a refused zoom is left as French text in erreur, and help is left in aide and
 * texteAide, for the caller to show. appliqueOptions then acts only on the fields that litOptions
 * filled.
 */
#include "OptionsZoom.h"

#include "Zoom.h"

#include <QCommandLineParser>
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace ui {

OptionsZoom litOptions(const QStringList &arguments)
{
    QCommandLineParser analyse;
    analyse.setApplicationDescription(Zoom::tr("Classification périodique des éléments."));
    const QCommandLineOption aide({ u"h"_s, u"help"_s }, Zoom::tr("Affiche cette aide."));
    const QCommandLineOption zoom(u"zoom"_s,
        Zoom::tr("Ouvre les fenêtres à cette taille, en pour cent (de %1 à %2 ; la taille la plus proche parmi "
                 "100, 125, 150, 175, 200, 250 et 300).")
            .arg(pourcentageMinimal)
            .arg(pourcentageMaximal),
        Zoom::tr("POURCENT"));
    const QCommandLineOption pleinEcran(u"plein-ecran"_s, Zoom::tr("Ouvre la classification en plein écran."));
    analyse.addOptions({ aide, zoom, pleinEcran });

    OptionsZoom options;
    // An unknown option is not a reason to refuse to start a lesson.
    analyse.parse(arguments);
    // The result of parse is not read, so an unknown option does not stop the others from being
    // set. Parsing never quits the program, even for --help.
    options.aide = analyse.isSet(aide);
    options.texteAide = analyse.helpText();
    options.pleinEcran = analyse.isSet(pleinEcran);
    if (analyse.isSet(zoom)) {
        const QString valeur = analyse.value(zoom);
        bool nombre = false;
        // The text is trimmed and every percent sign is removed before conversion, so "150%" reads
        // as 150 and "12x" fails.
        const int pourcentage = valeur.trimmed().remove(u'%').toInt(&nombre);
        if (!nombre)
            options.erreur
                = Zoom::tr("--zoom : « %1 » n'est pas un nombre ; la classification s'ouvre à 100 %.").arg(valeur);
        else if (pourcentage < pourcentageMinimal || pourcentage > pourcentageMaximal)
            options.erreur = Zoom::tr("--zoom : %1 est en dehors de %2 à %3 ; la classification s'ouvre à 100 %.")
                                 .arg(pourcentage)
                                 .arg(pourcentageMinimal)
                                 .arg(pourcentageMaximal);
        else
            options.pourcentage = pourcentage;
    }
    return options;
}

void appliqueOptions(const OptionsZoom &options, Zoom &zoom)
{
    // A valid percentage is set. Only a refused one resets the zoom to 100 % through retablit.
    // With no --zoom at all, the zoom is left as it was before this call.
    if (options.pourcentage)
        zoom.setNiveau(*options.pourcentage);
    else if (!options.erreur.isEmpty())
        zoom.retablit();
    // Full screen is only ever switched on here, never off.
    if (options.pleinEcran)
        zoom.setPleinEcran(true);
}

} // namespace ui
