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
#include <QMessageBox>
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
    for (const QString &message : { options.inconnues, options.erreur })
        if (!message.isEmpty())
            std::fprintf(stderr, "%s\n", qUtf8Printable(message));

    InstanceUnique instance(InstanceUnique::dossierDeLUtilisateur(), InstanceUnique::nomDeLaSession());
    if (!instance.prendLaPlace())
        return 0;

    ui::limiteCacheImages();
    Session session;
    ui::ReglagesZoom reglages(session.zoom(), ui::fichierReglagesDuProgramme());
    ui::appliqueOptions(options, session.zoom());
    ui::echelonneBulles(session.zoom());
    reglages.retiens();
    Tableau tableau(session);
    signalePremiereImage(tableau);
    tableau.affiche();
    QObject::connect(&reglages, &ui::ReglagesZoom::nonEnregistres, &tableau, [&tableau](const QString &message) {
        auto *boite = new QMessageBox(
            QMessageBox::Warning, QApplication::translate("main", "Réglages"), message, QMessageBox::Ok, &tableau);
        boite->setAttribute(Qt::WA_DeleteOnClose);
        boite->open();
    });
    QObject::connect(&instance, &InstanceUnique::appelee, &tableau, [&tableau] {
        tableau.setWindowState((tableau.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        tableau.raise();
        tableau.activateWindow();
    });
    return QApplication::exec();
}
