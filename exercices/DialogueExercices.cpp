/*
 * Holds the exercise settings in controls and turns them into a Reglage, either from a typed sheet
 * number or from the controls themselves. Both buttons go through reglageChoisi. It reports bad
 * input in the message label and writes the chosen settings back into the controls through
 * afficheReglage. m_afficheNumero shields the number from reglageModifie while afficheReglage sets
 * the controls, so only the user's own changes clear the sheet number.
 */
#include "DialogueExercices.h"

#include "FicheExercices.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace exercices {

DialogueExercices::DialogueExercices(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Exercices"));
    auto *colonne = new QVBoxLayout(this);

    auto *groupeSortes = new QGroupBox(tr("Sortes de questions"), this);
    auto *listeSortes = new QVBoxLayout(groupeSortes);
    // The boxes are kept in toutesLesSortes order. reglageChoisi and afficheReglage rely on this
    // to match box i with kind i.
    for (Sorte sorte : toutesLesSortes) {
        auto *case_ = new QCheckBox(libelle(sorte), groupeSortes);
        case_->setObjectName(QStringLiteral("sorte%1").arg(int(sorte)));
        case_->setChecked(true);
        listeSortes->addWidget(case_);
        connect(case_, &QCheckBox::toggled, this, &DialogueExercices::reglageModifie);
        m_sortes.append(case_);
    }
    colonne->addWidget(groupeSortes);

    auto *formulaire = new QFormLayout;
    m_etendue = new QComboBox(this);
    m_etendue->setObjectName(QStringLiteral("etendue"));
    // Items are added in toutesLesEtendues order, while afficheReglage selects them by
    // int(etendue). The two agree only if that list follows the enum's values.
    for (Etendue etendue : toutesLesEtendues)
        m_etendue->addItem(libelle(etendue));
    formulaire->addRow(tr("É&léments :"), m_etendue);
    m_nombre = new QSpinBox(this);
    m_nombre->setObjectName(QStringLiteral("nombre"));
    m_nombre->setRange(nombreMinimum, nombreMaximum);
    m_nombre->setValue(nombreParDefaut);
    formulaire->addRow(tr("Nom&bre de questions :"), m_nombre);
    m_numeroFiche = new QLineEdit(this);
    m_numeroFiche->setObjectName(QStringLiteral("numeroFiche"));
    m_numeroFiche->setPlaceholderText(tr("nouvelle fiche"));
    formulaire->addRow(tr("Numéro &de fiche :"), m_numeroFiche);
    colonne->addLayout(formulaire);
    m_numerosDansCases = new QCheckBox(tr("Numéros atomiques dans les ca&ses de la fiche"), this);
    m_numerosDansCases->setObjectName(QStringLiteral("numerosDansCases"));
    m_numerosDansCases->setChecked(true);
    colonne->addWidget(m_numerosDansCases);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: #800000"));
    m_message->hide();
    colonne->addWidget(m_message);

    auto *boutons = new QDialogButtonBox(this);
    auto *commencer = boutons->addButton(tr("&Commencer"), QDialogButtonBox::AcceptRole);
    commencer->setObjectName(QStringLiteral("commencer"));
    commencer->setDefault(true);
    auto *fiche = boutons->addButton(tr("Fiche d'e&xercices…"), QDialogButtonBox::ActionRole);
    fiche->setObjectName(QStringLiteral("fiche"));
    boutons->addButton(tr("&Annuler"), QDialogButtonBox::RejectRole);
    colonne->addWidget(boutons);

    connect(m_etendue, &QComboBox::currentIndexChanged, this, &DialogueExercices::reglageModifie);
    connect(m_nombre, &QSpinBox::valueChanged, this, &DialogueExercices::reglageModifie);
    // textEdited fires only when the user types, not on the setText in afficheReglage. So editing
    // the number hides an old complaint, and setting it does not.
    connect(m_numeroFiche, &QLineEdit::textEdited, m_message, &QLabel::hide);
    connect(commencer, &QPushButton::clicked, this, &DialogueExercices::commencer);
    connect(fiche, &QPushButton::clicked, this, &DialogueExercices::ficheExercices);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::optional<Reglage> DialogueExercices::reglageChoisi()
{
    const QString saisie = m_numeroFiche->text().trimmed();
    // A typed sheet number takes precedence: the settings it stands for replace whatever the
    // controls show.
    if (!saisie.isEmpty()) {
        const auto reglage = lisNumeroFiche(saisie);
        if (!reglage) {
            signale(tr("« %1 » n'est pas un numéro de fiche. Tape le nombre imprimé dans le coin "
                       "de la fiche, par exemple 4271, ou efface-le pour une nouvelle fiche.")
                        .arg(saisie));
            return std::nullopt;
        }
        afficheReglage(*reglage);
        return reglage;
    }

    Reglage reglage;
    for (qsizetype i = 0; i < m_sortes.size(); ++i) {
        if (m_sortes.at(i)->isChecked())
            reglage.sortes |= toutesLesSortes[i];
    }
    // With no kind checked the flags stay empty, and the settings are refused.
    if (!reglage.sortes) {
        signale(tr("Choisis au moins une sorte de questions."));
        return std::nullopt;
    }
    reglage.etendue = toutesLesEtendues[m_etendue->currentIndex()];
    reglage.nombre = m_nombre->value();
    // A new sheet: only its number is drawn at random, the questions follow from it.
    reglage.variante = int(QRandomGenerator::global()->bounded(nombreVariantes));
    afficheReglage(reglage);
    return reglage;
}

void DialogueExercices::afficheReglage(const Reglage &reglage)
{
    // Setting the controls below can emit toggled, currentIndexChanged and valueChanged. The flag
    // keeps reglageModifie from clearing the number meanwhile, and it is lowered again before
    // returning.
    m_afficheNumero = true;
    for (qsizetype i = 0; i < m_sortes.size(); ++i)
        m_sortes.at(i)->setChecked(reglage.sortes.testFlag(toutesLesSortes[i]));
    m_etendue->setCurrentIndex(int(reglage.etendue));
    m_nombre->setValue(reglage.nombre);
    // Settings that yield no sheet number show 0.
    m_numeroFiche->setText(QString::number(numeroFiche(reglage).value_or(0)));
    m_message->hide();
    m_afficheNumero = false;
}

// Other settings make another sheet: the number shown no longer stands for them.
void DialogueExercices::reglageModifie()
{
    if (!m_afficheNumero)
        m_numeroFiche->clear();
}

void DialogueExercices::signale(const QString &message)
{
    m_message->setText(message);
    m_message->setAccessibleName(message);
    m_message->show();
    // Told to a screen reader as well as shown.
    QAccessibleEvent annonce(m_message, QAccessible::Alert);
    QAccessible::updateAccessibility(&annonce);
    // Focus goes to the sheet-number field for every message, with its text selected for retyping.
    m_numeroFiche->setFocus();
    m_numeroFiche->selectAll();
}

void DialogueExercices::commencer()
{
    if (const auto reglage = reglageChoisi()) {
        // The settings are emitted before accept() closes the dialog.
        emit commence(*reglage);
        accept();
    }
}

void DialogueExercices::ficheExercices()
{
    // The settings are checked before the print dialog opens, so a bad sheet number is reported
    // without asking for a printer. Cancelling the print dialog prints nothing.
    const auto reglage = reglageChoisi();
    if (!reglage)
        return;
    QPrinter imprimante(QPrinter::HighResolution);
    QPrintDialog choix(&imprimante, this);
    choix.setWindowTitle(tr("Imprimer la fiche d'exercices"));
    if (choix.exec() != QDialog::Accepted)
        return;
    imprimeSur(imprimante, *reglage);
}

void DialogueExercices::imprimeSur(QPrinter &imprimante, const Reglage &reglage)
{
    // The box's state at print time decides whether atomic numbers are drawn in the blank table.
    if (!imprimeFiche(imprimante, { reglage, m_numerosDansCases->isChecked() }))
        QMessageBox::warning(this, tr("Fiche d'exercices"),
            tr("La fiche n'a pas pu être imprimée. Vérifie l'imprimante ou le fichier choisi, puis recommence."));
}

} // namespace exercices
