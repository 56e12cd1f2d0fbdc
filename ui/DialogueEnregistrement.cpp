/*
 * Saves through QFileDialog, but accept() first reads the typed name. When that name holds a
 * double quote, accept() joins it to the current folder and keeps it whole. fichierChoisi and
 * aDemandeRemplacement then answer from that name instead of selectedFiles.
 */
#include "DialogueEnregistrement.h"

#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace ui {

DialogueEnregistrement::DialogueEnregistrement(
    QWidget *parent, const QString &titre, const QString &propose, const QStringList &filtres)
    : QFileDialog(parent, titre, propose, filtres.join(u";;"_s))
{
    setAcceptMode(AcceptSave);
    setFileMode(AnyFile);
}

QString DialogueEnregistrement::fichierChoisi() const
{
    return m_nomTelQuel.isEmpty() ? selectedFiles().value(0) : m_nomTelQuel;
}

bool DialogueEnregistrement::aDemandeRemplacement(const QString &chemin) const
{
    return m_nomTelQuel.isEmpty() && chemin == selectedFiles().value(0);
}

void DialogueEnregistrement::accept()
{
    m_nomTelQuel.clear();
    // Only Qt's own dialog has this field; a desktop's dialog keeps names whole.
    const auto *nom = findChild<const QLineEdit *>(u"fileNameEdit"_s);
    if (!nom || !nom->text().contains(u'"')) {
        QFileDialog::accept();
        return;
    }
    m_nomTelQuel = directory().absoluteFilePath(nom->text());
    // QDialog::accept closes the dialog without QFileDialog's own handling. So for this name the
    // dialog has asked nothing, and aDemandeRemplacement answers false.
    QDialog::accept();
}

} // namespace ui
