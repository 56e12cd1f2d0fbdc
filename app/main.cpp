#include "Tableau.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("classification"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("fr.orva.classification"));
    // One look on every desktop, so that the fixed layout fits its controls.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    Tableau tableau;
    tableau.affiche();
    return QApplication::exec();
}
