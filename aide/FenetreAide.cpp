/*
 * Builds the help window: a contents tree on the left, and on the right a text browser with a find
 * bar under it, plus a toolbar for back, forward, find, print and PDF. The browser subclass sends
 * every page and picture it loads back to chargePage and chargeImage. Pages are therefore read
 * from m_dossier, and their answers are folded or unfolded from m_reponsesVisibles. Pictures come
 * from the image provider, or else a framed caption. No link opens by itself: suitLien toggles an
 * answer and reloads, emits a signal for an action on the program, or moves to another page of the
 * folder. Each page change updates the title and selects the matching contents entry.
 */
#include "FenetreAide.h"

#include "FichierOrdinaire.h"
#include "Liens.h"
#include "Polices.h"
#include "TravailImpression.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace aide {

namespace {

// setZoom multiplies this, so a factor of 1.5 gives 16.5 points.
constexpr qreal pointsTexte = 11; // the pages' text at zoom 1
// The width is also split by the splitter below: 960 - 290 leaves 670 pixels for the page at
// start.
constexpr QSize tailleInitiale { 960, 680 };
constexpr int largeurSommaire = 290;
// Item data role that holds the page name behind each contents entry; suitSommaire and pageChangee
// read it back.
constexpr int roleNomDePage = Qt::UserRole;

} // namespace

// The page itself: reads pages and pictures through the window, which knows
// where they lie and who draws the pictures.
class NavigateurAide : public QTextBrowser
{
public:
    // The window is the parent, so the browser is destroyed with it and m_fenetre stays valid for
    // the browser's whole life.
    NavigateurAide(FenetreAide *fenetre)
        : QTextBrowser(fenetre)
        , m_fenetre(fenetre)
    { }

    // QTextDocument calls this for each resource: the page itself on setSource or reload, and each
    // picture the page refers to.
    QVariant loadResource(int type, const QUrl &adresse) override
    {
        if (type == QTextDocument::HtmlResource)
            return m_fenetre->chargePage(adresse);
        if (type == QTextDocument::ImageResource)
            return m_fenetre->chargeImage(adresse);
        // Any other kind goes to the browser's default loader.
        return QTextBrowser::loadResource(type, adresse);
    }

private:
    FenetreAide *m_fenetre;
};

FenetreAide::FenetreAide(QWidget *parent, const QString &dossier)
    : QWidget(parent, Qt::Window)
    , m_dossier(dossier)
{
    setObjectName(u"FenetreAide"_s);
    setWindowTitle(tr("Aide de la classification"));
    resize(tailleInitiale);

    m_page = new NavigateurAide(this);
    m_page->setObjectName(u"page"_s);
    // Links are followed here, so that those that act on the program never
    // reach the desktop and nothing is fetched from the network.
    m_page->setOpenLinks(false);
    // One style for every page, the one beside them.
    const QString feuilleDeStyle = m_dossier + u"/style.css"_s;
    // The sheet is applied only when ui::refusDuChemin does not refuse the path and the file
    // opens; otherwise pages keep Qt's default look and no error is shown.
    if (QFile lu(feuilleDeStyle); !ui::refusDuChemin(feuilleDeStyle) && lu.open(QIODevice::ReadOnly))
        m_page->document()->setDefaultStyleSheet(QString::fromUtf8(lu.readAll()));
    connect(m_page, &QTextBrowser::anchorClicked, this, &FenetreAide::suitLien);
    // sourceChanged drives the window title and the selection in the contents.
    connect(m_page, &QTextBrowser::sourceChanged, this, &FenetreAide::pageChangee);

    auto *barre = new QToolBar(this);
    barre->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Adds a toolbar action with a standard icon, an object name and a shortcut. The shortcut acts
    // only while this window is active, so the same keys in other windows stay theirs.
    auto action = [this, barre](
                      const char *nom, QStyle::StandardPixmap icone, const QString &texte, const QKeySequence &touche) {
        QAction *a = barre->addAction(style()->standardIcon(icone), texte);
        a->setObjectName(QLatin1StringView(nom));
        a->setShortcut(touche);
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    QAction *precedent = action("precedent", QStyle::SP_ArrowBack, tr("&Précédente"), QKeySequence::Back);
    QAction *suivant = action("suivant", QStyle::SP_ArrowForward, tr("&Suivante"), QKeySequence::Forward);
    barre->addSeparator();
    QAction *rechercher = action("rechercher", QStyle::SP_FileDialogContentsView, tr("&Chercher"), QKeySequence::Find);
    QAction *imprimer = action("imprimer", QStyle::SP_DialogSaveButton, tr("&Imprimer"), QKeySequence::Print);
    QAction *pdf = action("pdf", QStyle::SP_DriveFDIcon, tr("Enregistrer en P&DF"), {});
    // The theme's printer icon when there is one; the style's icon otherwise.
    imprimer->setIcon(QIcon::fromTheme(u"document-print"_s, imprimer->icon()));
    // Both start disabled; the browser's history signals enable them once there is somewhere to
    // go.
    precedent->setEnabled(false);
    suivant->setEnabled(false);
    connect(precedent, &QAction::triggered, m_page, &QTextBrowser::backward);
    connect(suivant, &QAction::triggered, m_page, &QTextBrowser::forward);
    connect(m_page, &QTextBrowser::backwardAvailable, precedent, &QAction::setEnabled);
    connect(m_page, &QTextBrowser::forwardAvailable, suivant, &QAction::setEnabled);
    // Selecting the previous search text lets new typing replace it.
    connect(rechercher, &QAction::triggered, this, [this] {
        m_barreRecherche->show();
        m_texteCherche->setFocus(Qt::ShortcutFocusReason);
        m_texteCherche->selectAll();
    });
    connect(imprimer, &QAction::triggered, this, &FenetreAide::imprime);
    connect(pdf, &QAction::triggered, this, &FenetreAide::choisitPdf);

    // Both build members (m_sommaire, m_barreRecherche) that the layout below places, so they must
    // run first.
    creeSommaire();
    creeBarreRecherche();

    auto *droite = new QWidget(this);
    auto *colonne = new QVBoxLayout(droite);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(m_page);
    colonne->addWidget(m_barreRecherche);
    auto *partage = new QSplitter(this);
    partage->addWidget(m_sommaire);
    partage->addWidget(droite);
    // Only the page column grows when the window is resized; the contents keep their width.
    partage->setStretchFactor(1, 1);
    partage->setSizes({ largeurSommaire, tailleInitiale.width() - largeurSommaire });

    auto *mise = new QVBoxLayout(this);
    mise->setContentsMargins(0, 0, 0, 0);
    mise->setSpacing(0);
    // As the layout's menu bar, the toolbar spans the full width above the splitter.
    mise->setMenuBar(barre);
    mise->addWidget(partage);

    // Runs last because it needs m_page; it sets the text to 11 points.
    setZoom(1);
}

FenetreAide::~FenetreAide() = default;

// Escape closes the help as it closes a card; the find bar takes it first
// while it is open.
void FenetreAide::keyPressEvent(QKeyEvent *event)
{
    // Escape with a modifier goes to the default handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void FenetreAide::creeSommaire()
{
    m_sommaire = new QTreeWidget(this);
    m_sommaire->setObjectName(u"sommaire"_s);
    m_sommaire->header()->hide();
    m_sommaire->setMinimumWidth(largeurSommaire / 2);
    // Each part pairs a heading with its page list. The reference binds to the static list that
    // sommaireAide or sommaireCours returns, so nothing is copied.
    const std::pair<QString, const QStringList &> parties[] = {
        { tr("Aide"), pages::sommaireAide() },
        { tr("Cours"), pages::sommaireCours() },
    };
    for (const auto &[titre, liste] : parties) {
        auto *partie = new QTreeWidgetItem(m_sommaire, { titre });
        // The heading opens the first page of its part. This needs a non-empty list, which holds
        // for both lists.
        partie->setData(0, roleNomDePage, liste.first());
        for (const QString &page : liste) {
            // Every page file is read now, only to show its title. A page that cannot be read, or
            // has no title, shows its name instead (for example "aide-zoom").
            const pages::Lecture lecture = pages::lit(pages::fichierDe(pages::adresse(m_dossier, page)));
            const QString titrePage = lecture.erreur.isEmpty() ? pages::titre(lecture.html) : QString();
            auto *element = new QTreeWidgetItem(partie, { titrePage.isEmpty() ? page : titrePage });
            element->setData(0, roleNomDePage, page);
        }
        partie->setExpanded(true);
    }
    // Activation (Enter, double click) and a single click both open the page.
    connect(m_sommaire, &QTreeWidget::itemActivated, this, &FenetreAide::suitSommaire);
    connect(m_sommaire, &QTreeWidget::itemClicked, this, &FenetreAide::suitSommaire);
}

void FenetreAide::creeBarreRecherche()
{
    m_barreRecherche = new QWidget(this);
    m_barreRecherche->setObjectName(u"barreRecherche"_s);
    auto *ligne = new QHBoxLayout(m_barreRecherche);
    ligne->setContentsMargins(4, 2, 4, 2);
    ligne->addWidget(new QLabel(tr("Chercher :"), m_barreRecherche));
    m_texteCherche = new QLineEdit(m_barreRecherche);
    m_texteCherche->setObjectName(u"texteCherche"_s);
    m_texteCherche->setClearButtonEnabled(true);
    ligne->addWidget(m_texteCherche, 1);
    auto bouton = [this, ligne](const QString &texte, bool versLeHaut) {
        auto *b = new QToolButton(m_barreRecherche);
        b->setText(texte);
        connect(b, &QToolButton::clicked, this, [this, versLeHaut] { cherche(versLeHaut); });
        ligne->addWidget(b);
    };
    // The upward button searches backward through the page, the downward one forward.
    bouton(tr("Précédent"), true);
    bouton(tr("Suivant"), false);
    m_introuvable = new QLabel(tr("Introuvable dans cette page."), m_barreRecherche);
    m_introuvable->setObjectName(u"introuvable"_s);
    m_introuvable->hide();
    ligne->addWidget(m_introuvable);
    auto *fermer = new QToolButton(m_barreRecherche);
    fermer->setText(tr("Fermer"));
    ligne->addWidget(fermer);
    // Return searches downward.
    connect(m_texteCherche, &QLineEdit::returnPressed, this, [this] { cherche(false); });
    // Editing the text hides the "not found" note until the next search.
    connect(m_texteCherche, &QLineEdit::textEdited, m_introuvable, &QWidget::hide);
    auto cache = [this] {
        m_barreRecherche->hide();
        m_page->setFocus(Qt::OtherFocusReason);
    };
    connect(fermer, &QToolButton::clicked, this, cache);
    // Escape closes the bar only while the focus is inside it. The focus then returns to the page,
    // so the keyboard scrolls the text again.
    auto *echap = new QShortcut(QKeySequence(Qt::Key_Escape), m_barreRecherche, cache);
    echap->setContext(Qt::WidgetWithChildrenShortcut);
    m_barreRecherche->hide();
}

void FenetreAide::montre(const QString &page)
{
    // The source is set only when it differs, so reopening the shown page keeps its scroll
    // position and adds nothing to the history.
    const QUrl adresse = pages::adresse(m_dossier, page);
    if (m_page->source() != adresse)
        m_page->setSource(adresse);
    // A minimized window is restored first, so that raise and activateWindow act on a visible
    // window.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

QString FenetreAide::page() const
{
    // The shown file's name without ".html"; empty before any page has been shown.
    return pages::nomDePage(m_page->source());
}

void FenetreAide::setFournisseurImage(FournisseurImage fournisseur)
{
    m_fournisseur = std::move(fournisseur);
    // Before any page is shown there is nothing to redraw. A reload calls loadResource again, so
    // every picture is fetched through the new provider.
    if (!m_page->source().isEmpty())
        m_page->reload();
}

void FenetreAide::setZoom(qreal facteur)
{
    // Points scale linearly with the zoom: at 2, the text is 22 points.
    m_page->setFont(ui::police(ui::Face::Arial, pointsTexte * facteur));
}

QVariant FenetreAide::chargePage(const QUrl &adresse) const
{
    const pages::Lecture lecture = pages::lit(pages::fichierDe(adresse));
    // A missing or damaged page becomes an error page with a link back to the start of the help.
    if (!lecture.erreur.isEmpty())
        return pages::pageErreur(lecture.erreur);
    // Answers are looked up by page name. value() gives an empty set for a page where nothing was
    // opened, so all its answers stay folded.
    return pages::prepare(lecture.html, m_reponsesVisibles.value(pages::nomDePage(adresse)));
}

QVariant FenetreAide::chargeImage(const QUrl &adresse) const
{
    // The ratio is passed on so that pictures are drawn sharp on high-density screens.
    const qreal ratio = devicePixelRatioF();
    // A link that is not an image: link is an ordinary file beside the page, read from disk unless
    // refused. A missing file shows a note naming it.
    if (adresse.scheme() != schemaImage) {
        const QString fichier = pages::fichierDe(adresse);
        const QImage image = ui::refusDuChemin(fichier) ? QImage() : QImage(fichier);
        return image.isNull() ? imageMessage(tr("Image introuvable : %1").arg(adresse.fileName()), ratio) : image;
    }
    const auto demande = litImage(adresse);
    // A malformed image: link shows a note with the whole link.
    if (!demande)
        return imageMessage(tr("Image inconnue : %1").arg(adresse.toString()), ratio);
    // The provider once one is set, the framed caption before that. A null image from either
    // becomes a note instead of a hole.
    QImage image = m_fournisseur ? m_fournisseur(*demande, ratio) : imageProvisoire(*demande, ratio);
    return image.isNull() ? imageMessage(tr("Cette image n'a pas pu être dessinée."), ratio) : image;
}

void FenetreAide::suitLien(const QUrl &lien)
{
    // remove() returns false when the answer was closed; it is then inserted. The first click
    // opens an answer and the next one closes it.
    if (const auto reponse = pages::reponseDe(lien)) {
        // Kept by page name, so answers stay open when the pupil leaves the page and comes back,
        // for as long as the window lives.
        QSet<QString> &visibles = m_reponsesVisibles[page()];
        if (!visibles.remove(*reponse))
            visibles.insert(*reponse);
        // The page is read again with the answer open or closed, where it was.
        const int position = m_page->verticalScrollBar()->value();
        // The reload runs chargePage again, which reads the updated set. Restoring the scroll
        // value afterwards undoes the jump to the top that a reload makes.
        m_page->reload();
        m_page->verticalScrollBar()->setValue(position);
        return;
    }
    if (lien.scheme() == schemaAction) {
        const auto action = litAction(lien);
        // Unknown or malformed action links are ignored.
        if (!action)
            return;
        switch (action->genre) {
        case Action::Genre::carte:
            // valeur holds Z here, the mode's number below, then the graph number 1..4.
            Q_EMIT carteDemandee(action->valeur);
            break;
        case Action::Genre::mode:
            Q_EMIT modeDemande(action->valeur);
            break;
        case Action::Genre::graphe:
            Q_EMIT grapheDemande(action->valeur);
            break;
        case Action::Genre::mendeleiev:
            Q_EMIT mendeleievDemande();
            break;
        }
        return;
    }
    // Only the pages of the help's own folder: a link elsewhere, to a file of
    // the computer or to a tube that would never answer, does nothing.
    const QUrl cible = lien.isRelative() ? m_page->source().resolved(lien) : lien;
    // The comparison rebuilds the address from the page's own name in m_dossier. A link such as
    // "../autre.html" resolves outside the folder, the rebuilt address differs, and nothing
    // happens. cible keeps its fragment, so an anchor still scrolls within the page.
    const QUrl page = cible.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery);
    if (page == pages::adresse(m_dossier, pages::nomDePage(page)))
        m_page->setSource(cible);
}

void FenetreAide::suitSommaire(QTreeWidgetItem *element)
{
    // A null item is ignored; a heading carries its part's first page, so clicking it opens that
    // page.
    if (element)
        m_page->setSource(pages::adresse(m_dossier, element->data(0, roleNomDePage).toString()));
}

void FenetreAide::pageChangee(const QUrl &adresse)
{
    const QString nom = pages::nomDePage(adresse);
    const QString titre = m_page->documentTitle();
    // The title comes from the page's <title>; without one, the window keeps the plain name.
    setWindowTitle(titre.isEmpty() ? tr("Aide de la classification") : tr("%1 — Aide de la classification").arg(titre));
    for (QTreeWidgetItemIterator it(m_sommaire); *it; ++it) {
        // Only entries that have a parent are matched. A heading shares its first page's name, so
        // the page entry under it is selected, not the heading.
        if ((*it)->parent() && (*it)->data(0, roleNomDePage).toString() == nom) {
            const QSignalBlocker bloque(m_sommaire);
            m_sommaire->setCurrentItem(*it);
            return;
        }
    }
}

void FenetreAide::cherche(bool versLeHaut)
{
    const QString texte = m_texteCherche->text();
    if (texte.isEmpty())
        return;
    // Empty flags mean a forward search from the cursor.
    const QTextDocument::FindFlags sens = versLeHaut ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool trouve = m_page->find(texte, sens);
    if (!trouve) {
        // From the other end of the page, as a reader expects.
        QTextCursor debut(m_page->document());
        debut.movePosition(versLeHaut ? QTextCursor::End : QTextCursor::Start);
        const QTextCursor avant = m_page->textCursor();
        m_page->setTextCursor(debut);
        trouve = m_page->find(texte, sens);
        if (!trouve)
            m_page->setTextCursor(avant);
    }
    // The note shows only when both passes fail.
    m_introuvable->setVisible(!trouve);
}

// The page laid out on the device's paper, as Qt's text document prints.
ui::DessinDocument FenetreAide::dessinPage() const
{
    // Reports success once QTextDocument::print returns, since that call gives no result to check.
    return [this](QPagedPaintDevice &appareil) {
        m_page->document()->print(&appareil);
        return true;
    };
}

void FenetreAide::imprime()
{
    // The page is printed only if the dialog is accepted.
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setDocName(m_page->documentTitle());
    QPrintDialog choix(&imprimante, this);
    choix.setWindowTitle(tr("Imprimer la page"));
    if (choix.exec() == QDialog::Accepted)
        ui::imprimeOuSignale(this, tr("Imprimer la page"), imprimante, dessinPage());
}

bool FenetreAide::enregistreEnPdf(const QString &fichier)
{
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(fichier);
    // PDFs are always A4, at high resolution.
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setDocName(m_page->documentTitle());
    const std::optional<QString> raison = ui::imprime(imprimante, dessinPage());
    // ui::imprime gives a reason on failure and nothing on success; the path is shown with the
    // system's separators.
    if (raison) {
        QMessageBox::warning(this, tr("Enregistrer en PDF"),
            tr("La page n'a pas pu être enregistrée dans le fichier « %1 » :\n%2")
                .arg(QDir::toNativeSeparators(fichier), *raison));
    }
    return !raison;
}

void FenetreAide::choisitPdf()
{
    // The suggested file is in the Documents folder, named after the page, e.g. "aide-zoom.pdf".
    // Cancelling returns an empty name, and nothing is written.
    const QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString fichier = QFileDialog::getSaveFileName(
        this, tr("Enregistrer la page en PDF"), dossier + u'/' + page() + u".pdf"_s, tr("Documents PDF (*.pdf)"));
    if (!fichier.isEmpty())
        enregistreEnPdf(fichier);
}

} // namespace aide
