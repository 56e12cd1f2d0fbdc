/*
 * Sorts the names by French collation and gives the list its keys. Enter becomes toucheEntree, and
 * typed letters select the next name whose accent-free, case-folded text begins with them,
 * wrapping past the end.
 */
#include "ListeNoms.h"

#include <QApplication>
#include <QCollator>
#include <QKeyEvent>

#include <algorithm>

namespace {

// The letters of a text without their accents and case, to compare beginnings.
QString sansAccents(const QString &texte)
{
    QString lettres;
    // Decomposition splits «É» into «E» plus a combining accent, which is dropped: «Étain» becomes
    // «etain».
    for (const QChar c : texte.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            lettres += c;
    }
    return lettres.toCaseFolded();
}

} // namespace

QStringList ordreAlphabetique(QStringList noms)
{
    QCollator ordre { QLocale(QLocale::French, QLocale::France) };
    ordre.setCaseSensitivity(Qt::CaseInsensitive);
    // Stable, so names that the collator finds equal keep their input order.
    std::stable_sort(noms.begin(), noms.end(), ordre);
    return noms;
}

ListeNoms::ListeNoms(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListeNoms::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT toucheEntree();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void ListeNoms::keyboardSearch(const QString &search)
{
    // Letters join the word only when typed within the application's keyboard interval; otherwise
    // a new word starts.
    const bool suite
        = !search.isEmpty() && m_frappe.isValid() && !m_frappe.hasExpired(QApplication::keyboardInputInterval());
    m_frappe.start();
    m_saisie = suite ? m_saisie + search : search;
    if (m_saisie.isEmpty() || count() == 0)
        return;

    // One letter, or the same letter again, steps past the selected name;
    // a longer word may still be the selected name.
    const bool memeLettre = m_saisie.count(m_saisie.front()) == m_saisie.size();
    const QString debut = sansAccents(memeLettre ? m_saisie.left(1) : m_saisie);
    const QList<QListWidgetItem *> choix = selectedItems();
    const int selectionnee = choix.isEmpty() ? -1 : row(choix.front());
    // Typing «ee» searches for «e» from the row after the selection. «ét» starts at the selected
    // row, which may then stay selected. With no selection, both -1 + 1 and max(-1, 0) start at
    // row 0.
    const int depart = memeLettre ? selectionnee + 1 : std::max(selectionnee, 0);
    for (int i = 0; i < count(); ++i) {
        const int ligne = (depart + i) % count();
        if (sansAccents(item(ligne)->text()).startsWith(debut)) {
            setCurrentRow(ligne, QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
}
