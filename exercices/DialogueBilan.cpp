/*
 * Builds the end-of-series summary from a Serie: a bold score over a read-only table with one row
 * per LigneBilan, then the restart and close buttons. The dialog only reads the series; playing
 * again is left to whoever handles recommence.
 */
#include "DialogueBilan.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace exercices {

namespace {

const QColor fondJuste { 210, 245, 210 };
const QColor fondFaux { 250, 215, 215 };

} // namespace

DialogueBilan::DialogueBilan(const Serie &serie, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"bilanExercices"_s);
    setWindowTitle(tr("Bilan de l'exercice"));

    auto *score = new QLabel(serie.score(), this);
    score->setObjectName(u"scoreBilan"_s);
    QFont gras = score->font();
    gras.setBold(true);
    // The score is shown at 1.3 times the dialog's font size.
    gras.setPointSizeF(gras.pointSizeF() * 1.3);
    score->setFont(gras);

    const QList<LigneBilan> lignes = serie.bilan();
    auto *tableau = new QTableWidget(int(lignes.size()), 4, this);
    tableau->setObjectName(u"lignesBilan"_s);
    tableau->setHorizontalHeaderLabels({ tr("Question"), tr("Ta réponse"), tr("La bonne réponse"), tr("Verdict") });
    tableau->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableau->setAccessibleName(tr("Questions, réponses et verdicts"));
    for (int i = 0; i < lignes.size(); ++i) {
        const LigneBilan &ligne = lignes.at(i);
        const QString textes[]
            = { ligne.question, ligne.reponseEleve, ligne.reponseJuste, ligne.juste ? tr("Juste") : tr("Faux") };
        for (int colonne = 0; colonne < 4; ++colonne) {
            auto *cellule = new QTableWidgetItem(textes[colonne]);
            // The whole row takes the verdict's colour, green when right and red when wrong, not
            // only the verdict cell.
            cellule->setBackground(ligne.juste ? fondJuste : fondFaux);
            tableau->setItem(i, colonne, cellule);
        }
    }
    tableau->resizeColumnsToContents();
    // Columns are first sized to their text; the verdict column then takes the width that is left.
    tableau->horizontalHeader()->setStretchLastSection(true);

    auto *boutons = new QDialogButtonBox(this);
    auto *recommencer = boutons->addButton(tr("&Recommencer"), QDialogButtonBox::AcceptRole);
    recommencer->setObjectName(u"recommencer"_s);
    auto *fermer = boutons->addButton(tr("&Fermer"), QDialogButtonBox::RejectRole);
    fermer->setObjectName(u"fermer"_s);
    // Close is the default button, so Enter ends the summary rather than starting again.
    fermer->setDefault(true);
    // The dialog is accepted before recommence is emitted, so it is already closed when a new
    // series starts.
    connect(recommencer, &QPushButton::clicked, this, [this] {
        accept();
        emit recommence();
    });
    connect(fermer, &QPushButton::clicked, this, &QDialog::reject);

    auto *colonne = new QVBoxLayout(this);
    colonne->addWidget(score);
    colonne->addWidget(tableau);
    colonne->addWidget(boutons);
    resize(720, 420);
}

} // namespace exercices
