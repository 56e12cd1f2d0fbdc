#include "PremiereImage.h"
#include "Tableau.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("classification"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("fr.orva.classification"));
    // One look on every desktop, so that the fixed layout fits its controls.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The program speaks French: so do Qt's own dialogs (printing, saving,
    // the buttons of the closing question), where the translation is installed.
    QTranslator traduction;
    if (traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduction);

    Tableau tableau;
    signalePremiereImage(tableau);
    tableau.affiche();
    return QApplication::exec();
}
