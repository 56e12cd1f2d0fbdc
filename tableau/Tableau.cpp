#include "Tableau.h"

#include "AccesAide.h"
#include "ActionsImage.h"
#include "Aide.h"
#include "CalculMasse.h"
#include "Carte.h"
#include "CaseCle.h"
#include "CaseElement.h"
#include "Clavier.h"
#include "Couleurs.h"
#include "Degrade.h"
#include "Disposition.h"
#include "Echelonne.h"
#include "Elements.h"
#include "Formats.h"
#include "Graphe.h"
#include "Image.h"
#include "ImageCase.h"
#include "Images.h"
#include "ImagesPages.h"
#include "Impression.h"
#include "JeuSurTableau.h"
#include "Legende.h"
#include "Lien.h"
#include "Mendel.h"
#include "Mnemonique.h"
#include "Pages.h"
#include "Placement.h"
#include "Polices.h"
#include "Rechnom.h"
#include "ReglageTemperature.h"
#include "Schemas.h"
#include "Session.h"
#include "TravailImpression.h"
#include "VueRetenue.h"
#include "Zoom.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegion>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtMath>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The keyboard's focus frame: a ring drawn just outside the focused box, so
// that its number, symbol and name stay clear. Hidden until a key is used.
class CadreFocus : public QWidget
{
public:
    explicit CadreFocus(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void entoure(QWidget *boite)
    {
        m_boite = boite;
        if (boite) {
            const int e = trait();
            setGeometry(boite->geometry().adjusted(-e, -e, e, e));
            raise();
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_boite)
            return;
        QPainter peintre(this);
        QPen crayon(couleur, trait());
        crayon.setJoinStyle(Qt::MiterJoin);
        peintre.setPen(crayon);
        const qreal demi = trait() / 2.0;
        peintre.drawRect(QRectF(rect()).adjusted(demi, demi, -demi, -demi));
    }

private:
    int trait() const { return qRound(epaisseur * ui::Zoom::facteurDe(this)); }

    static constexpr int epaisseur = 2;
    static inline const QColor couleur { 230, 110, 0 };
    QWidget *m_boite = nullptr;
};

QLabel *etiquette(QWidget *parent, const char *nom, const QString &texte, QRect cadre, QFont police, QColor couleur,
    Qt::Alignment alignement)
{
    auto *label = new QLabel(texte, parent);
    label->setObjectName(QLatin1StringView(nom));
    label->setFont(police);
    ui::place(label, cadre);
    label->setAlignment(alignement | Qt::AlignTop);
    ui::colore(label, QPalette::WindowText, couleur);
    return label;
}

} // namespace

Tableau::Tableau(Session &session)
    : m_session(session)
    , dessine(disposition::tailleCase)
{
    setWindowTitle(tr("Classification périodique des éléments"));
    setFont(ui::police(ui::Face::MSSansSerif, 8));
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // At the zoom from the start, so that everything is drawn once, at it.
    echelonneTout(cadrageVoulu());
    resize(tailleClient());

    // The load: the element records are built at their first reading, by the boxes.
    creeBarre();
    creeCleEtLegende();
    creeCases();
    m_jeu = new JeuSurTableau(*this);
    connect(m_jeu, &JeuSurTableau::affichageChange, this, &Tableau::jeuChange);
    connect(m_jeu, &JeuSurTableau::focusTableau, this, [this] { focaliseCase(m_caseFocus); });
    // The keyboard crosses the band left to right: the tools after the exercises.
    QWidget *precedent = findChild<QToolButton *>(u"boutonExercices"_s);
    for (QToolButton *bouton : m_boutonsOutils) {
        if (precedent)
            setTabOrder(precedent, bouton);
        precedent = bouton;
    }
    desclass();
    legende_Paint();
    creeAide();

    connect(&m_session, &Session::modeChange, this, &Tableau::Op_Click);
    connect(&m_session, &Session::carteDemandee, this, &Tableau::ouvreCarte);
    connect(&m_session, &Session::grapheDemande, this, &Tableau::ouvreGraphe);
    connect(&m_session, &Session::mendeleievDemande, this, &Tableau::ouvreMendeleiev);

    // The table as it prints, for reports: on a landscape A4 page at the
    // screen's resolution.
    m_actionsImage = new ui::ActionsImage(this, [this] {
        const QSize page = QPageSize(QPageSize::A4).sizePixels(ui::pixelsParPouce).transposed();
        const PageTableau contenu = pageImprimee();
        return ui::ImageAExporter { page,
            [page, contenu](QPainter &peintre) { dessinePageTableau(peintre, QSizeF(page), 1.0, 1.0, contenu); },
            u"classification"_s };
    });
    m_actionsImage->menu()->addSeparator();
    m_actionsImage->menu()->addAction(tr("E&xercices…"), m_jeu, &JeuSurTableau::ouvreDialogue);
    for (QAction *outil : m_outils)
        m_actionsImage->menu()->addAction(outil);
    creeCommandesZoom();

    // The desktop session ending asks the same question as any other close.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &session) {
        if (session.allowsInteraction()) {
            if (!confirmeFermeture())
                session.cancel();
            session.release();
        }
    });
}

Tableau::~Tableau()
{
    // The boxes outlive this part of the window by a moment and lose the
    // focus as they go: they must not call back into it.
    for (CaseElement *boite : cases) {
        if (boite)
            boite->disconnect(this);
    }
}

void Tableau::creeBarre()
{
    struct Bouton {
        const char *nom;
        QString texte;
        QString bulle;
        QRect cadre;
        const ui::Image *image; // none for the free band's text buttons
        int mode; // the mode a mode button sets, 0 for a push button
        void (Tableau::*clic)();
        bool outil = false; // also in the right-click menu
    };
    const Bouton boutons[] = {
        { "listenom", tr("&Liste"), tr("recherche à partir du nom"), disposition::listenom, &ui::images::liste(), 0,
            &Tableau::listenom_Click },
        { "boutonEtatPhysique", tr("&État physique"), {}, disposition::boutonEtatPhysique, &ui::images::etatPhysique(),
            ui::modeEtatPhysique, nullptr },
        { "boutonMetaux", tr("&Métaux"), {}, disposition::boutonMetaux, &ui::images::metaux(), ui::modeMetaux,
            nullptr },
        { "boutonFamilles", tr("Famille&s"), {}, disposition::boutonFamilles, &ui::images::familles(), ui::modeFamilles,
            nullptr },
        { "boutonRayonAtomique", tr("&Rayon atomique"), {}, disposition::boutonRayonAtomique,
            &ui::images::rayonAtomique(), ui::modeRayonAtomique, nullptr },
        { "boutonRadioactifs", tr("Élém. ra&dioactifs"), {}, disposition::boutonRadioactifs,
            &ui::images::radioactivite(), ui::modeRadioactifs, nullptr },
        { "boutonGraphes", tr("&Graphes"), tr("représentations graphiques"), disposition::boutonGraphes,
            &ui::images::graphes(), 0, &Tableau::graphes_Click },
        { "boutonImprimer", tr("&Imprimer"), tr("Imprimer la classification"), disposition::boutonImprimer,
            &ui::images::imprimante(), 0, &Tableau::imprimer_Click },
        { "boutonCours", tr("&Voir le cours"), tr("Aide théorique"), disposition::boutonCours, &ui::images::cours(), 0,
            &Tableau::cours_Click },
        { "boutonAide", tr("&Aide"), tr("Aide"), disposition::boutonAide, &ui::images::aide(), 0,
            &Tableau::aide_Click },
        { "quitter", tr("&Fermer"), tr("sortie de l'application pour retrouver le module principal"),
            disposition::quitter, &ui::images::fermer(), 0, &Tableau::quitter_Click },
        { "boutonMasseMolaire", tr("Masse m&olaire"), tr("Calcul de la masse molaire d'une formule"),
            disposition::masseMolaire, nullptr, 0, &Tableau::masseMolaire_Click, true },
        { "boutonTemperature", tr("&Température"), tr("État physique des éléments à une température choisie"),
            disposition::temperature, nullptr, 0, &Tableau::temperature_Click, true },
    };
    for (const Bouton &b : boutons) {
        auto *bouton = new QToolButton(this);
        bouton->setObjectName(QLatin1StringView(b.nom));
        if (b.image) {
            bouton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            bouton->setIcon(b.image->icone());
            bouton->setIconSize(b.image->taille());
        }
        ui::place(bouton, b.cadre);
        bouton->setText(b.texte);
        bouton->setShortcut(ui::mnemonique(b.texte));
        bouton->setToolTip(b.bulle);
        bouton->setFocusPolicy(Qt::TabFocus);
        ui::colore(bouton, QPalette::Button, ui::grisClair);
        if (b.mode) {
            bouton->setCheckable(true);
            bouton->setChecked(b.mode == m_session.mode());
            boutonsModes.push_back({ bouton, b.mode });
            connect(bouton, &QToolButton::toggled, this,
                [this, mode = b.mode](bool coche) { boutonMode_Click(mode, coche); });
        } else {
            connect(bouton, &QToolButton::clicked, this, b.clic);
        }
        if (b.outil) {
            QAction *outil = new QAction(b.texte, this);
            outil->setObjectName(QLatin1StringView(b.nom) + u"Menu"_s);
            connect(outil, &QAction::triggered, this, b.clic);
            m_outils.push_back(outil);
            m_boutonsOutils.push_back(bouton);
        }
    }

    menugraphe = new QMenu(u"menugraphe"_s, this);
    menugraphe->setObjectName(u"menugraphe"_s);
    const QString choix[] = { tr("Nombre de nucléons (A)"), tr("Rayon atomique"), tr("Température de fusion"),
        tr("Température d'ébullition") };
    for (int i = 0; i < 4; ++i)
        menugraphe->addAction(choix[i], this, [this, i] { m_session.ouvreGraphe(i + 1); });
}

void Tableau::creeCleEtLegende()
{
    auto *cle = new QFrame(this);
    cle->setObjectName(u"cle"_s);
    cle->setFrameShape(QFrame::Box);
    ui::place(cle, ui::cle::cadre);
    cle->setAutoFillBackground(true);
    ui::colore(cle, QPalette::Window, ui::blanc);
    ui::colore(cle, QPalette::WindowText, ui::cle::trait());
    auto texteCle = [cle](const char *nom, const QString &texte, const ui::cle::Etiquette &e) {
        return etiquette(cle, nom, texte, e.cadre, ui::police(e.face, e.points, true), e.couleur, e.alignement);
    };
    numeroCle = texteCle("numeroCle", u" 1"_s, ui::cle::numero());
    masseCle = texteCle("masseCle", u"1"_s, ui::cle::masse());
    symboleCle = texteCle("symboleCle", u"H"_s, ui::cle::symbole());
    nomCle = texteCle("nomCle", tr("Hydrogène"), ui::cle::nom());

    const QFont phrase = ui::police(ui::Face::MSSansSerif, 9.75);
    etiquette(this, "phraseAvantLien", tr("Cliquer sur une case du tableau de"), disposition::phraseAvantLien, phrase,
        ui::noir, Qt::AlignRight);
    QFont lien = phrase;
    lien.setUnderline(true);
    auto *mendeleiev = new Lien(tr("Mendeleïev"), this);
    mendeleiev->setObjectName(u"lienMendeleiev"_s);
    mendeleiev->setFont(lien);
    ui::place(mendeleiev, disposition::lienMendeleiev);
    mendeleiev->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui::colore(mendeleiev, QPalette::WindowText, ui::bleu);
    mendeleiev->setCursor(ui::images::curseurElement());
    connect(mendeleiev, &Lien::suivi, &m_session, &Session::ouvreMendeleiev);
    etiquette(this, "phraseApresLien", tr("pour obtenir la carte d'identité de l'élément."),
        disposition::phraseApresLien, phrase, ui::noir, Qt::AlignLeft);

    // The window's face, at its size at 100 %; the text is the scheme's.
    noteConditionsNormales = etiquette(this, "noteConditionsNormales", {}, disposition::noteConditionsNormales,
        ui::police(ui::Face::MSSansSerif, 8), ui::blanc, Qt::AlignLeft);
    noteConditionsNormales->setAutoFillBackground(true);
    ui::colore(noteConditionsNormales, QPalette::Window, ui::marine);

    legende = new ui::VueRetenue(disposition::legende.size(), this);
    legende->setObjectName(u"legende"_s);
    ui::place(legende, disposition::legende);
    connect(legende, &ui::VueRetenue::aRedessiner, this, &Tableau::legende_Paint);
}

void Tableau::creeCases()
{
    // One pointer for all the boxes: making it converts its picture to a mask.
    const QCursor main = ui::images::curseurElement();
    for (int z = forme::premierElement; z <= forme::dernierElement; ++z) {
        auto *boite = new CaseElement(z, m_cadreCase, this);
        boite->setObjectName(u"P"_s + QString::number(z));
        ui::place(boite, disposition::cadreCase(z));
        boite->setCursor(main);
        connect(boite, &CaseElement::survol, this, [this](int index) { P_MouseMove(index); });
        connect(boite, &CaseElement::clic, this, &Tableau::P_Click);
        connect(boite, &CaseElement::touche, this, &Tableau::toucheCase);
        connect(boite, &CaseElement::focusChange, this, &Tableau::focusCase);
        cases[std::size_t(z)] = boite;
    }
    nommeCases();

    // The keyboard starts on hydrogen, the element the key box shows.
    m_cadreFocus = new CadreFocus(this);
    m_cadreFocus->setObjectName(u"cadreFocus"_s);
    cases[std::size_t(m_caseFocus)]->setFocusPolicy(Qt::TabFocus);
    cases[std::size_t(m_caseFocus)]->setFocus();
}

void Tableau::affiche()
{
    appliqueZoom();
    const QScreen *ecran = screen();
    if (m_session.zoom().pleinEcran()) {
        showFullScreen();
    } else if (ecran && ecran->geometry().width() > largeurEcranMinimale) {
        regleEcranLarge();
        show();
    } else {
        showMaximized();
    }
}

void Tableau::regleEcranLarge()
{
    const QScreen *ecran = screen();
    if (!ecran || ecran->geometry().width() <= largeurEcranMinimale || m_session.zoom().pleinEcran())
        return;
    if (windowState() & Qt::WindowMaximized) {
        // The maximise button asks for the table to fill the screen.
        m_session.zoom().setPleinEcran(true);
        return;
    }
    if (windowState() & (Qt::WindowMinimized | Qt::WindowFullScreen)) {
        // Left to the event loop, so that the window manager has finished
        // the change it is making before it is undone.
        QTimer::singleShot(0, this, [this] {
            setWindowState(Qt::WindowNoState);
            regleEcranLarge();
        });
        return;
    }
    // Its size is kept here rather than fixed, so that the window manager
    // still offers the maximise button, which asks for full screen.
    const QSize client = tailleClient();
    setMinimumSize(client);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(client);
    const QMargins marges = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QPoint coin = ui::cadreCentre(ecran->geometry(), client, marges).topLeft();
    m_margesCentrees = marges;
    if (pos() != coin)
        move(coin);
}

void Tableau::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    suitEcran();
    regleEcranLarge();
}

void Tableau::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        regleEcranLarge();
}

void Tableau::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    recadrePleinEcran();
    regleEcranLarge();
}

void Tableau::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The frame's size is known only once the window manager has framed the
    // window; centre again then, and only then.
    if (windowHandle() && windowHandle()->frameMargins() != m_margesCentrees)
        regleEcranLarge();
}

void Tableau::paintEvent(QPaintEvent *)
{
    if (!qFuzzyCompare(devicePixelRatioF() * m_cadrage.facteur, dessine.ratio()))
        dessineCases();

    QPainter peintre(this);
    // The gradient, under white where the zoom's rounding leaves a column or
    // a line of the window beyond it.
    const QRectF degrade(-0.5, -0.5, disposition::client.width(), ui::lignesDegrade);
    const QTransform etirement = transformationFond();
    const QRectF couvert = etirement.mapRect(degrade);
    // A pixel inside each edge, whatever the rounding of the lines.
    const QRect surementCouvert(QPoint(qCeil(couvert.left()) + 1, qCeil(couvert.top()) + 1),
        QPoint(qFloor(couvert.right()) - 2, qFloor(couvert.bottom()) - 2));
    for (const QRect &bande : QRegion(rect()).subtracted(surementCouvert))
        peintre.fillRect(bande, ui::blanc);
    peintre.setTransform(etirement);
    ui::dessineDegrade(peintre, disposition::client.width());

    peintre.setTransform(QTransform::fromTranslate(m_cadrage.origine.x(), m_cadrage.origine.y())
                             .scale(m_cadrage.facteur, m_cadrage.facteur));
    ui::Surface fond(peintre, size());
    ui::cle::dessineAnnotations(fond);

    // The window's icon is drawn at four sizes for the window manager, and
    // is no part of the first frame: it is given once that frame is shown.
    if (!m_iconeDonnee) {
        m_iconeDonnee = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(ui::images::icone().icone()); });
    }
}

void Tableau::toucheCase(int z, Qt::Key touche)
{
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Space) {
        P_Click(z);
        return;
    }
    m_cadreFocus->show();
    const int voisin = voisinClavier(z, touche);
    if (voisin != z)
        deplaceFocus(voisin);
    else
        focusCase(z, true, Qt::OtherFocusReason);
}

void Tableau::deplaceFocus(int z)
{
    focaliseCase(z);
    P_MouseMove(z);
}

void Tableau::focaliseCase(int z)
{
    cases[std::size_t(m_caseFocus)]->setFocusPolicy(Qt::NoFocus);
    m_caseFocus = z;
    CaseElement *boite = cases[std::size_t(z)];
    boite->setFocusPolicy(Qt::TabFocus);
    boite->setFocus(Qt::OtherFocusReason);
}

void Tableau::focusCase(int z, bool focalise, Qt::FocusReason raison)
{
    // Reaching the table with Tab counts as using the keyboard; the focus
    // given at start-up or by a click does not, so the pointer alone never
    // shows a focus frame.
    if (focalise && (raison == Qt::TabFocusReason || raison == Qt::BacktabFocusReason)) {
        m_cadreFocus->show();
        P_MouseMove(z);
    }
    static_cast<CadreFocus *>(m_cadreFocus)->entoure(focalise ? cases[std::size_t(z)] : nullptr);
}

void Tableau::P_MouseMove(int index, int, int, float, float)
{
    if (index < forme::premierElement || index > forme::dernierElement)
        return;
    const Element &element = Elements::table()[index];
    m_caseCle = index;
    // What the question asks for is not read out.
    const ui::EcritsCase ecrits = m_jeu->ecrits();
    nomCle->setText(ecrits & ui::ecritNom ? element.nom : QString());
    symboleCle->setText(ecrits & ui::ecritSymbole ? element.symbole : QString());
    numeroCle->setText(ecrits & ui::ecritNumero ? ui::nombreSigne(index) : QString());
    masseCle->setText(ui::masseMolaire(element.masse));
}

void Tableau::P_Click(int index)
{
    if (!forme::connu(index))
        return;
    // While an exercise runs, a box answers it instead of opening its card.
    if (!m_jeu->prendClic(index))
        m_session.ouvreCarte(index);
    // Back from the card, the keyboard goes on from the box clicked,
    // wherever the focus was before.
    focaliseCase(index);
}

void Tableau::ouvreCarte(int z)
{
    // A name chosen in the search window shows in the key box, as the
    // pointer over a box does.
    if (m_rechnom)
        P_MouseMove(z);
    Carte carte(m_session, *this, this);
    aide::rattache(&carte, aide::pages::carte);
    carte.exec();
}

void Tableau::desclass()
{
    noteConditionsNormales->hide();
    dessineCases();
}

void Tableau::dessineCases()
{
    // Drawn at the zoom times the pixel ratio, and shown pixel for pixel.
    const qreal ratio = devicePixelRatioF() * m_cadrage.facteur;
    if (!qFuzzyCompare(dessine.ratio(), ratio))
        dessine.redimensionne(disposition::tailleCase, ratio);
    const int m = modeAffiche();
    const ui::EcritsCase ecrits = m_jeu ? m_jeu->ecrits() : ui::tousLesEcrits;
    for (int z = forme::premierElement; z <= forme::dernierElement; ++z) {
        ui::dessineCase(dessine, z, m, ecrits);
        QPixmap image = QPixmap::fromImage(dessine.copie());
        image.setDevicePixelRatio(devicePixelRatioF());
        cases[std::size_t(z)]->setImage(image);
    }
}

QPixmap Tableau::imageCase(int z, qreal ratio) const
{
    if (z < forme::premierElement || z > forme::dernierElement)
        return {};
    // The boxes on screen, unless a question has left some texts out.
    if (qFuzzyCompare(ratio, dessine.ratio()) && !m_jeu->enCours()) {
        QPixmap image = cases[std::size_t(z)]->image();
        image.setDevicePixelRatio(ratio);
        return image;
    }
    // Drawn again at the asked ratio.
    ui::Surface copie(disposition::tailleCase, ratio);
    ui::dessineCase(copie, z, m_session.mode());
    return QPixmap::fromImage(copie.image());
}

void Tableau::legende_Paint()
{
    const ui::Legende contenu = ui::schema(modeAffiche()).legende();
    ui::dessineLegende(legende->surface(), contenu);
    noteConditionsNormales->setText(contenu.titre);
    noteConditionsNormales->setVisible(!contenu.titre.isEmpty());
    legende->update();
}

void Tableau::boutonMode_Click(int mode, bool coche)
{
    if (verrou == 1)
        return;
    m_session.setMode(coche ? mode : int(ui::modeAucun));
}

// The session's mode changed, from a button or from elsewhere: the buttons
// show it, the boxes and the legend are drawn in it.
void Tableau::Op_Click(int mode)
{
    if (ui::temperatureDuMode(mode))
        reglageDeTemperature();
    verrou = 1;
    // A step of the temperature's slider leaves every button as it was:
    // repainting them then would only slow the slider down.
    const bool pasAPas = ui::temperatureDuMode(mode)
        && std::all_of(boutonsModes.begin(), boutonsModes.end(),
            [mode](const BoutonMode &b) { return b.bouton->isChecked() == (b.mode == ui::modeDuBouton(mode)); });
    for (const BoutonMode &b : boutonsModes)
        b.bouton->setChecked(b.mode == ui::modeDuBouton(mode));
    if (!pasAPas) {
        for (const BoutonMode &b : boutonsModes)
            b.bouton->repaint();
    }
    verrou = 0;
    desclass();
    montreLegende();
}

void Tableau::montreLegende()
{
    if (!ui::schema(modeAffiche()).legende().vide()) {
        legende_Paint();
        legende->show();
    } else {
        legende->hide();
    }
}

int Tableau::modeAffiche() const
{
    return m_jeu ? m_jeu->modeAffiche(m_session.mode()) : m_session.mode();
}

// Each box's tool-tip and name for screen readers: the card it opens, or
// while a question stands, only what the question allows to be read.
void Tableau::nommeCases()
{
    const ui::EcritsCase ecrits = m_jeu ? m_jeu->ecrits() : ui::tousLesEcrits;
    for (int z = forme::premierElement; z <= forme::dernierElement; ++z) {
        const Element &element = Elements::table()[z];
        QString bulle = tr("Carte d'identité %1").arg(element.nom);
        if (m_jeu && m_jeu->enCours()) {
            QStringList lu;
            if (ecrits & ui::ecritNumero)
                lu.append(QString::number(z));
            if (ecrits & ui::ecritSymbole)
                lu.append(element.symbole);
            if (ecrits & ui::ecritNom)
                lu.append(element.nom);
            bulle = tr("Case %1").arg(lu.join(u' '));
        }
        cases[std::size_t(z)]->setToolTip(bulle);
        cases[std::size_t(z)]->setAccessibleName(bulle);
    }
}

// A question came or went: the boxes, the key box and the legend show what it allows.
void Tableau::jeuChange()
{
    nommeCases();
    desclass();
    montreLegende();
    P_MouseMove(m_caseCle);
}

void Tableau::contextMenuEvent(QContextMenuEvent *event)
{
    // On the table's background only: the boxes and buttons keep their own ways.
    if (!childAt(event->pos()))
        m_actionsImage->montreMenu(event->globalPos());
}

void Tableau::listenom_Click()
{
    Rechnom recherche(m_session, this);
    aide::rattache(&recherche, aide::pages::recherche);
    m_rechnom = &recherche;
    recherche.exec();
}

void Tableau::dechargeRecherche()
{
    if (m_rechnom)
        m_rechnom->close();
}

void Tableau::ouvreMendeleiev()
{
    if (!m_mendel) {
        m_mendel = new Mendel(this);
        m_mendel->setAttribute(Qt::WA_DeleteOnClose);
        aide::rattache(m_mendel, aide::pages::mendeleiev);
        m_mendel->suitZoom(m_session.zoom());
    }
    m_mendel->show();
    m_mendel->raise();
    m_mendel->activateWindow();
}

void Tableau::masseMolaire_Click()
{
    if (!m_calculMasse) {
        m_calculMasse = new CalculMasse(this);
        connect(m_calculMasse, &CalculMasse::carteDemandee, &m_session, &Session::ouvreCarte);
        aide::rattache(m_calculMasse, aide::pages::masseMolaire);
    }
    m_calculMasse->show();
    m_calculMasse->raise();
    m_calculMasse->activateWindow();
}

void Tableau::temperature_Click()
{
    reglageDeTemperature()->bascule();
}

// Made the first time the states at a temperature are asked for, so that a
// start-up that never shows it does not build it.
ReglageTemperature *Tableau::reglageDeTemperature()
{
    if (!reglageTemperature) {
        reglageTemperature = new ReglageTemperature(m_session, this);
        aide::rattache(reglageTemperature, aide::pages::temperature);
        ui::place(reglageTemperature, disposition::reglageTemperature);
        // In the keyboard's order where the window's layout puts it: after the link.
        QWidget *precedent = findChild<Lien *>(u"lienMendeleiev"_s);
        for (QWidget *controle : reglageTemperature->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (controle->focusPolicy() != Qt::NoFocus) {
                setTabOrder(precedent, controle);
                precedent = controle;
            }
        }
    }
    return reglageTemperature;
}

// The help's acting links take the buttons' paths.
void Tableau::creeAide()
{
    m_aide = new aide::AccesAide(this);
    aide::rattache(this, aide::pages::principale);
    m_aide->setFournisseurImage(imagesDesPages([this] {
        return ui::cle::Contenu { numeroCle->text(), masseCle->text(), symboleCle->text(), nomCle->text() };
    }));
    m_aide->suitZoom(m_session.zoom());
    connect(m_aide, &aide::AccesAide::carteDemandee, &m_session, &Session::ouvreCarte);
    connect(m_aide, &aide::AccesAide::modeDemande, &m_session, &Session::setMode);
    connect(m_aide, &aide::AccesAide::grapheDemande, &m_session, &Session::ouvreGraphe);
    connect(m_aide, &aide::AccesAide::mendeleievDemande, &m_session, &Session::ouvreMendeleiev);
}

// The files beside the program where they exist, the program's own pages otherwise.
void Tableau::aide_Click()
{
    if (!aide::ouvre(aide::chemin(QCoreApplication::applicationDirPath(), aide::fichierAide)))
        m_aide->montre(aide::pages::accueilAide);
}

void Tableau::cours_Click()
{
    const auto ouvreCours = [this] {
        if (!aide::ouvre(aide::chemin(QCoreApplication::applicationDirPath(), aide::fichierCours)))
            m_aide->montre(aide::pages::accueilCours);
    };
    m_aide->passeAuCours(ouvreCours);
    ouvreCours();
}

void Tableau::graphes_Click()
{
    ui::echelonneMenu(menugraphe, this);
    menugraphe->popup(QCursor::pos());
}

// The graph chosen is the session's, which the graph reads.
void Tableau::ouvreGraphe()
{
    Graphe graphe(m_session, this);
    aide::rattache(&graphe, aide::pages::graphe);
    graphe.exec();
}

void Tableau::imprimer_Click()
{
    QPrinter imprimante(QPrinter::HighResolution);
    QPrintDialog choix(&imprimante, this);
    choix.setWindowTitle(tr("Imprimer la classification"));
    if (choix.exec() != QDialog::Accepted)
        return;
    ui::imprimeOuSignale(this, choix.windowTitle(), imprimante,
        [this](QPagedPaintDevice &page) { return imprimeTableau(page, pageImprimee()); });
}

PageTableau Tableau::pageImprimee() const
{
    return { m_session.mode(), legende->isVisible() };
}

QRect Tableau::cadre() const
{
    return frameGeometry();
}

bool Tableau::confirmeFermeture()
{
    QMessageBox question(QMessageBox::Question, tr("Fermer"), tr("Quitter la classification ?"),
        QMessageBox::Ok | QMessageBox::Cancel, this);
    question.setDefaultButton(QMessageBox::Ok);
    question.setEscapeButton(QMessageBox::Cancel);
    return question.exec() == QMessageBox::Ok;
}

void Tableau::closeEvent(QCloseEvent *event)
{
    if (!confirmeFermeture()) {
        event->ignore();
        return;
    }
    event->accept();
    // Every other window goes with the program, without a question of its own.
    QCoreApplication::quit();
}

void Tableau::quitter_Click()
{
    close();
}
