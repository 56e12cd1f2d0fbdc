#include "OptionsZoom.h"

#include "Zoom.h"

#include <QCommandLineParser>
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

// What was typed, quoted, and cut when it is long: a whole pasted page would
// hide the message.
QString cite(const QString &texte)
{
    constexpr qsizetype longueurCitee = 40;
    if (texte.size() <= longueurCitee)
        return Zoom::tr("« %1 »").arg(texte);
    qsizetype coupe = longueurCitee - 1;
    if (texte.at(coupe - 1).isHighSurrogate())
        --coupe;
    return Zoom::tr("« %1… »").arg(texte.first(coupe));
}

// The options not known and words that are no option at all; a line the
// parser refused for another reason (a value given to --plein-ecran, say)
// is told as a whole.
QString inconnuesDe(const QCommandLineParser &analyse, bool analysee, bool zoomSansValeur)
{
    QStringList noms;
    for (const QString &nom : analyse.unknownOptionNames())
        noms.append(cite((nom.size() == 1 ? u"-"_s : u"--"_s) + nom));
    for (const QString &mot : analyse.positionalArguments())
        noms.append(cite(mot));
    if (noms.isEmpty() && (analysee || zoomSansValeur))
        return {};
    const QString raison = noms.isEmpty() ? Zoom::tr("La ligne de commande est mal écrite.")
        : noms.size() == 1                ? Zoom::tr("Option inconnue : %1.").arg(noms.first())
                                          : Zoom::tr("Options inconnues : %1.").arg(noms.join(u", "_s));
    return raison + u"\n\n"_s + analyse.helpText();
}

} // namespace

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
    // An unknown option is told, but is not a reason to refuse to start a lesson.
    const bool analysee = analyse.parse(arguments);
    const bool zoomSansValeur = analyse.isSet(zoom) && analyse.value(zoom).isEmpty();
    options.inconnues = inconnuesDe(analyse, analysee, zoomSansValeur);
    options.aide = analyse.isSet(aide);
    options.texteAide = analyse.helpText();
    options.pleinEcran = analyse.isSet(pleinEcran);
    if (analyse.isSet(zoom)) {
        const QString valeur = analyse.value(zoom);
        bool nombre = false;
        const int pourcentage = valeur.trimmed().remove(u'%').toInt(&nombre);
        if (zoomSansValeur)
            options.erreur = Zoom::tr("--zoom : il manque le pourcentage ; la classification s'ouvre à 100 %.");
        else if (!nombre)
            options.erreur
                = Zoom::tr("--zoom : %1 n'est pas un nombre ; la classification s'ouvre à 100 %.").arg(cite(valeur));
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
    if (options.pourcentage)
        zoom.setNiveau(*options.pourcentage);
    else if (!options.erreur.isEmpty())
        zoom.retablit();
    if (options.pleinEcran)
        zoom.setPleinEcran(true);
}

} // namespace ui
