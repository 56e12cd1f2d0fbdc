#pragma once

#include <QFileDialog>

namespace ui {

// The dialog that asks where to save a file. Qt's own dialog reads double
// quotes in a typed name as separating several names ("a" "b") and would
// save under one of them; a saved file has one name, kept exactly as typed.
class DialogueEnregistrement : public QFileDialog
{
    Q_OBJECT

public:
    DialogueEnregistrement(QWidget *parent, const QString &titre, const QString &propose, const QStringList &filtres);

    // The file chosen, once the dialog is accepted.
    QString fichierChoisi() const;
    // Whether the dialog has itself asked before replacing the file at `chemin`.
    bool aDemandeRemplacement(const QString &chemin) const;

protected:
    void accept() override;

private:
    QString m_nomTelQuel; // a typed name that Qt's dialog would have split
};

} // namespace ui
