#include "Tableau.h"

#include "ActionsImage.h"
#include "Aide.h"
#include "Carte.h"
#include "CaseElement.h"
#include "Clavier.h"
#include "Couleurs.h"
#include "Desclass.h"
#include "Disposition.h"
#include "Formats.h"
#include "Graphe.h"
#include "Images.h"
#include "Impression.h"
#include "Mendel.h"
#include "Module1.h"
#include "Placement.h"
#include "Polices.h"
#include "Rechnom.h"
#include "VueRetenue.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QRegion>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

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
            setGeometry(boite->geometry().adjusted(-epaisseur, -epaisseur, epaisseur, epaisseur));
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
        QPen trait(couleur, epaisseur);
        trait.setJoinStyle(Qt::MiterJoin);
        peintre.setPen(trait);
        const qreal demi = epaisseur / 2.0;
        peintre.drawRect(QRectF(rect()).adjusted(demi, demi, -demi, -demi));
    }

private:
    static constexpr int epaisseur = 2;
    static inline const QColor couleur { 230, 110, 0 };
    QWidget *m_boite = nullptr;
};

constexpr int largeurEcranMinimale = 850; // wider screens get the centred window

QLabel *etiquette(QWidget *parent, const char *nom, const QString &texte, QRect cadre, QFont police, QColor couleur,
    Qt::Alignment alignement)
{
    auto *label = new QLabel(texte, parent);
    label->setObjectName(QLatin1StringView(nom));
    label->setGeometry(cadre);
    label->setFont(police);
    label->setAlignment(alignement | Qt::AlignTop);
    ui::colore(label, QPalette::WindowText, couleur);
    return label;
}

} // namespace

Tableau::Tableau()
    : dessine(disposition::tailleCase)
{
    setWindowTitle(u"Classification périodique des éléments"_s);
    setWindowIcon(ui::images::icone().icone());
    setFont(ui::police(ui::Face::MSSansSerif, 8));
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(disposition::client);

    // The load: tables first, then the controls that show them.
    Module1::remplittout();
    creeBarre();
    creeCleEtLegende();
    creeCases();
    creeOptions();
    desclass();
    legende_Paint();

    // The table as it prints, for reports: on a landscape A4 page at the
    // screen's resolution.
    m_actionsImage = new ui::ActionsImage(this, [this] {
        const QSize page = QPageSize(QPageSize::A4).sizePixels(ui::pixelsParPouce).transposed();
        const PageTableau contenu = pageImprimee();
        return ui::ImageAExporter { page,
            [page, contenu](QPainter &peintre) { dessinePageTableau(peintre, QSizeF(page), 1.0, 1.0, contenu); },
            u"classification"_s };
    });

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
    for (CaseElement *boite : P) {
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
        const ui::Image &image;
        int caseACocher; // 1..5 for the mode boxes, 0 for a push button
        void (Tableau::*clic)();
    };
    const Bouton boutons[] = {
        { "listenom", u"&Liste"_s, u"recherche à partir du nom"_s, disposition::listenom, ui::images::liste(), 0,
            &Tableau::listenom_Click },
        { "Check1", u"&Etat physique"_s, {}, disposition::check1, ui::images::etatPhysique(), 1, nullptr },
        { "Check2", u"&Métaux"_s, {}, disposition::check2, ui::images::metaux(), 2, nullptr },
        { "Check5", u"&Familles"_s, {}, disposition::check5, ui::images::familles(), 5, nullptr },
        { "Check3", u"&Rayon atomique"_s, {}, disposition::check3, ui::images::rayonAtomique(), 3, nullptr },
        { "Check4", u"Elém. &radioactifs"_s, {}, disposition::check4, ui::images::radioactivite(), 4, nullptr },
        { "Command3", u"&Graphes"_s, u"représentations graphiques"_s, disposition::command3, ui::images::graphes(), 0,
            &Tableau::Command3_Click },
        { "Command2", u"&Imprimer"_s, u"Imprimer la classification"_s, disposition::command2, ui::images::imprimante(),
            0, &Tableau::Command2_Click },
        { "Command4", u"&Voir le cours"_s, u"Aide théorique"_s, disposition::command4, ui::images::cours(), 0,
            &Tableau::Command4_Click },
        { "Command1", u"&Aide"_s, u"Aide"_s, disposition::command1, ui::images::aide(), 0, &Tableau::Command1_Click },
        { "quitter", u"&Fermer"_s, u"sortie de l'application pour retrouver le module principal"_s,
            disposition::quitter, ui::images::fermer(), 0, &Tableau::quitter_Click },
    };
    for (const Bouton &b : boutons) {
        auto *bouton = new QToolButton(this);
        bouton->setObjectName(QLatin1StringView(b.nom));
        bouton->setGeometry(b.cadre);
        bouton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        bouton->setIcon(b.image.icone());
        bouton->setIconSize(b.image.taille());
        bouton->setText(b.texte);
        bouton->setToolTip(b.bulle);
        bouton->setFocusPolicy(Qt::TabFocus);
        ui::colore(bouton, QPalette::Button, ui::grisClair);
        if (b.caseACocher) {
            bouton->setCheckable(true);
            Check[std::size_t(b.caseACocher)] = bouton;
            connect(bouton, &QToolButton::toggled, this, [this, n = b.caseACocher] { Check_Click(n); });
        } else {
            connect(bouton, &QToolButton::clicked, this, b.clic);
        }
    }

    menugraphe = new QMenu(u"menugraphe"_s, this);
    menugraphe->setObjectName(u"menugraphe"_s);
    const QString choix[] = { u"Nombre de nucléons (A)"_s, u"Rayon atomique"_s, u"Température de fusion"_s,
        u"Température d'ébullition"_s };
    for (int i = 0; i < 4; ++i)
        menugraphe->addAction(choix[i], this, [this, i] { ouvreGraphe(i + 1); });
}

void Tableau::creeCleEtLegende()
{
    auto *picture1 = new QFrame(this);
    picture1->setObjectName(u"Picture1"_s);
    picture1->setGeometry(disposition::picture1);
    picture1->setFrameShape(QFrame::Box);
    picture1->setAutoFillBackground(true);
    ui::colore(picture1, QPalette::Window, ui::blanc);
    ui::colore(picture1, QPalette::WindowText, ui::gris);

    Label6 = etiquette(picture1, "Label6", u" 1"_s, disposition::label6, ui::police(ui::Face::MSSansSerif, 9.75, true),
        ui::noir, Qt::AlignLeft);
    Label7 = etiquette(picture1, "Label7", u"1"_s, disposition::label7, ui::police(ui::Face::MSSansSerif, 9.75, true),
        ui::rouge, Qt::AlignRight);
    Label5 = etiquette(picture1, "Label5", u"H"_s, disposition::label5, ui::police(ui::Face::Arial, 20.25, true),
        ui::marine, Qt::AlignHCenter);
    Label2 = etiquette(picture1, "Label2", u"Hydrogène"_s, disposition::label2,
        ui::police(ui::Face::MSSansSerif, 8.25, true), ui::rougeFonce, Qt::AlignHCenter);

    const QFont phrase = ui::police(ui::Face::MSSansSerif, 9.75);
    etiquette(
        this, "Label9", u"Cliquer sur une case du tableau de"_s, disposition::label9, phrase, ui::noir, Qt::AlignRight);
    QFont lien = phrase;
    lien.setUnderline(true);
    Label3 = etiquette(this, "Label3", u"Mendeleïev"_s, disposition::label3, lien, ui::bleu, Qt::AlignHCenter);
    Label3->setCursor(ui::images::curseurElement());
    Label3->installEventFilter(this);
    etiquette(this, "Label10", u"pour obtenir la carte d'identité de l'élément."_s, disposition::label10, phrase,
        ui::noir, Qt::AlignLeft);

    LabelCNTP = etiquette(
        this, "LabelCNTP", u" Dans les C.H.T.P."_s, disposition::labelCNTP, font(), ui::blanc, Qt::AlignLeft);
    LabelCNTP->setAutoFillBackground(true);
    ui::colore(LabelCNTP, QPalette::Window, ui::marine);

    legende = new ui::VueRetenue(disposition::legende.size(), this);
    legende->setObjectName(u"legende"_s);
    legende->move(disposition::legende.topLeft());
    connect(legende, &ui::VueRetenue::aRedessiner, this, &Tableau::legende_Paint);
    radio = new QLabel(legende);
    radio->setObjectName(u"radio"_s);
    radio->setGeometry(disposition::radio);
    radio->setPixmap(ui::images::radioactivite().pixmap(devicePixelRatioF()));
    radio->hide();
}

void Tableau::creeCases()
{
    // One pointer for all the boxes: making it converts its picture to a mask.
    const QCursor main = ui::images::curseurElement();
    for (int z = Module1::premierElement; z <= Module1::dernierElement; ++z) {
        auto *boite = new CaseElement(z, this);
        boite->setObjectName(u"P"_s + QString::number(z));
        boite->move(disposition::positionCase(z));
        boite->setCursor(main);
        const QString bulle = u"Carte d'identité "_s + Module1::nom(z);
        boite->setToolTip(bulle);
        boite->setAccessibleName(bulle);
        connect(boite, &CaseElement::survol, this, [this](int index) { P_MouseMove(index); });
        connect(boite, &CaseElement::clic, this, &Tableau::P_Click);
        connect(boite, &CaseElement::touche, this, &Tableau::toucheCase);
        connect(boite, &CaseElement::focusChange, this, &Tableau::focusCase);
        P[std::size_t(z)] = boite;
    }

    // The keyboard starts on hydrogen, the element the key box shows.
    m_cadreFocus = new CadreFocus(this);
    m_cadreFocus->setObjectName(u"cadreFocus"_s);
    P[std::size_t(m_caseFocus)]->setFocusPolicy(Qt::TabFocus);
    P[std::size_t(m_caseFocus)]->setFocus();
}

void Tableau::creeOptions()
{
    // The mode lives in these hidden options and nowhere else.
    auto *frame1 = new QGroupBox(u"Frame1"_s, this);
    frame1->setObjectName(u"Frame1"_s);
    frame1->setGeometry(472, 152, 153, 121);
    frame1->hide();
    const QString legendes[] = { u"aucun"_s, u"métaux / non métaux"_s, u"état physique"_s, u"éléments radioactifs"_s,
        u"électronégativité"_s, u"rayon atomique"_s };
    auto *groupe = new QButtonGroup(frame1);
    for (int i = 1; i <= 6; ++i) {
        auto *option = new QRadioButton(legendes[i - 1], frame1);
        option->setObjectName(u"Op"_s + QString::number(i));
        option->move(8, 16 * i);
        groupe->addButton(option, i);
        m_op[std::size_t(i)] = option;
    }
    // The state at load: physical state ticked, without going through Op_Click.
    {
        const QSignalBlocker bloque(Check[1]);
        Check[1]->setChecked(true);
    }
    m_op[modeEtatPhysique]->setChecked(true);
    connect(groupe, &QButtonGroup::idToggled, this, [this](int indice, bool coche) {
        if (coche)
            Op_Click(indice);
    });
}

void Tableau::affiche()
{
    const QScreen *ecran = screen();
    if (ecran && ecran->geometry().width() > largeurEcranMinimale) {
        setFixedSize(disposition::client);
        regleEcranLarge();
        show();
    } else {
        showMaximized();
    }
}

void Tableau::regleEcranLarge()
{
    const QScreen *ecran = screen();
    if (!ecran || ecran->geometry().width() <= largeurEcranMinimale)
        return;
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // Left to the event loop, so that the window manager has finished
        // the change it is making before it is undone.
        QTimer::singleShot(0, this, [this] {
            setWindowState(Qt::WindowNoState);
            regleEcranLarge();
        });
        return;
    }
    setFixedSize(disposition::client);
    const QMargins marges = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QPoint coin = ui::cadreCentre(ecran->geometry(), disposition::client, marges).topLeft();
    m_margesCentrees = marges;
    if (pos() != coin)
        move(coin);
}

void Tableau::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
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
    if (!qFuzzyCompare(devicePixelRatioF(), dessine.ratio())) {
        dessineCases();
        radio->setPixmap(ui::images::radioactivite().pixmap(devicePixelRatioF()));
    }

    // A vertical gradient of 801 lines, white at the top, on white. Each line
    // is filled as the rectangle that a one-pixel pen with square ends
    // covers, which gives the same pixels at every pixel ratio: stroking
    // 601 lines pixel by pixel cost more than all the rest of this paint.
    // The white goes only where the gradient does not, which at the
    // window's own size is one column that the gradient covers again.
    constexpr int derniere = 600;
    constexpr int largeurLigne = 800;
    QPainter peintre(this);
    for (const QRect &reste : QRegion(rect()).subtracted(QRect(0, 0, largeurLigne, derniere)))
        peintre.fillRect(reste, ui::blanc);
    ui::Surface fond(peintre, size());
    for (int y = 0; y <= derniere; ++y) {
        const int a = ui::arrondi(255 - double(y) / derniere * 55);
        const int b = ui::arrondi(255 - double(y) / derniere * 75);
        peintre.fillRect(QRectF(-0.5, y - 0.5, largeurLigne + 1, 1), QColor(a, a, b));
    }

    // What each label of the key box shows, written beside it and joined to it.
    fond.setFace(ui::Face::Arial);
    fond.setTaille(8);
    constexpr int ecart = 18; // the connector's length, between the key box and its note
    constexpr int exposant = 4; // pixels the unit's exponent is raised
    const int gauche = disposition::picture1.left();
    const int droite = disposition::picture1.left() + disposition::picture1.width();
    auto milieu
        = [&](QRect label) { return ui::arrondi(disposition::picture1.top() + label.top() + label.height() / 2.0); };
    auto aGauche = [&](QRect label, const QLabel *source, const QString &texte) {
        const int ym = milieu(label);
        const QColor couleur = source->palette().color(QPalette::WindowText);
        fond.setCouleurTexte(couleur);
        fond.setPosition({ gauche - ecart - fond.largeurTexte(texte), ym - fond.hauteurTexte() / 2 });
        fond.ecrit(texte);
        fond.ligne({ qreal(gauche - ecart), qreal(ym) }, { qreal(gauche), qreal(ym) }, couleur);
    };
    // Joins the label on the right and leaves the position where its note starts.
    auto aDroite = [&](QRect label, const QLabel *source) {
        const int ym = milieu(label);
        const QColor couleur = source->palette().color(QPalette::WindowText);
        fond.setCouleurTexte(couleur);
        fond.ligne({ qreal(droite), qreal(ym) }, { qreal(droite + ecart), qreal(ym) }, couleur);
        fond.setPosition({ qreal(droite + ecart), ym - fond.hauteurTexte() / 2 });
    };
    aGauche(disposition::label6, Label6, u"Numéro atomique (Z) "_s);
    aGauche(disposition::label2, Label2, u"Nom "_s);
    aDroite(disposition::label5, Label5);
    fond.ecrit(u" Symbole"_s);
    aDroite(disposition::label7, Label7);
    fond.ecrit(u" Masse molaire (g · mol"_s);
    fond.setY(fond.y() - exposant);
    fond.ecrit(u"-1"_s);
    fond.setY(fond.y() + exposant);
    fond.ecrit(u")"_s);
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
    P[std::size_t(m_caseFocus)]->setFocusPolicy(Qt::NoFocus);
    m_caseFocus = z;
    CaseElement *boite = P[std::size_t(z)];
    boite->setFocusPolicy(Qt::TabFocus);
    boite->setFocus(Qt::OtherFocusReason);
    P_MouseMove(z);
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
    static_cast<CadreFocus *>(m_cadreFocus)->entoure(focalise ? P[std::size_t(z)] : nullptr);
}

void Tableau::P_MouseMove(int index, int, int, float, float)
{
    if (index < Module1::premierElement || index > Module1::dernierElement)
        return;
    Label2->setText(Module1::nom(index));
    Label5->setText(Module1::symbole(index));
    Label6->setText(ui::nombreSigne(index));
    Label7->setText(ui::nombreDecimales(Module1::masse(index), 1, 2, ui::localeNombres()));
}

void Tableau::P_Click(int index)
{
    if (index < Module1::premierElement || index > Module1::dernierElement)
        return;
    Module1::numero = qint16(index);
    Carte carte(*this, this);
    carte.exec();
}

int Tableau::mode() const
{
    for (int i = 1; i <= 6; ++i) {
        if (m_op[std::size_t(i)]->isChecked())
            return i;
    }
    return modeAucun;
}

bool Tableau::Op(int indice) const
{
    return indice >= 1 && indice <= 6 && m_op[std::size_t(indice)]->isChecked();
}

void Tableau::desclass()
{
    LabelCNTP->hide();
    dessineCases();
}

void Tableau::dessineCases()
{
    if (!qFuzzyCompare(dessine.ratio(), devicePixelRatioF()))
        dessine.redimensionne(disposition::tailleCase, devicePixelRatioF());
    dessine.setRemplissagePlein(false);
    const int m = mode();
    for (int z = Module1::premierElement; z <= Module1::dernierElement; ++z) {
        dessineCase(dessine, z, m);
        P[std::size_t(z)]->setImage(QPixmap::fromImage(dessine.copie()));
    }
}

QPixmap Tableau::imageCase(int z, qreal ratio) const
{
    if (z < Module1::premierElement || z > Module1::dernierElement)
        return {};
    if (qFuzzyCompare(ratio, dessine.ratio()))
        return P[std::size_t(z)]->image();
    // Drawn again at the asked ratio, from the canvas's present state.
    ui::Surface copie(disposition::tailleCase, ratio);
    copie.reprendEtat(dessine);
    dessineCase(copie, z, mode());
    return QPixmap::fromImage(copie.image());
}

void Tableau::legende_Paint()
{
    LabelCNTP->hide();
    radio->hide();
    const int m = mode();
    dessineLegende(legende->surface(), m);
    if (m == modeEtatPhysique)
        LabelCNTP->show();
    if (m == modeRadioactifs)
        radio->show();
    legende->update();
}

void Tableau::Check_Click(int numeroCase)
{
    if (verrou == 1)
        return;
    verrou = 1;
    static constexpr int optionDeCase[]
        = { 0, modeEtatPhysique, modeMetaux, modeRayonAtomique, modeRadioactifs, modeFamilles };
    if (Check[std::size_t(numeroCase)]->isChecked()) {
        for (int autre = 1; autre <= 5; ++autre) {
            if (autre != numeroCase)
                Check[std::size_t(autre)]->setChecked(false);
        }
        for (int n = 1; n <= 5; ++n)
            Check[std::size_t(n)]->repaint();
        m_op[std::size_t(optionDeCase[numeroCase])]->setChecked(true);
    } else {
        for (int n = 1; n <= 5; ++n)
            Check[std::size_t(n)]->repaint();
        m_op[modeAucun]->setChecked(true);
    }
    verrou = 0;
}

void Tableau::Op_Click(int indice)
{
    desclass();
    if (indice != modeAucun) {
        legende_Paint();
        legende->show();
    } else {
        legende->hide();
    }
}

bool Tableau::eventFilter(QObject *objet, QEvent *event)
{
    if (objet == Label3 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Label3_Click();
        return true;
    }
    return QWidget::eventFilter(objet, event);
}

void Tableau::contextMenuEvent(QContextMenuEvent *event)
{
    // On the table's background only: the boxes and buttons keep their own ways.
    if (!childAt(event->pos()))
        m_actionsImage->montreMenu(event->globalPos());
}

void Tableau::listenom_Click()
{
    Rechnom recherche(this);
    m_rechnom = &recherche;
    connect(&recherche, &Rechnom::elementChoisi, this, [this](int z) {
        P_MouseMove(z);
        P_Click(z);
    });
    recherche.exec();
}

void Tableau::dechargeRecherche()
{
    if (m_rechnom)
        m_rechnom->close();
}

void Tableau::Label3_Click()
{
    if (!m_mendel) {
        m_mendel = new Mendel(this);
        m_mendel->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_mendel->show();
    m_mendel->raise();
    m_mendel->activateWindow();
}

void Tableau::Command1_Click()
{
    aide::ouvre(aide::chemin(QCoreApplication::applicationDirPath(), aide::fichierAide));
}

void Tableau::Command4_Click()
{
    aide::activeF1Cours();
    aide::ouvre(aide::chemin(QCoreApplication::applicationDirPath(), aide::fichierCours));
}

void Tableau::Command3_Click()
{
    menugraphe->popup(QCursor::pos());
}

void Tableau::ouvreGraphe(int choix)
{
    Module1::choixgraphe = qint16(choix);
    Graphe graphe(this);
    graphe.exec();
}

void Tableau::Command2_Click()
{
    QPrinter imprimante(QPrinter::HighResolution);
    QPrintDialog choix(&imprimante, this);
    choix.setWindowTitle(u"Imprimer la classification"_s);
    if (choix.exec() != QDialog::Accepted)
        return;
    imprimeTableau(imprimante, pageImprimee());
}

PageTableau Tableau::pageImprimee() const
{
    return { mode(), legende->isVisible(), dessine };
}

QRect Tableau::cadre() const
{
    return frameGeometry();
}

bool Tableau::confirmeFermeture()
{
    QMessageBox question(QMessageBox::Question, u"Fermer"_s, u"Quitter la classification ?"_s,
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
