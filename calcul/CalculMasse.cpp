#include "CalculMasse.h"

#include "Couleurs.h"
#include "Formule.h"
#include "LigneResultat.h"
#include "Polices.h"
#include "TableConstituants.h"
#include "TexteMasse.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QSize tailleInitiale { 600, 380 };
constexpr qreal pointsControles = 8; // the buttons and labels keep the dialogs' usual face
constexpr qreal pointsFormule = 12; // read from the back of a classroom
constexpr qreal pointsResultat = 14;
const QColor couleurErreur = ui::rouge;
const QColor couleurVide = ui::gris;
const QColor couleurTexte = ui::marine;

} // namespace

CalculMasse::CalculMasse(QWidget *parent, const ElementsFormule &elements)
    : QDialog(parent)
    , m_elements(elements)
{
    setWindowTitle(tr("Masse molaire"));
    setFont(ui::police(ui::Face::MSSansSerif, pointsControles));
    setAutoFillBackground(true);
    ui::colore(this, QPalette::Window, ui::blanc);
    resize(tailleInitiale);

    // Created in the tab order.
    auto *etiquette = new QLabel(tr("&Formule :"), this);
    Texte = new QLineEdit(this);
    Texte->setObjectName(u"Texte"_s);
    Texte->setFont(ui::police(ui::Face::Arial, pointsFormule));
    ui::colore(Texte, QPalette::Text, couleurTexte);
    etiquette->setBuddy(Texte);
    Copier = new QPushButton(tr("&Copier"), this);
    Copier->setObjectName(u"Copier"_s);
    Copier->setAutoDefault(false);
    ui::colore(Copier, QPalette::Button, ui::grisClair);

    Erreur = new QLabel(this);
    Erreur->setObjectName(u"Erreur"_s);
    Erreur->setTextFormat(Qt::PlainText); // the message quotes what the pupil typed
    Erreur->setWordWrap(true);
    // A line kept for it, so that the result does not move as errors come and go.
    Erreur->setMinimumHeight(Erreur->fontMetrics().lineSpacing());

    // Its line stays while an error is shown, so that the table does not jump.
    Resultat = new LigneResultat(this);
    Resultat->setObjectName(u"Resultat"_s);
    Resultat->setFont(ui::police(ui::Face::Arial, pointsResultat, true));
    ui::colore(Resultat, QPalette::WindowText, couleurTexte);

    Tableau = new TableConstituants(this);
    Tableau->setObjectName(u"Tableau"_s);

    auto *ligneFormule = new QHBoxLayout;
    ligneFormule->addWidget(etiquette);
    ligneFormule->addWidget(Texte, 1);
    ligneFormule->addWidget(Copier);
    auto *colonne = new QVBoxLayout(this);
    colonne->addLayout(ligneFormule);
    colonne->addWidget(Erreur);
    colonne->addWidget(Resultat);
    colonne->addWidget(Tableau, 1);

    connect(Texte, &QLineEdit::textChanged, this, &CalculMasse::Texte_Change);
    connect(Copier, &QPushButton::clicked, this, &CalculMasse::Copier_Click);
    connect(Tableau, &TableConstituants::elementChoisi, this, &CalculMasse::carteDemandee);

    Texte_Change();
}

void CalculMasse::Texte_Change()
{
    montre(analyseFormule(Texte->text(), m_elements));
}

void CalculMasse::montre(const Formule &formule)
{
    if (formule.valide()) {
        marqueErreur(0, 0);
        Erreur->clear();
        Resultat->setTexte(TexteMasse::resultat(formule));
        annonce(Resultat, TexteMasse::resultatParle(formule));
        m_copie = TexteMasse::copie(formule, m_elements);
    } else {
        const ErreurFormule &erreur = *formule.erreur;
        // An empty field is where every formula starts: said, but not in red.
        const bool vide = Texte->text().trimmed().isEmpty();
        marqueErreur(erreur.debut, vide ? 0 : erreur.longueur);
        Erreur->setText(erreur.message);
        ui::colore(Erreur, QPalette::WindowText, vide ? couleurVide : couleurErreur);
        Resultat->setTexte({});
        annonce(Erreur, erreur.message);
        m_copie.clear();
    }
    Copier->setEnabled(!m_copie.isEmpty());

    Tableau->remplit(formule, m_elements);
}

// The faulty characters are underlined in the field itself, where the pupil
// is typing; the formats of an input method event are the field's one way
// to draw part of its text differently, and an empty event clears them.
void CalculMasse::marqueErreur(qsizetype debut, qsizetype longueur)
{
    QList<QInputMethodEvent::Attribute> attributs;
    if (longueur > 0) {
        QTextCharFormat format;
        format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        format.setUnderlineColor(couleurErreur);
        format.setForeground(couleurErreur);
        attributs.append(
            { QInputMethodEvent::TextFormat, int(debut - Texte->cursorPosition()), int(longueur), format });
    }
    QInputMethodEvent evenement(QString(), attributs);
    QCoreApplication::sendEvent(Texte, &evenement);
}

// A screen reader hears the new result or error: the announcer's name and the
// field's description change, and both say so.
void CalculMasse::annonce(QWidget *annonceur, const QString &texte)
{
    annonceur->setAccessibleName(texte);
    QAccessibleEvent nom(annonceur, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nom);
    Texte->setAccessibleDescription(texte);
    QAccessibleEvent description(Texte, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

void CalculMasse::Copier_Click()
{
    QApplication::clipboard()->setText(m_copie);
}
