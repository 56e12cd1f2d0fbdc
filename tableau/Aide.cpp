#include "Aide.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QUrl>

namespace aide {

QString chemin(const QString &dossier, const QString &fichier)
{
    const QString separe = QDir::fromNativeSeparators(dossier);
    return separe.endsWith(u'/') ? separe + fichier : separe + u'/' + fichier;
}

void ouvre(const QString &chemin)
{
    if (QFileInfo::exists(chemin))
        QDesktopServices::openUrl(QUrl::fromLocalFile(chemin));
}

namespace {

// Watches every key of the program, modal windows included, for F1.
class ToucheCours : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1
            && !static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
            ouvre(chemin(QCoreApplication::applicationDirPath(), fichierCours));
            return true;
        }
        return QObject::eventFilter(objet, event);
    }
};

} // namespace

void activeF1Cours()
{
    static ToucheCours *touche = nullptr;
    if (touche)
        return;
    touche = new ToucheCours(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(touche);
}

} // namespace aide
