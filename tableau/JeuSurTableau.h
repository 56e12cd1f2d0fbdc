#pragma once

#include "Reglage.h"
#include "Serie.h"
#include "Vue.h"

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <optional>

class CalqueJeu;
class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;
class QTimer;
class QToolButton;
class QWidget;
class Session;

// An exercise played on the main window: "E&xercices" in the free band and
// Ctrl+E open the exercise dialog; while a series runs, the question, the
// answer controls and the score stand in the band, a click (or Enter) on a
// box answers instead of opening the card, and the verdicts light the boxes.
// Escape or "Terminer" ends the series with its summary. While a question
// stands, the session's mask hides what would answer it.
class JeuSurTableau : public QObject
{
    Q_OBJECT

public:
    JeuSurTableau(QWidget &fenetre, Session &session);

    bool enCours() const { return m_serie.has_value(); }
    void ouvreDialogue();
    void commence(const exercices::Reglage &reglage);
    void termine();

    // A click (or Enter) on box z: true when the exercise takes it as an answer.
    bool prendClic(int z);

signals:
    // A question came or went: the boxes' names and the key box are to be
    // given again.
    void affichageChange();
    // The question is answered on the table: the keyboard goes back to it.
    void focusTableau();

private:
    void creeBouton();
    void creeBande();
    void poseQuestion();
    void juge(const std::optional<exercices::Verdict> &verdict);
    void valide();
    void masqueBande(bool masque);
    void dit(QWidget *source, const QString &texte, QAccessible::Event evenement);
    // What the standing question hides, or nothing.
    ui::Masque masque() const;

    QWidget &m_fenetre;
    Session &m_session;
    exercices::Reglage m_reglage;
    std::optional<exercices::Serie> m_serie;
    QSet<int> m_selection;
    QToolButton *m_bouton = nullptr;
    QLabel *m_question = nullptr;
    QLabel *m_score = nullptr;
    QLabel *m_verdict = nullptr;
    QLineEdit *m_saisie = nullptr;
    QPushButton *m_valider = nullptr;
    QPushButton *m_oui = nullptr;
    QPushButton *m_non = nullptr;
    QPushButton *m_terminer = nullptr;
    QShortcut *m_echap = nullptr;
    CalqueJeu *m_calque = nullptr;
    QTimer *m_extinction = nullptr;
    // The window's own widgets the band and the verdict line cover while a series runs.
    QList<QPointer<QWidget>> m_masques;
};
