#include "Tableau.h"

#include "ActionsImage.h"
#include "CaseCle.h"
#include "CaseElement.h"
#include "Clavier.h"
#include "Couleurs.h"
#include "Degrade.h"
#include "Disposition.h"
#include "Echelonne.h"
#include "Elements.h"
#include "Formats.h"
#include "Image.h"
#include "ImageCase.h"
#include "Images.h"
#include "Impression.h"
#include "JeuSurTableau.h"
#include "Legende.h"
#include "Lien.h"
#include "Mnemonique.h"
#include "PageAide.h"
#include "Placement.h"
#include "Polices.h"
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
    m_jeu = new JeuSurTableau(*this, m_session);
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
    redessineLegende();
    aide::rattache(this, aide::pages::principale);

    connect(&m_session, &Session::vueChange, this, &Tableau::suitModeChoisi);
    connect(&m_session, &Session::vueAfficheeChange, this, &Tableau::montreVue);

    // The table as it prints, for reports: on a landscape A4 page at the
    // screen's resolution.
    m_actionsImage = new ui::ActionsImage(this, [this] {
        const QSize page = QPageSize(QPageSize::A4).sizePixels(ui::pixelsParPouce).transposed();
        const ui::Vue vue = m_session.vueAffichee();
        return ui::ImageAExporter { page,
            [page, vue](QPainter &peintre) { dessinePageTableau(peintre, QSizeF(page), 1.0, 1.0, vue); },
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
        std::optional<ui::Mode> mode; // the mode a mode button sets, none for a push button
        std::function<void()> clic;
        bool outil = false; // also in the right-click menu
    };
    const Bouton boutons[] = {
        { "listenom", tr("&Liste"), tr("recherche à partir du nom"), disposition::listenom, &ui::images::liste(), {},
            [this] { m_session.ouvreRecherche(); } },
        { "boutonEtatPhysique", tr("&État physique"), {}, disposition::boutonEtatPhysique, &ui::images::etatPhysique(),
            ui::Mode::etatPhysique, nullptr },
        { "boutonMetaux", tr("&Métaux"), {}, disposition::boutonMetaux, &ui::images::metaux(), ui::Mode::metaux,
            nullptr },
        { "boutonFamilles", tr("Famille&s"), {}, disposition::boutonFamilles, &ui::images::familles(),
            ui::Mode::familles, nullptr },
        { "boutonRayonAtomique", tr("&Rayon atomique"), {}, disposition::boutonRayonAtomique,
            &ui::images::rayonAtomique(), ui::Mode::rayonAtomique, nullptr },
        { "boutonRadioactifs", tr("Élém. ra&dioactifs"), {}, disposition::boutonRadioactifs,
            &ui::images::radioactivite(), ui::Mode::radioactifs, nullptr },
        { "boutonGraphes", tr("&Graphes"), tr("représentations graphiques"), disposition::boutonGraphes,
            &ui::images::graphes(), {}, [this] { montreMenuGraphes(); } },
        { "boutonImprimer", tr("&Imprimer"), tr("Imprimer la classification"), disposition::boutonImprimer,
            &ui::images::imprimante(), {}, [this] { imprime(); } },
        { "boutonCours", tr("&Voir le cours"), tr("Aide théorique"), disposition::boutonCours, &ui::images::cours(), {},
            [this] { m_session.ouvreCours(); } },
        { "boutonAide", tr("&Aide"), tr("Aide"), disposition::boutonAide, &ui::images::aide(), {},
            [this] { m_session.ouvreAide(); } },
        { "quitter", tr("&Fermer"), tr("sortie de l'application pour retrouver le module principal"),
            disposition::quitter, &ui::images::fermer(), {}, [this] { close(); } },
        { "boutonMasseMolaire", tr("Masse m&olaire"), tr("Calcul de la masse molaire d'une formule"),
            disposition::masseMolaire, nullptr, {}, [this] { m_session.ouvreCalculMasse(); }, true },
        { "boutonTemperature", tr("&Température"), tr("État physique des éléments à une température choisie"),
            disposition::temperature, nullptr, {}, [this] { reglageDeTemperature()->bascule(); }, true },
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
            bouton->setChecked(b.mode == m_session.vue().mode);
            boutonsModes.push_back({ bouton, *b.mode });
            connect(
                bouton, &QToolButton::toggled, this, [this, mode = *b.mode](bool coche) { basculeMode(mode, coche); });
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
    connect(legende, &ui::VueRetenue::aRedessiner, this, &Tableau::redessineLegende);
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
        connect(boite, &CaseElement::survol, this, &Tableau::montreDansLaCle);
        connect(boite, &CaseElement::clic, this, &Tableau::choisitCase);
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
        choisitCase(z);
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
    montreDansLaCle(z);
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
        montreDansLaCle(z);
    }
    static_cast<CadreFocus *>(m_cadreFocus)->entoure(focalise ? cases[std::size_t(z)] : nullptr);
}

void Tableau::montreDansLaCle(int z)
{
    if (!forme::connu(z))
        return;
    const Element &element = Elements::table()[z];
    m_caseCle = z;
    // What the question asks for is not read out.
    const ui::EcritsCase ecrits = m_session.vueAffichee().ecrits;
    nomCle->setText(ecrits & ui::ecritNom ? element.nom : QString());
    symboleCle->setText(ecrits & ui::ecritSymbole ? element.symbole : QString());
    numeroCle->setText(ecrits & ui::ecritNumero ? ui::nombreSigne(z) : QString());
    masseCle->setText(ui::masseMolaire(element.masse));
}

void Tableau::choisitCase(int z)
{
    if (!forme::connu(z))
        return;
    // While an exercise runs, a box answers it instead of opening its card.
    if (!m_jeu->prendClic(z))
        m_session.ouvreCarte(z);
    // Back from the card, the keyboard goes on from the box clicked,
    // wherever the focus was before.
    focaliseCase(z);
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
    const ui::Vue vue = m_session.vueAffichee();
    for (int z = forme::premierElement; z <= forme::dernierElement; ++z) {
        ui::dessineCase(dessine, z, vue);
        QPixmap image = QPixmap::fromImage(dessine.copie());
        image.setDevicePixelRatio(devicePixelRatioF());
        cases[std::size_t(z)]->setImage(image);
    }
}

QPixmap Tableau::imageCase(int z, qreal ratio) const
{
    if (z < forme::premierElement || z > forme::dernierElement)
        return {};
    // The boxes on screen, as they show now.
    if (qFuzzyCompare(ratio, dessine.ratio())) {
        QPixmap image = cases[std::size_t(z)]->image();
        image.setDevicePixelRatio(ratio);
        return image;
    }
    // Drawn again at the asked ratio.
    ui::Surface copie(disposition::tailleCase, ratio);
    ui::dessineCase(copie, z, m_session.vueAffichee());
    return QPixmap::fromImage(copie.image());
}

ui::cle::Contenu Tableau::contenuCle() const
{
    return { numeroCle->text(), masseCle->text(), symboleCle->text(), nomCle->text() };
}

void Tableau::redessineLegende()
{
    const ui::Legende contenu = ui::schema(m_session.vueAffichee())->legende();
    ui::dessineLegende(legende->surface(), contenu);
    noteConditionsNormales->setText(contenu.titre);
    noteConditionsNormales->setVisible(!contenu.titre.isEmpty());
    legende->update();
}

void Tableau::basculeMode(ui::Mode mode, bool coche)
{
    if (m_boutonsSuivent)
        return;
    m_session.setMode(coche ? mode : ui::Mode::aucun);
}

// The session's view changed, from a button or from elsewhere: the buttons
// show its mode.
void Tableau::suitModeChoisi(const ui::Vue &vue)
{
    if (vue.temperature)
        reglageDeTemperature();
    m_boutonsSuivent = true;
    // A step of the temperature's slider leaves every button as it was:
    // repainting them then would only slow the slider down.
    const bool pasAPas = vue.temperature
        && std::all_of(boutonsModes.begin(), boutonsModes.end(),
            [&vue](const BoutonMode &b) { return b.bouton->isChecked() == (b.mode == vue.mode); });
    for (const BoutonMode &b : boutonsModes)
        b.bouton->setChecked(b.mode == vue.mode);
    if (!pasAPas) {
        for (const BoutonMode &b : boutonsModes)
            b.bouton->repaint();
    }
    m_boutonsSuivent = false;
}

// What the table shows changed: the boxes and the legend are drawn as it shows now.
void Tableau::montreVue()
{
    desclass();
    montreLegende();
}

void Tableau::montreLegende()
{
    if (!ui::schema(m_session.vueAffichee())->legende().vide()) {
        redessineLegende();
        legende->show();
    } else {
        legende->hide();
    }
}

// Each box's tool-tip and name for screen readers: the card it opens, or
// while a question stands, only what the question allows to be read.
void Tableau::nommeCases()
{
    const ui::EcritsCase ecrits = m_session.vueAffichee().ecrits;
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

// A question came or went: the boxes' names and the key box say what it allows.
void Tableau::jeuChange()
{
    nommeCases();
    montreDansLaCle(m_caseCle);
}

void Tableau::contextMenuEvent(QContextMenuEvent *event)
{
    // On the table's background only: the boxes and buttons keep their own ways.
    if (!childAt(event->pos()))
        m_actionsImage->montreMenu(event->globalPos());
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

void Tableau::montreMenuGraphes()
{
    ui::echelonneMenu(menugraphe, this);
    menugraphe->popup(QCursor::pos());
}

void Tableau::imprime()
{
    QPrinter imprimante(QPrinter::HighResolution);
    QPrintDialog choix(&imprimante, this);
    choix.setWindowTitle(tr("Imprimer la classification"));
    if (choix.exec() != QDialog::Accepted)
        return;
    ui::imprimeOuSignale(this, choix.windowTitle(), imprimante,
        [this](QPagedPaintDevice &page) { return imprimeTableau(page, m_session.vueAffichee()); });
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
