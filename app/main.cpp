#include "CacheImages.h"
#include "Echelonne.h"
#include "InstanceUnique.h"
#include "OptionsZoom.h"
#include "PremiereImage.h"
#include "ReglagesZoom.h"
#include "Session.h"
#include "Tableau.h"
#include "Zoom.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("classification"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("io.github.classification_periodique.Classification"));
    // One look on every desktop, so that the fixed layout fits its controls.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The program speaks French, whatever the desktop's language: so do its
    // numbers, and so do Qt's own dialogs (printing, saving,
    // the buttons of the closing question), where the translation is installed.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QTranslator traduction;
    if (traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduction);

    // A classroom launcher sets the size for one run.
    const ui::OptionsZoom options = ui::litOptions(QApplication::arguments());
    if (options.aide) {
        std::fputs(qUtf8Printable(options.texteAide), stdout);
        return 0;
    }
    if (!options.erreur.isEmpty())
        std::fprintf(stderr, "%s\n", qUtf8Printable(options.erreur));

    InstanceUnique instance(InstanceUnique::dossierDeLUtilisateur(), InstanceUnique::nomDeLaSession());
    if (!instance.prendLaPlace())
        return 0;

    ui::limiteCacheImages();
    Session session;
    ui::ReglagesZoom reglages(session.zoom(),
        QSettings(QSettings::IniFormat, QSettings::UserScope, QApplication::applicationName(),
            QApplication::applicationName())
            .fileName());
    ui::appliqueOptions(options, session.zoom());
    ui::echelonneBulles(session.zoom());
    reglages.retiens();
    Tableau tableau(session);
    signalePremiereImage(tableau);
    tableau.affiche();
    QObject::connect(&instance, &InstanceUnique::appelee, &tableau, [&tableau] {
        tableau.setWindowState((tableau.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        tableau.raise();
        tableau.activateWindow();
    });
    return QApplication::exec();
}
