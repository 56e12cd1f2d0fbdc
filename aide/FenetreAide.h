#pragma once

#include "ImagesAide.h"
#include "Pages.h"
#include "TravailImpression.h"

#include <QHash>
#include <QSet>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace aide {

class NavigateurAide;

// The help and the course, in one window beside the program: the contents
// list, the page, back and forward, find in page, print and PDF. It never
// blocks the other windows. The links of its pages that act on the program
// come out as the signals below.
class FenetreAide : public QWidget
{
    Q_OBJECT

public:
    // The pages are read from `dossier`: the program's own, or a test's.
    explicit FenetreAide(QWidget *parent = nullptr, const QString &dossier = pages::dossierRessources);
    ~FenetreAide() override;

    // Brings the window to the front at that page (a name of Pages.h).
    void montre(const QString &page);
    // The page shown now.
    QString page() const;

    // Who draws the pictures of the pages; the framed captions of
    // ImagesAide.h until then. Pictures already shown are drawn again.
    void setFournisseurImage(FournisseurImage fournisseur);
    // The program's zoom: 1 is the usual size.
    void setZoom(qreal facteur);

    // Prints the page shown into a PDF file, whole or not at all; when the
    // file cannot be written, tells the pupil why and returns false.
    bool enregistreEnPdf(const QString &fichier);

    // What a link asks for, as a click on it does: another page, an answer
    // shown or hidden, or an action on the program.
    void suitLien(const QUrl &lien);

Q_SIGNALS:
    void carteDemandee(int z);
    void modeDemande(int mode); // a ui::Mode
    void grapheDemande(int choix); // choixgraphe 1..4
    void mendeleievDemande();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class NavigateurAide;
    QVariant chargePage(const QUrl &adresse) const;
    QVariant chargeImage(const QUrl &adresse) const;

    void creeSommaire();
    void creeBarreRecherche();
    void suitSommaire(QTreeWidgetItem *element);
    void pageChangee(const QUrl &adresse);
    void cherche(bool versLeHaut);
    ui::DessinDocument dessinPage() const;
    void imprime();
    void choisitPdf();

    QString m_dossier;
    NavigateurAide *m_page = nullptr;
    QTreeWidget *m_sommaire = nullptr;
    QWidget *m_barreRecherche = nullptr;
    QLineEdit *m_texteCherche = nullptr;
    QLabel *m_introuvable = nullptr;
    FournisseurImage m_fournisseur;
    QHash<QString, QSet<QString>> m_reponsesVisibles; // by page
};

} // namespace aide
