/*
 * Builds a window's copy and save actions and their shared menu, and carries them out. Each
 * command calls the source afresh for size, drawing and name. Copying passes these straight to
 * copieImage. Saving goes through the save dialog, maps the chosen filter to a format, adds the
 * extension, confirms any replacement and writes the file; only on success does it remember the
 * file's folder for the next dialog.
 */
#include "ActionsImage.h"

#include "DialogueEnregistrement.h"
#include "Echelonne.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

QString titreEnregistrement()
{
    return ActionsImage::tr("Enregistrer l'image");
}

// Where the next dialog opens: the folder of the last image saved during the
// run, the user's pictures at first.
QString &dossierDesImages()
{
    // Computed once, on first use; when the pictures folder does not exist, the home folder is
    // used instead.
    static QString dossier = [] {
        const QString images = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        return QDir(images).exists() ? images : QDir::homePath();
    }();
    return dossier;
}

} // namespace

QStringList filtresImage()
{
    return { ActionsImage::tr("Image PNG (*.png)"), ActionsImage::tr("Image SVG (*.svg)"),
        ActionsImage::tr("Document PDF (*.pdf)") };
}

QString avecExtension(const QString &nom, FormatImage format)
{
    if (formatDuFichier(nom))
        return nom;
    return nom + u'.' + extension(format);
}

ActionsImage::ActionsImage(QWidget *fenetre, Source source)
    : QObject(fenetre)
    , m_fenetre(fenetre)
    , m_source(std::move(source))
    , m_copier(new QAction(tr("Copier l'image"), fenetre))
    , m_enregistrer(new QAction(tr("Enregistrer l'image\u2026"), fenetre))
    , m_menu(new QMenu(fenetre))
{
    m_copier->setShortcut(QKeySequence::Copy);
    // The shortcut only acts on an action added to a shown widget, so without this Ctrl+C would
    // work only while the menu is open.
    fenetre->addAction(m_copier);
    connect(m_copier, &QAction::triggered, this, &ActionsImage::copie);
    connect(m_enregistrer, &QAction::triggered, this, &ActionsImage::enregistre);
    m_menu->addAction(m_copier);
    m_menu->addAction(m_enregistrer);
}

void ActionsImage::montreMenu(const QPoint &global)
{
    echelonneMenu(m_menu, m_fenetre);
    m_menu->popup(global);
}

void ActionsImage::copie()
{
    const ImageAExporter image = m_source();
    copieImage(image.taille, image.dessin);
}

void ActionsImage::enregistre()
{
    const ImageAExporter image = m_source();
    const QStringList filtres = filtresImage();
    // The proposed path is the remembered folder plus the source's name with the PNG extension:
    // "graphe" in the Images folder gives Images/graphe.png.
    const QString propose = QDir(dossierDesImages()).filePath(image.nom + u'.' + extension(FormatImage::Png));
    DialogueEnregistrement dialogue(m_fenetre, titreEnregistrement(), propose, filtres);
    if (dialogue.exec() != QDialog::Accepted || dialogue.fichierChoisi().isEmpty())
        return;

    // indexOf gives -1 for a filter not in the list, and qMax turns that into 0, which is PNG; the
    // second filter, SVG, gives 1.
    const FormatImage format = FormatImage(qMax(0, int(filtres.indexOf(dialogue.selectedNameFilter()))));
    const QString chemin = avecExtension(dialogue.fichierChoisi(), format);
    // The dialog may have asked about replacing this exact path already; it is asked only when it
    // has not.
    if (!dialogue.aDemandeRemplacement(chemin) && !confirmeRemplacement(chemin))
        return;

    if (const std::optional<QString> raison = enregistreImage(chemin, image.taille, image.dessin)) {
        QMessageBox::warning(m_fenetre, titreEnregistrement(),
            tr("L'image n'a pas pu être enregistrée dans le fichier « %1 » :\n%2")
                .arg(QDir::toNativeSeparators(chemin), *raison));
        return;
    }
    // A failed or cancelled save leaves the next dialog's folder unchanged.
    dossierDesImages() = QFileInfo(chemin).absolutePath();
}

bool ActionsImage::confirmeRemplacement(const QString &chemin)
{
    if (!QFileInfo::exists(chemin))
        return true;
    return QMessageBox::question(m_fenetre, titreEnregistrement(),
               tr("Le fichier « %1 » existe déjà. Voulez-vous le remplacer ?").arg(QDir::toNativeSeparators(chemin)))
        == QMessageBox::Yes;
}

} // namespace ui
