#include "Rechnom.h"

#include "Couleurs.h"
#include "Echelonne.h"
#include "Elements.h"
#include "ListeNoms.h"
#include "Polices.h"
#include "Session.h"
#include "Zoom.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// Where everything stands, in pixels of the client area.
namespace disposition {
constexpr QSize client { 196, 545 };
constexpr QRect liste { 16, 16, 161, 452 };
constexpr QRect afficher { 32, 512, 129, 25 };
constexpr QRect annuler { 32, 480, 129, 25 };
} // namespace disposition

const QColor fond { 232, 213, 191 };
const QColor faceAfficher { 255, 192, 128 };
const QColor faceAnnuler { 255, 224, 192 };
constexpr qreal pointsBoutons = 8; // the buttons keep the dialog's usual face

QPushButton *bouton(QWidget *parent, const char *nom, const QString &texte, QRect cadre, const QColor &face)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(QLatin1StringView(nom));
    ui::place(b, cadre);
    // Neither button is the dialog's default: Enter acts only in the list.
    b->setAutoDefault(false);
    b->setDefault(false);
    ui::colore(b, QPalette::Button, face);
    return b;
}

} // namespace

Rechnom::Rechnom(Session &session, QWidget *principale)
    : QDialog(principale, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_session(session)
{
    setWindowTitle(tr("Recherche à partir du nom"));
    setFixedSize(disposition::client);
    setFont(ui::police(ui::Face::MSSansSerif, pointsBoutons));
    setAutoFillBackground(true);
    ui::colore(this, QPalette::Window, fond);
    ui::suitZoom(this, session.zoom(), disposition::client, [this] {
        if (parentWidget())
            move(parentWidget()->window()->pos());
    });

    // Created in the tab order.
    listeNoms = new ListeNoms(this);
    listeNoms->setObjectName(u"listeNoms"_s);
    listeNoms->setFont(ui::police(ui::Face::MSSansSerif, 10));
    ui::place(listeNoms, disposition::liste);
    ui::colore(listeNoms, QPalette::Base, ui::blanc);
    ui::colore(listeNoms, QPalette::Text, ui::marine);
    auto *boutonAfficher = bouton(this, "boutonAfficher", tr("&Afficher"), disposition::afficher, faceAfficher);
    auto *boutonAnnuler = bouton(this, "boutonAnnuler", tr("A&nnuler"), disposition::annuler, faceAnnuler);

    // A double click and Enter in the list do what "&Afficher" does.
    connect(listeNoms, &ListeNoms::itemDoubleClicked, this, &Rechnom::ouvreCarteChoisie);
    connect(listeNoms, &ListeNoms::toucheEntree, this, &Rechnom::ouvreCarteChoisie);
    connect(boutonAfficher, &QPushButton::clicked, this, &Rechnom::ouvreCarteChoisie);
    connect(boutonAnnuler, &QPushButton::clicked, this, &Rechnom::annule);

    placeEtRemplit(principale);
}

void Rechnom::placeEtRemplit(QWidget *principale)
{
    if (principale)
        move(principale->window()->pos());
    QStringList noms;
    for (int z = forme::premierElement; z <= forme::dernierElement; ++z)
        noms.append(Elements::table()[z].nom);
    listeNoms->addItems(ordreAlphabetique(noms));
}

void Rechnom::ouvreCarteChoisie()
{
    const QList<QListWidgetItem *> choix = listeNoms->selectedItems();
    if (choix.isEmpty())
        return;
    // The list is sorted, so its rows say nothing of Z: the name is looked up.
    const int trouve = Elements::table().parNom(choix.front()->text());
    if (trouve == 0)
        return;
    // Returns once the card has been closed; the card has closed this
    // window when it opened, so the close below only makes sure of it.
    m_session.ouvreCarte(trouve);
    close();
}

void Rechnom::annule()
{
    close();
}
