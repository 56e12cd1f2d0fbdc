#pragma once

#include "Question.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace exercices {

// The verdict of one answer, and what the table lights for it.
struct Verdict {
    bool juste = false;
    QSet<int> casesJustes; // in green
    QSet<int> casesFausses; // in red
    QSet<int> casesManquees; // outlined: the right boxes the pupil missed
    // For the screen reader: «Juste !» or «Faux. La réponse : sodium (Na), case n° 11.»
    QString annonce;
};

// One line of the summary at the end of a series.
struct LigneBilan {
    QString question;
    QString reponseEleve;
    QString reponseJuste;
    bool juste = false;
};

// A series being played: the current question, the answers given so far and
// the score. Each answer judges the current question and moves on to the
// next one; an answer of the wrong shape for the question (a click while a
// name is to be typed) or no answer at all (a blank field, "Valider" with no
// box chosen) is ignored and gives no verdict: nothing is lost.
class Serie
{
public:
    explicit Serie(QList<Question> questions);

    const QList<Question> &questions() const { return m_questions; }
    int nombre() const { return int(m_questions.size()); }
    // The rank of the current question, from 0; equals nombre() at the end.
    int rang() const { return int(m_reponses.size()); }
    bool terminee() const { return rang() >= nombre(); }
    // Only while the series is not over.
    const Question &questionCourante() const { return m_questions.at(rang()); }

    // A click (or Enter) on box z.
    std::optional<Verdict> reponse(int z);
    // A typed answer: the symbol asked for, or for «numéro atomique» the
    // element's name or its symbol.
    std::optional<Verdict> reponse(const QString &saisie);
    // The boxes selected, for "Valider".
    std::optional<Verdict> valide(const QSet<int> &cases);
    std::optional<Verdict> reponseOuiNon(bool oui);

    int justes() const;
    // «Score : 3 / 10», out of the whole series.
    QString score() const;
    // Every question, answered or not (a series ended early).
    QList<LigneBilan> bilan() const;

private:
    Verdict enregistre(Verdict verdict, const QString &reponseEleve);

    QList<Question> m_questions;
    QList<LigneBilan> m_reponses;
};

} // namespace exercices
