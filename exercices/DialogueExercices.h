#pragma once

#include "Reglage.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QSpinBox;

namespace exercices {

// The small dialog that starts an exercise or prints a worksheet: the kinds
// of question, the range, the number of questions and the sheet number. A
// sheet number typed in it stands for all the settings and brings them back.
class DialogueExercices : public QDialog
{
    Q_OBJECT

public:
    explicit DialogueExercices(QWidget *parent = nullptr);

    // The settings the dialog shows (the typed sheet number's, if any), or
    // nothing, with the reason shown in the dialog.
    std::optional<Reglage> reglageChoisi();
    // Prints the worksheet of these settings, into a PDF file whole or not at
    // all, telling the user why when it fails.
    void imprimeSur(QPrinter &imprimante, const Reglage &reglage);

signals:
    // "Commencer": a series of these settings is to be played on the table.
    void commence(const exercices::Reglage &reglage);

private:
    bool serieAcceptee(const Reglage &reglage);
    void commencer();
    void ficheExercices();
    void afficheReglage(const Reglage &reglage);
    void reglageModifie();
    void signale(const QString &message);

    QList<QCheckBox *> m_sortes; // in the order of toutesLesSortes
    QComboBox *m_etendue;
    QSpinBox *m_nombre;
    QCheckBox *m_numerosDansCases;
    QLineEdit *m_numeroFiche;
    QLabel *m_message;
    // While a sheet number sets the controls, their changes keep the number.
    bool m_afficheNumero = false;
    // The settings whose short series the pupil has been told about.
    std::optional<Reglage> m_serieCourteDite;
};

} // namespace exercices
