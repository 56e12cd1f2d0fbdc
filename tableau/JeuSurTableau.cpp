/*
 * Runs exercises over the main window's table. The Exercices button and Ctrl+E open the settings
 * dialog, and commence builds a series and shows a question band in place of the widgets that sit
 * there. Clicks, typed answers and the yes/no buttons go to the series to be judged. Each verdict
 * is painted on the overlay, written where the sentence was and announced to assistive technology,
 * then the next question is asked at once. termine restores the hidden widgets and opens a summary
 * whose restart runs the next variant. ecrits and modeAffiche tell the table what a question needs
 * hidden.
 */
#include "JeuSurTableau.h"

#include "AccesAide.h"
#include "CalqueJeu.h"
#include "Couleurs.h"
#include "DialogueBilan.h"
#include "DialogueExercices.h"
#include "Disposition.h"
#include "Echelonne.h"
#include "Generateur.h"
#include "Images.h"
#include "Pages.h"
#include "Polices.h"
#include "Schemas.h"
#include "Zoom.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;
using exercices::Saisie;

namespace {

// How long a verdict stays lit: longer when the right box is to be seen.
constexpr int dureeJuste = 1500; // ms
// A wrong answer stays lit twice as long as a right one, so the right boxes can be found.
constexpr int dureeFaux = 3000; // ms

// Made hidden; placed from the layout table by creeBande once its font is
// set, so that the zoom scales it.
template<typename T> T *cree(QWidget &fenetre, const char *nom, QRect cadre)
{
    // Parented to the window, so it is destroyed with it; the frame is kept as a property because
    // placing it must wait until the font is set.
    auto *widget = new T(&fenetre);
    widget->setObjectName(QLatin1StringView(nom));
    widget->setProperty("jeu.cadre", cadre);
    widget->hide();
    return widget;
}

} // namespace

JeuSurTableau::JeuSurTableau(QWidget &fenetre)
    : QObject(&fenetre)
    , m_fenetre(fenetre)
{
    creeBouton();
    m_calque = new CalqueJeu(&fenetre);
    m_extinction = new QTimer(this);
    m_extinction->setSingleShot(true);
    // When the single-shot timer expires, the overlay's tint is cleared; each verdict restarts it,
    // so only the latest verdict's duration counts.
    connect(m_extinction, &QTimer::timeout, m_calque, &CalqueJeu::effaceVerdict);

    auto *ouvre = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), &fenetre);
    connect(ouvre, &QShortcut::activated, this, &JeuSurTableau::ouvreDialogue);
    // Escape ends a series only while one runs: commence enables it and termine disables it.
    m_echap = new QShortcut(QKeySequence(Qt::Key_Escape), &fenetre);
    m_echap->setEnabled(false);
    connect(m_echap, &QShortcut::activated, this, &JeuSurTableau::termine);
}

void JeuSurTableau::creeBouton()
{
    m_bouton = new QToolButton(&m_fenetre);
    m_bouton->setObjectName(u"boutonExercices"_s);
    m_bouton->setText(tr("E&xercices"));
    m_bouton->setToolTip(tr("Exercices sur le tableau, fiches d'exercices (Ctrl+E)"));
    m_bouton->setFocusPolicy(Qt::TabFocus);
    ui::colore(m_bouton, QPalette::Button, ui::grisClair);
    connect(m_bouton, &QToolButton::clicked, this, &JeuSurTableau::ouvreDialogue);
    ui::place(m_bouton, disposition::boutonExercices);
}

// The question's band is made for the first question: a start-up that asks
// none does not build it (its answer field alone loads a font of its own).
void JeuSurTableau::creeBande()
{
    m_question = cree<QLabel>(m_fenetre, "questionJeu", disposition::questionJeu);
    m_question->setFont(ui::police(ui::Face::Arial, 13, true));
    m_question->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    ui::colore(m_question, QPalette::WindowText, ui::marine);
    m_score = cree<QLabel>(m_fenetre, "scoreJeu", disposition::scoreJeu);
    m_score->setFont(ui::police(ui::Face::Arial, 10, true));
    m_score->setAlignment(Qt::AlignCenter);
    m_verdict = cree<QLabel>(m_fenetre, "verdictJeu", disposition::phrase);
    m_verdict->setFont(ui::police(ui::Face::MSSansSerif, 9.75, true));

    m_saisie = cree<QLineEdit>(m_fenetre, "saisieJeu", disposition::saisieJeu);
    m_saisie->setAccessibleName(tr("Ta réponse"));
    m_saisie->setPlaceholderText(tr("Ta réponse"));
    connect(m_saisie, &QLineEdit::returnPressed, this, &JeuSurTableau::valide);
    m_valider = cree<QPushButton>(m_fenetre, "validerJeu", disposition::validerJeu);
    m_valider->setText(tr("Valider"));
    m_valider->setToolTip(tr("Valider (Ctrl+Entrée)"));
    connect(m_valider, &QPushButton::clicked, this, &JeuSurTableau::valide);
    m_oui = cree<QPushButton>(m_fenetre, "ouiJeu", disposition::ouiJeu);
    m_oui->setText(tr("&Oui"));
    // These lambdas use m_serie directly; poseQuestion shows the yes/no buttons only for a yes/no
    // question of a running series, and termine hides them.
    connect(m_oui, &QPushButton::clicked, this, [this] { juge(m_serie->reponseOuiNon(true)); });
    m_non = cree<QPushButton>(m_fenetre, "nonJeu", disposition::nonJeu);
    m_non->setText(tr("&Non"));
    connect(m_non, &QPushButton::clicked, this, [this] { juge(m_serie->reponseOuiNon(false)); });
    m_terminer = cree<QPushButton>(m_fenetre, "terminerJeu", disposition::terminerJeu);
    m_terminer->setText(tr("&Terminer"));
    connect(m_terminer, &QPushButton::clicked, this, &JeuSurTableau::termine);

    // Placed only now, after each font has been set, so that the zoom scales fonts and frames
    // together.
    for (QWidget *widget : { static_cast<QWidget *>(m_question), static_cast<QWidget *>(m_score),
             static_cast<QWidget *>(m_verdict), static_cast<QWidget *>(m_saisie), static_cast<QWidget *>(m_valider),
             static_cast<QWidget *>(m_oui), static_cast<QWidget *>(m_non), static_cast<QWidget *>(m_terminer) })
        ui::place(widget, widget->property("jeu.cadre").toRect());
    // With a window context, the shortcut fires from any widget of the window, and it goes through
    // the button's click so the same valide path runs.
    auto *valideClavier = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), m_valider);
    valideClavier->setContext(Qt::WindowShortcut);
    connect(valideClavier, &QShortcut::activated, m_valider, &QPushButton::click);
}

void JeuSurTableau::ouvreDialogue()
{
    exercices::DialogueExercices dialogue(&m_fenetre);
    aide::rattache(&dialogue, aide::pages::exercices);
    std::optional<exercices::Reglage> choisi;
    connect(&dialogue, &exercices::DialogueExercices::commence, this,
        [&choisi](const exercices::Reglage &reglage) { choisi = reglage; });
    // exec blocks until the dialog closes; choisi is only filled by the commence signal, so
    // cancelling starts nothing.
    dialogue.exec();
    // Once the dialog has gone, so that the keyboard goes to the question.
    if (choisi)
        commence(*choisi);
}

void JeuSurTableau::commence(const exercices::Reglage &reglage)
{
    // The band is built the first time a series starts, and reused after that.
    if (!m_question)
        creeBande();
    m_reglage = reglage;
    // emplace replaces any running series, so starting again from the dialog drops the old one
    // without a summary.
    m_serie.emplace(exercices::genere(reglage));
    m_selection.clear();
    m_calque->setSelection({});
    m_calque->effaceVerdict();
    m_verdict->clear();
    // Skipped when a series already shows its band, because the widgets it covers were already
    // hidden and recorded in m_masques.
    if (m_question->isHidden())
        masqueBande(true);
    m_echap->setEnabled(true);
    poseQuestion();
}

void JeuSurTableau::masqueBande(bool masque)
{
    const QList<QWidget *> miens
        = { m_question, m_score, m_verdict, m_saisie, m_valider, m_oui, m_non, m_terminer, m_calque };
    if (masque) {
        const qreal facteur = ui::Zoom::facteurDe(&m_fenetre);
        for (QObject *objet : m_fenetre.children()) {
            auto *widget = qobject_cast<QWidget *>(objet);
            // Child geometries are in zoomed pixels, so they are tested against the zoomed band
            // and sentence rectangles. Top-level windows, hidden widgets and the exercise's own
            // widgets are left alone.
            if (widget && !widget->isWindow() && !widget->isHidden() && !miens.contains(widget)
                && (widget->geometry().intersects(ui::zoome(disposition::bande, facteur))
                    || widget->geometry().intersects(ui::zoome(disposition::phrase, facteur)))) {
                widget->hide();
                // Held as a QPointer, so a widget deleted meanwhile is skipped when the others are
                // shown again.
                m_masques.append(widget);
            }
        }
    } else {
        for (const QPointer<QWidget> &widget : std::as_const(m_masques)) {
            if (widget)
                widget->show();
        }
        m_masques.clear();
    }
    // The answer field, Valider, Oui and Non are not shown here; poseQuestion picks among them for
    // each question.
    for (QWidget *widget : std::initializer_list<QWidget *> { m_question, m_score, m_verdict, m_terminer, m_calque })
        widget->setVisible(masque);
    if (masque)
        m_calque->raise();
}

void JeuSurTableau::poseQuestion()
{
    m_score->setText(m_serie->score());
    dit(m_score, m_serie->score(), QAccessible::NameChanged);
    // The score is updated before this test, so the last answer's score is shown before the series
    // closes.
    if (m_serie->terminee()) {
        termine();
        return;
    }
    const exercices::Question &question = m_serie->questionCourante();
    // The rank is shown counting from 1: rang 0 gives "1. " followed by the statement.
    const QString texte = tr("%1. %2").arg(m_serie->rang() + 1).arg(question.enonce());
    m_question->setText(texte);
    m_question->setToolTip(texte);
    dit(m_question, texte, QAccessible::NameChanged);
    const Saisie saisie = question.saisie();
    m_saisie->setVisible(saisie == Saisie::texte);
    m_saisie->clear();
    m_valider->setVisible(saisie == Saisie::texte || saisie == Saisie::plusieursCases);
    m_oui->setVisible(saisie == Saisie::ouiNon);
    m_non->setVisible(saisie == Saisie::ouiNon);
    m_selection.clear();
    m_calque->setSelection({});
    // Signals that what ecrits and modeAffiche return may have changed for the new question.
    emit affichageChange();
    if (saisie == Saisie::texte)
        m_saisie->setFocus(Qt::OtherFocusReason);
    else if (saisie == Saisie::ouiNon)
        m_oui->setFocus(Qt::OtherFocusReason);
    else
        emit focusTableau();
}

void JeuSurTableau::juge(const std::optional<exercices::Verdict> &verdict)
{
    // No verdict means there is nothing to judge, and the same question stays.
    if (!verdict)
        return;
    m_calque->montreVerdict(*verdict);
    m_extinction->start(verdict->juste ? dureeJuste : dureeFaux);
    m_verdict->setText(verdict->annonce);
    ui::colore(m_verdict, QPalette::WindowText, verdict->juste ? CalqueJeu::vert : CalqueJeu::rougeVerdict);
    dit(m_verdict, verdict->annonce, QAccessible::Alert);
    // The next question follows at once; the tint stays until the timer fires, and the text stays
    // until the next verdict or hint.
    poseQuestion();
}

void JeuSurTableau::valide()
{
    if (!m_serie || m_serie->terminee())
        return;
    const bool tapee = m_serie->questionCourante().saisie() == Saisie::texte;
    // A typed question is judged on the field's text; any other is judged on the boxes selected so
    // far.
    const std::optional<exercices::Verdict> verdict
        = tapee ? m_serie->reponse(m_saisie->text()) : m_serie->valide(m_selection);
    if (verdict) {
        juge(verdict);
        return;
    }
    // Nothing to judge yet: the question stays, with what to do.
    const QString conseil = tapee ? tr("Écris d'abord ta réponse dans la case, puis appuie sur Entrée.")
                                  : tr("Clique d'abord sur les cases qui répondent, puis sur « Valider ».");
    m_verdict->setText(conseil);
    ui::colore(m_verdict, QPalette::WindowText, ui::marine);
    dit(m_verdict, conseil, QAccessible::Alert);
    if (tapee)
        m_saisie->setFocus(Qt::OtherFocusReason);
}

bool JeuSurTableau::prendClic(int z)
{
    if (!m_serie || m_serie->terminee())
        return false;
    switch (m_serie->questionCourante().saisie()) {
    case Saisie::uneCase:
        juge(m_serie->reponse(z));
        break;
    case Saisie::plusieursCases:
        // remove returns false when z was not selected, so a first click selects a box and a
        // second one releases it.
        if (!m_selection.remove(z))
            m_selection.insert(z);
        m_calque->setSelection(m_selection);
        dit(m_verdict, m_selection.contains(z) ? tr("Case %1 choisie").arg(z) : tr("Case %1 laissée").arg(z),
            QAccessible::Alert);
        break;
    case Saisie::texte:
    case Saisie::ouiNon:
        // The answer is typed or given by the buttons: the box says nothing.
        break;
    }
    // true tells the caller the click belongs to the exercise, even when the question ignores
    // boxes; false only when no series runs.
    return true;
}

void JeuSurTableau::termine()
{
    if (!m_serie)
        return;
    m_echap->setEnabled(false);
    m_extinction->stop();
    m_calque->setSelection({});
    m_calque->effaceVerdict();
    for (QWidget *widget : std::initializer_list<QWidget *> { m_saisie, m_valider, m_oui, m_non })
        widget->hide();
    masqueBande(false);
    // Copied before the reset, because the summary dialog outlives the series.
    const exercices::Serie serie = *m_serie;
    m_serie.reset();
    emit affichageChange();

    auto *bilan = new exercices::DialogueBilan(serie, &m_fenetre);
    // The dialog frees itself on close; open() returns at once, so the window stays live while the
    // summary shows.
    bilan->setAttribute(Qt::WA_DeleteOnClose);
    aide::rattache(bilan, aide::pages::exercices);
    connect(bilan, &exercices::DialogueBilan::recommence, this, [this] {
        exercices::Reglage suivant = m_reglage;
        // A restart moves to the next variant, wrapping round; for example, if nombreVariantes
        // were 3, variant 2 would lead back to 0.
        suivant.variante = (m_reglage.variante + 1) % exercices::nombreVariantes;
        commence(suivant);
    });
    bilan->open();
    dit(bilan, serie.score(), QAccessible::Alert);
}

ui::EcritsCase JeuSurTableau::ecrits() const
{
    // Starts from every writing, and each clue that the current question hides clears its own bit.
    ui::EcritsCase ecrits = ui::tousLesEcrits;
    if (!m_serie || m_serie->terminee())
        return ecrits;
    const exercices::Indices caches = m_serie->questionCourante().indicesCaches();
    if (caches & exercices::indiceNumero)
        ecrits &= ~ui::EcritsCase(ui::ecritNumero);
    if (caches & exercices::indiceSymbole)
        ecrits &= ~ui::EcritsCase(ui::ecritSymbole);
    if (caches & exercices::indiceNom)
        ecrits &= ~ui::EcritsCase(ui::ecritNom);
    return ecrits;
}

int JeuSurTableau::modeAffiche(int mode) const
{
    if (!m_serie || m_serie->terminee())
        return mode;
    const exercices::Indices caches = m_serie->questionCourante().indicesCaches();
    // Colouring by family or by metal would give the answer away when that clue is hidden, so such
    // a mode falls back to no colouring.
    if ((mode == ui::modeFamilles && (caches & exercices::indiceFamille))
        || (mode == ui::modeMetaux && (caches & exercices::indiceMetal)))
        return ui::modeAucun;
    return mode;
}

void JeuSurTableau::dit(QWidget *source, const QString &texte, QAccessible::Event evenement)
{
    // The name is set to the text first, so the event carries it to screen readers.
    source->setAccessibleName(texte);
    QAccessibleEvent annonce(source, evenement);
    QAccessible::updateAccessibility(&annonce);
}
