#include "TableConstituants.h"

#include "Couleurs.h"
#include "Formule.h"
#include "Polices.h"
#include "TexteMasse.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {

constexpr qreal pointsTableau = 10;
constexpr int roleNumero = Qt::UserRole; // the Z of a row, on its first cell
constexpr int colonneNom = 1;
constexpr int premiereColonneNombres = 2;

} // namespace

TableConstituants::TableConstituants(QWidget *parent)
    : QTableWidget(0, int(TexteMasse::entetes().size()), parent)
{
    setAccessibleName(tr("Éléments de la formule"));
    setFont(ui::police(ui::Face::MSSansSerif, pointsTableau));
    ui::colore(this, QPalette::Text, ui::marine);
    setHorizontalHeaderLabels(TexteMasse::entetes());
    verticalHeader()->hide();
    // The columns take the width of their headings once, which is wider than
    // their numbers; the names share what is left. Measuring the cells again
    // at every keystroke would cost more than the rest of the window.
    resizeColumnsToContents();
    horizontalHeader()->setSectionResizeMode(colonneNom, QHeaderView::Stretch);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table instead of walking its cells.
    setTabKeyNavigation(false);
    connect(this, &QTableWidget::cellClicked, this, &TableConstituants::choisit);
}

void TableConstituants::remplit(const Formule &formule, const Elements &elements)
{
    setRowCount(int(formule.constituants.size()));
    for (int ligne = 0; ligne < rowCount(); ++ligne) {
        const Constituant &constituant = formule.constituants.at(ligne);
        const QStringList cellules = TexteMasse::cellules(formule, constituant, elements);
        for (int colonne = 0; colonne < cellules.size(); ++colonne) {
            QTableWidgetItem *cellule = item(ligne, colonne);
            if (!cellule) {
                cellule = new QTableWidgetItem;
                // Numbers are read down their column by their decimal comma.
                if (colonne >= premiereColonneNombres)
                    cellule->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                setItem(ligne, colonne, cellule);
            }
            cellule->setText(cellules.at(colonne));
        }
        item(ligne, 0)->setData(roleNumero, constituant.z);
    }
}

void TableConstituants::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        choisit(currentRow());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TableConstituants::choisit(int ligne)
{
    if (const QTableWidgetItem *cellule = item(ligne, 0))
        Q_EMIT elementChoisi(cellule->data(roleNumero).toInt());
}
