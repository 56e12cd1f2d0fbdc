#pragma once

#include "ExportImage.h"

#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace ui {

// What a window exports at the moment it is asked.
struct ImageAExporter {
    QSize taille; // logical pixels
    DessinImage dessin;
    QString nom; // the file's proposed name, without extension
};

// The save dialog's filters, in the order of FormatImage.
QStringList filtresImage();

// The name typed in the save dialog, with the chosen filter's extension added
// when its own names none of the formats: "graphe" -> "graphe.svg".
QString avecExtension(const QString &nom, FormatImage format);

// A window's two export commands: "Copier l'image", also on Ctrl+C anywhere
// in the window, and "Enregistrer l'image…", which asks where and in which
// format; and the small menu offering both that the window opens where it
// wants it (a right-click on its picture). Nothing is drawn until a command
// runs: the window's screen stays as it is.
class ActionsImage : public QObject
{
    Q_OBJECT

public:
    using Source = std::function<ImageAExporter()>;

    ActionsImage(QWidget *fenetre, Source source);

    QAction *copier() const { return m_copier; }
    QAction *enregistrer() const { return m_enregistrer; }
    QMenu *menu() const { return m_menu; }

    // Opens the menu at a point of the screen, without waiting for the choice.
    void montreMenu(const QPoint &global);

    void copie();
    // Asks for the file; a failure is told in a message naming the file and
    // the reason, a cancelled dialog does nothing.
    void enregistre();

private:
    bool confirmeRemplacement(const QString &chemin);

    QWidget *m_fenetre;
    Source m_source;
    QAction *m_copier;
    QAction *m_enregistrer;
    QMenu *m_menu;
};

} // namespace ui
