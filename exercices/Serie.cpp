/*
 * Plays a series. Each answer method first checks that the series goes on and that the current
 * question takes that shape of answer. It then builds a Verdict and hands it to enregistre, which
 * adds the announcement and appends the summary line. The number of lines is the current rank, so
 * appending is what moves on to the next question.
 */
#include "Serie.h"

#include "Elements.h"
#include "Jugement.h"
#include "Textes.h"

#include <algorithm>

namespace exercices {

namespace {

// The element's own box lights with the verdict of a typed or yes/no answer.
Verdict verdictSurSujet(bool juste, int sujet)
{
    Verdict verdict;
    verdict.juste = juste;
    (juste ? verdict.casesJustes : verdict.casesFausses).insert(sujet);
    return verdict;
}

} // namespace

Serie::Serie(QList<Question> questions)
    : m_questions(std::move(questions))
{ }

std::optional<Verdict> Serie::reponse(int z)
{
    if (terminee() || questionCourante().saisie() != Saisie::uneCase)
        return std::nullopt;
    const int attendu = questionCourante().sujet;
    Verdict verdict;
    // A wrong click lights the clicked box red and outlines the right one.
    verdict.juste = z == attendu;
    if (verdict.juste) {
        verdict.casesJustes.insert(z);
    } else {
        verdict.casesFausses.insert(z);
        verdict.casesManquees.insert(attendu);
    }
    return enregistre(verdict, designation(z));
}

std::optional<Verdict> Serie::reponse(const QString &saisie)
{
    if (terminee() || questionCourante().saisie() != Saisie::texte)
        return std::nullopt;
    const Question &question = questionCourante();
    const Element &element = Elements::table()[question.sujet];
    // For symboleDe only the exact symbol counts. For nomDuNumero, the normalised name or the
    // exact symbol counts.
    const bool juste = question.sorte == symboleDe
        ? symboleJuste(saisie, element.symbole)
        : nomJuste(saisie, element.nom) || symboleJuste(saisie, element.symbole);
    const QString ecrite = saisie.simplified();
    return enregistre(verdictSurSujet(juste, question.sujet), ecrite.isEmpty() ? Textes::tr("(rien)") : ecrite);
}

std::optional<Verdict> Serie::valide(const QSet<int> &cases)
{
    if (terminee() || questionCourante().saisie() != Saisie::plusieursCases)
        return std::nullopt;
    const QSet<int> attendues = questionCourante().casesAttendues();
    Verdict verdict;
    // Expected {3, 11, 19}, chosen {3, 11, 12}: right {3, 11}, wrong {12}, missed {19}, and the
    // answer is wrong.
    verdict.casesJustes = cases & attendues;
    verdict.casesFausses = cases - attendues;
    verdict.casesManquees = attendues - cases;
    verdict.juste = verdict.casesFausses.isEmpty() && verdict.casesManquees.isEmpty();
    return enregistre(verdict, symboles(cases));
}

std::optional<Verdict> Serie::reponseOuiNon(bool oui)
{
    if (terminee() || questionCourante().saisie() != Saisie::ouiNon)
        return std::nullopt;
    const int sujet = questionCourante().sujet;
    return enregistre(
        verdictSurSujet(oui == Elements::table()[sujet].metal, sujet), oui ? Textes::tr("Oui") : Textes::tr("Non"));
}

Verdict Serie::enregistre(Verdict verdict, const QString &reponseEleve)
{
    // Must run before the append, because questionCourante depends on the number of lines;
    // afterwards it would be the next question or past the end. The statement is kept in its table
    // wording.
    const Question &question = questionCourante();
    verdict.annonce
        = verdict.juste ? Textes::tr("Juste !") : Textes::tr("Faux. La réponse : %1.").arg(question.reponseAttendue());
    m_reponses.append({ question.enonce(), reponseEleve, question.reponseAttendue(), verdict.juste });
    return verdict;
}

int Serie::justes() const
{
    return int(std::count_if(m_reponses.begin(), m_reponses.end(), [](const LigneBilan &l) { return l.juste; }));
}

QString Serie::score() const
{
    // Out of nombre(), so unanswered questions count as not right.
    return Textes::tr("Score : %1 / %2").arg(justes()).arg(nombre());
}

QList<LigneBilan> Serie::bilan() const
{
    QList<LigneBilan> lignes = m_reponses;
    for (qsizetype i = lignes.size(); i < m_questions.size(); ++i)
        lignes.append(
            { m_questions.at(i).enonce(), Textes::tr("(pas de réponse)"), m_questions.at(i).reponseAttendue(), false });
    return lignes;
}

} // namespace exercices
