#pragma once

#include <QDialog>

class FenetrePrincipale;
class ImageCarte;
class QLabel;
class QPagedPaintDevice;
class QPushButton;
class Session;

namespace ui {
class ActionsImage;
class VueRetenue;
struct ImageAExporter;
} // namespace ui

// The identity card of the session's element (`numero`): a sheet drawn once on
// the window's retained image, four arrows to the neighbouring elements, the
// element's box from the main window, a printer and a close button. The main
// window shows it modally; closing it destroys it, so each opening starts
// afresh.
class Carte : public QDialog
{
    Q_OBJECT

public:
    // Loading closes the search window and draws the sheet.
    Carte(Session &session, FenetrePrincipale &principale, QWidget *parent = nullptr);
    ~Carte() override;

    // The printed card (see imprimeFiche in FicheElement.h).
    bool imprime(QPagedPaintDevice &page);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // The sheet of the session's element (see FicheElement.h), its box and
    // the arrows that lead on from it. Drawn again only when the element,
    // the mode or the pixel ratio changes: the window keeps the picture.
    void montreElement();
    // Shows the arrows that lead to an element, named in their tool-tips.
    void qcases();
    void place();
    void fermer_Click();
    void boutonImprimer_Click();
    void fleche_MouseUp(int (*voisin)(int), const ImageCarte &fleche, QPointF point);
    void cacheFleches();
    // The sheet as an image for reports, drawn again at the size asked.
    ui::ImageAExporter image();

    Session &m_session;
    FenetrePrincipale &m_principale;
    ui::VueRetenue *m_feuille = nullptr;
    QPushButton *boutonFermer = nullptr;
    ImageCarte *boutonImprimer = nullptr;
    ImageCarte *haut = nullptr;
    ImageCarte *bas = nullptr;
    ImageCarte *avant = nullptr;
    ImageCarte *apres = nullptr;
    QLabel *caseElement = nullptr;
    ui::ActionsImage *m_actionsImage = nullptr;
};
