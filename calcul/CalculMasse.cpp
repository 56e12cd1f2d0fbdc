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

CalculMasse::CalculMasse(QWidget *parent, const Elements &elements)
    : QDialog(parent)
    , m_elements(elements)
{
    setWindowTitle(tr("Masse molaire"));
    setFont(ui::police(ui::Face::MSSansSerif, pointsControles));
    setAutoFillBackground(true);
    ui::colore(this, QPalette::Window, ui::blanc);
    resize(tailleInitiale);

    // Created in the tab order.
    auto *etiquette = new QLabel(tr("&Formule\u00a0:"), this);
    champFormule = new QLineEdit(this);
    champFormule->setObjectName(u"champFormule"_s);
    champFormule->setFont(ui::police(ui::Face::Arial, pointsFormule));
    ui::colore(champFormule, QPalette::Text, couleurTexte);
    etiquette->setBuddy(champFormule);
    boutonCopier = new QPushButton(tr("&Copier"), this);
    boutonCopier->setObjectName(u"boutonCopier"_s);
    boutonCopier->setAutoDefault(false);
    ui::colore(boutonCopier, QPalette::Button, ui::grisClair);

    messageErreur = new QLabel(this);
    messageErreur->setObjectName(u"messageErreur"_s);
    messageErreur->setTextFormat(Qt::PlainText); // the message quotes what the pupil typed
    messageErreur->setWordWrap(true);
    // A line kept for it, so that the result does not move as errors come and go.
    messageErreur->setMinimumHeight(messageErreur->fontMetrics().lineSpacing());

    // Its line stays while an error is shown, so that the table does not jump.
    ligneResultat = new LigneResultat(this);
    ligneResultat->setObjectName(u"ligneResultat"_s);
    ligneResultat->setFont(ui::police(ui::Face::Arial, pointsResultat, true));
    ui::colore(ligneResultat, QPalette::WindowText, couleurTexte);

    tableConstituants = new TableConstituants(this);
    tableConstituants->setObjectName(u"tableConstituants"_s);

    auto *ligneFormule = new QHBoxLayout;
    ligneFormule->addWidget(etiquette);
    ligneFormule->addWidget(champFormule, 1);
    ligneFormule->addWidget(boutonCopier);
    auto *colonne = new QVBoxLayout(this);
    colonne->addLayout(ligneFormule);
    colonne->addWidget(messageErreur);
    colonne->addWidget(ligneResultat);
    colonne->addWidget(tableConstituants, 1);

    connect(champFormule, &QLineEdit::textChanged, this, &CalculMasse::champFormule_Change);
    connect(boutonCopier, &QPushButton::clicked, this, &CalculMasse::boutonCopier_Click);
    connect(tableConstituants, &TableConstituants::elementChoisi, this, &CalculMasse::carteDemandee);

    champFormule_Change();
}

void CalculMasse::champFormule_Change()
{
    montre(analyseFormule(champFormule->text(), m_elements));
}

void CalculMasse::montre(const Formule &formule)
{
    if (formule.valide()) {
        marqueErreur(0, 0);
        messageErreur->clear();
        ligneResultat->setTexte(TexteMasse::resultat(formule));
        annonce(ligneResultat, TexteMasse::resultatParle(formule));
        m_copie = TexteMasse::copie(formule, m_elements);
    } else {
        const ErreurFormule &erreur = *formule.erreur;
        // An empty field is where every formula starts: said, but not in red.
        const bool vide = champFormule->text().trimmed().isEmpty();
        marqueErreur(erreur.debut, vide ? 0 : erreur.longueur);
        messageErreur->setText(erreur.message);
        ui::colore(messageErreur, QPalette::WindowText, vide ? couleurVide : couleurErreur);
        ligneResultat->setTexte({});
        annonce(messageErreur, erreur.message);
        m_copie.clear();
    }
    boutonCopier->setEnabled(!m_copie.isEmpty());

    tableConstituants->remplit(formule, m_elements);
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
            { QInputMethodEvent::TextFormat, int(debut - champFormule->cursorPosition()), int(longueur), format });
    }
    QInputMethodEvent evenement(QString(), attributs);
    QCoreApplication::sendEvent(champFormule, &evenement);
}

// A screen reader hears the new result or error: the announcer's name and the
// field's description change, and both say so.
void CalculMasse::annonce(QWidget *annonceur, const QString &texte)
{
    annonceur->setAccessibleName(texte);
    QAccessibleEvent nom(annonceur, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nom);
    champFormule->setAccessibleDescription(texte);
    QAccessibleEvent description(champFormule, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

void CalculMasse::boutonCopier_Click()
{
    QApplication::clipboard()->setText(m_copie);
}
