/*
 * Tests the quiz engine. genere turns a Reglage (kinds, range, count, variant) into a list of
 * Question, and Serie plays such a list one question at a time, returning a Verdict for each
 * answer. nomJuste and symboleJuste judge typed text. The tests generate series for every kind and
 * every range, replay each question's right answer through the series, and check that subjects
 * stay in range without repeats. They also check that sentences take the right French article,
 * that typed names tolerate accents, case, blanks and an article while symbols do not, that the
 * score and summary follow the answers, and that sheet numbers turn into settings and back.
 */
#include "Article.h"
#include "Elements.h"
#include "Generateur.h"
#include "Jugement.h"
#include "Question.h"
#include "Reglage.h"
#include "Serie.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace exercices;

// Registered so that Sorte and Etendue can serve as data columns and as QFETCH targets.
Q_DECLARE_METATYPE(exercices::Sorte)
Q_DECLARE_METATYPE(exercices::Etendue)

namespace {

// Builds a Reglage in field order. The count defaults to twenty questions and the variant to 0.
Reglage reglage(Sortes sortes, Etendue etendue, int nombre = 20, int variante = 0)
{
    return { sortes, etendue, nombre, variante };
}

// The right answer played as a pupil would give it, through the series.
std::optional<Verdict> joueLaBonneReponse(Serie &serie)
{
    // Each input kind goes to its own Serie method: one box, a set of boxes, typed text, or
    // yes/no. Typed answers give the symbol for symboleDe questions and the name for the others.
    // Yes/no answers give the element's metal flag.
    const Question &question = serie.questionCourante();
    switch (question.saisie()) {
    case Saisie::uneCase:
        return serie.reponse(question.sujet);
    case Saisie::plusieursCases:
        return serie.valide(question.casesAttendues());
    case Saisie::texte:
        return serie.reponse(question.sorte == symboleDe ? Elements::table()[question.sujet].symbole
                                                         : Elements::table()[question.sujet].nom);
    case Saisie::ouiNon:
        return serie.reponseOuiNon(Elements::table()[question.sujet].metal);
    }
    // Reached only if saisie() returns a value outside the four cases; the nullopt then fails the
    // caller's check on the verdict.
    return std::nullopt;
}

// The atomic number that a structure such as "K² L⁸ M¹" adds up to.
int electrons(const QString &structure)
{
    // Each superscript digit sits at the index equal to its value, so indexOf turns the glyph into
    // its digit.
    static const QString exposants = u"⁰¹²³⁴⁵⁶⁷⁸⁹"_s;
    int total = 0;
    // Each layer is a letter followed by superscript digits, and mid(1) skips the letter. Digits
    // build up in base ten, so "M¹⁸" gives 18. For example, "K² L⁸ M¹" gives 2 + 8 + 1 = 11.
    for (const QString &couche : structure.split(u' ')) {
        int nombre = 0;
        for (QChar c : couche.mid(1))
            nombre = 10 * nombre + int(exposants.indexOf(c));
        total += nombre;
    }
    return total;
}

} // namespace

class TestExercices : public QObject
{
    Q_OBJECT

private slots:

    // One row for each pair of kind and range, named by the kind's label and by the range's last
    // atomic number.
    void everySeriesKeepsToItsRangeWithoutRepeatAndItsAnswersAreRight_data()
    {
        QTest::addColumn<Sorte>("sorte");
        QTest::addColumn<Etendue>("etendue");
        for (Sorte sorte : toutesLesSortes) {
            for (Etendue etendue : toutesLesEtendues)
                QTest::addRow("%s, %d", qPrintable(libelle(sorte)), dernierElement(etendue)) << sorte << etendue;
        }
    }

    void everySeriesKeepsToItsRangeWithoutRepeatAndItsAnswersAreRight()
    {
        QFETCH(Sorte, sorte);
        QFETCH(Etendue, etendue);
        const int dernier = dernierElement(etendue);
        // Several variants per row, including large ones, so the rules are checked on different
        // draws rather than on one.
        for (int variante : { 0, 1, 517, 999 }) {
            const QList<Question> questions = genere(reglage(sorte, etendue, 20, variante));
            // Only the four families can run short.
            QCOMPARE(questions.size(), sorte == famille ? 4 : 20);
            QSet<int> sujets;
            Serie serie(questions);
            for (const Question &question : questions) {
                QCOMPARE(question.sorte, sorte);
                // enonce() serves as the failure message, so a repeated subject is reported by the
                // question that repeats it.
                QVERIFY2(!sujets.contains(question.sujet), qPrintable(question.enonce()));
                sujets.insert(question.sujet);
                for (int z : question.casesAttendues())
                    QVERIFY(z >= 1 && z <= dernier);
                QVERIFY(!question.casesAttendues().isEmpty());
                QVERIFY(!question.reponseAttendue().isEmpty());
                // The structure is cut out of the sentence: section(' ', 5, -2) keeps the sixth
                // word through the one before last, dropping the leading words and the final "?".
                // For example, "Quel élément a la structure K² L⁸ M¹ ?" gives "K² L⁸ M¹", which
                // adds up to 11.
                if (sorte == structureElectronique)
                    QCOMPARE(electrons(question.enonce().section(u' ', 5, -2)), question.sujet);
                // For families the subject is the family's enum value, not an element, so each
                // expected box must belong to that family.
                if (sorte == famille) {
                    for (int z : question.casesAttendues())
                        QCOMPARE(int(Elements::table()[z].famille), question.sujet);
                }
                // Playing the right answer also moves the series on, which keeps the loop and the
                // series on the same question; the series must therefore be finished after the
                // loop.
                const auto verdict = joueLaBonneReponse(serie);
                QVERIFY(verdict && verdict->juste);
                QVERIFY(verdict->casesFausses.isEmpty() && verdict->casesManquees.isEmpty());
            }
            // Family subjects are enum values rather than atomic numbers, so only the other kinds
            // check their subjects against the range.
            if (sorte != famille) {
                for (int z : sujets)
                    QVERIFY2(z >= 1 && z <= dernier, qPrintable(QString::number(z)));
            }
            QVERIFY(serie.terminee());
            // The same argument fills both %1, so a full series of 20 reads "Score : 20 / 20".
            QCOMPARE(serie.score(), u"Score : %1 / %1"_s.arg(questions.size()));
        }
    }

    void aMixedSeriesNeverAsksAboutAnElementTwice()
    {
        // Every kind is combined into one flag set for a mixed series.
        Sortes toutes;
        for (Sorte sorte : toutesLesSortes)
            toutes |= sorte;
        // 20 questions on 20 elements: each element exactly once, besides the families.
        const QList<Question> questions = genere(reglage(toutes & ~Sortes(famille), Etendue::vingtPremiers, 20, 3));
        QSet<int> sujets;
        for (const Question &question : questions)
            sujets.insert(question.sujet);
        QCOMPARE(sujets.size(), 20);
        QSet<Sorte> sortes;
        // A second series over the whole table, with the family kind included this time.
        for (const Question &question : genere(reglage(toutes, Etendue::tous, 20, 42)))
            sortes.insert(question.sorte);
        // Four or more distinct kinds show that the draw mixes kinds rather than holding to one.
        QVERIFY2(sortes.size() >= 4, "a mixed series draws several kinds");
    }

    // The rows cover elision before a vowel, an accented vowel and a mute h, "le" and "du" before
    // a consonant and an aspirated h (hafnium), and y counted as a vowel (yttrium).
    void questionsCarryTheRightArticle_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("leNom");
        QTest::addColumn<QString>("duNom");
        QTest::newRow("oxygène") << 8 << u"l'oxygène"_s << u"de l'oxygène"_s;
        QTest::newRow("hélium, h muet") << 2 << u"l'hélium"_s << u"de l'hélium"_s;
        QTest::newRow("hydrogène, h muet") << 1 << u"l'hydrogène"_s << u"de l'hydrogène"_s;
        QTest::newRow("hafnium, h aspiré") << 72 << u"le hafnium"_s << u"du hafnium"_s;
        QTest::newRow("fer") << 26 << u"le fer"_s << u"du fer"_s;
        QTest::newRow("étain, voyelle accentuée") << 50 << u"l'étain"_s << u"de l'étain"_s;
        QTest::newRow("yttrium") << 39 << u"l'yttrium"_s << u"de l'yttrium"_s;
        QTest::newRow("or") << 79 << u"l'or"_s << u"de l'or"_s;
    }

    // Each row checks three sentence forms: "Où est" with le or l', "le symbole" with du or de l',
    // and the metal question, which starts with the article capitalised.
    void questionsCarryTheRightArticle()
    {
        QFETCH(int, z);
        QFETCH(QString, leNom);
        QFETCH(QString, duNom);
        QCOMPARE(Question({ ouEstNom, z }).enonce(), u"Où est %1 ?"_s.arg(leNom));
        QCOMPARE(Question({ symboleDe, z }).enonce(), u"Quel est le symbole %1 ?"_s.arg(duNom));
        // At the start of the sentence, with its capital.
        QCOMPARE(
            Question({ metal, z }).enonce(), u"%1%2 est-il un métal ?"_s.arg(leNom.left(1).toUpper(), leNom.mid(1)));
    }

    // No element name takes the feminine article: every group must start with "le " or "l'".
    void everyNameTakesAMasculineOrElidedArticle()
    {
        for (int z = forme::premierElement; z <= forme::dernierElement; ++z) {
            const QString groupe = article::avecArticle(Elements::table()[z].nom);
            QVERIFY2(groupe.startsWith(u"le "_s) || groupe.startsWith(u"l'"_s), qPrintable(groupe));
            QVERIFY(!groupe.startsWith(u"la "_s));
        }
    }

    // For families, the third value bounds the range of boxes: with 36 the halogens are 9, 17 and
    // 35, with 20 only 9 and 17. The fiche support appends an instruction to write the given
    // number in the box.
    void otherQuestionsAndTheWrittenStructure()
    {
        QCOMPARE(Question({ ouEstSymbole, 11 }).enonce(), u"Où est Na ?"_s);
        QCOMPARE(Question({ nomDuNumero, 11 }).enonce(), u"Quel élément a pour numéro atomique 11 ?"_s);
        QCOMPARE(Question({ structureElectronique, 11 }).enonce(), u"Quel élément a la structure K² L⁸ M¹ ?"_s);
        QCOMPARE(Question({ famille, 3, 36 }).enonce(), u"Clique sur tous les halogènes"_s);
        QCOMPARE(Question({ famille, 3, 36 }).casesAttendues(), QSet<int>({ 9, 17, 35 }));
        QCOMPARE(Question({ famille, 3, 20 }).casesAttendues(), QSet<int>({ 9, 17 }));
        QCOMPARE(structureEcrite(36), u"K² L⁸ M¹⁸ N⁸"_s);
        QCOMPARE(structureEcrite(46), u"K² L⁸ M¹⁸ N¹⁸"_s);
        QCOMPARE(Question({ ouEstNom, 11 }).enonce(Support::fiche, 3), u"Où est le sodium ? Écris 3 dans sa case."_s);
    }

    // Names are matched ignoring accents, case, surrounding blanks and a leading article; a
    // misspelling, empty text, blanks alone or an article alone fail. Symbols accept only blanks
    // around them, and their case must match exactly.
    void typedAnswersAreJudgedFairly_data()
    {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<bool>("nomJuste");
        QTest::addColumn<bool>("symboleJuste");
        // Against sélénium, Se.
        QTest::newRow("exact") << u"sélénium"_s << true << false;
        QTest::newRow("sans accents") << u"selenium"_s << true << false;
        QTest::newRow("majuscules") << u"SÉLÉNIUM"_s << true << false;
        QTest::newRow("blancs en trop") << u"   sélénium  "_s << true << false;
        QTest::newRow("avec l'article") << u"le Selenium"_s << true << false;
        QTest::newRow("faute") << u"selenum"_s << false << false;
        QTest::newRow("vide") << QString() << false << false;
        QTest::newRow("blancs seuls") << u"   "_s << false << false;
        QTest::newRow("article seul") << u"le"_s << false << false;
        QTest::newRow("symbole exact") << u"Se"_s << false << true;
        QTest::newRow("symbole et blancs") << u" Se "_s << false << true;
        QTest::newRow("symbole en capitales") << u"SE"_s << false << false;
        QTest::newRow("symbole en minuscules") << u"se"_s << false << false;
    }

    void typedAnswersAreJudgedFairly()
    {
        QFETCH(QString, saisie);
        QFETCH(bool, nomJuste);
        QFETCH(bool, symboleJuste);
        // Both judges see every input, so each row also shows that the name judge rejects the
        // symbol and the symbol judge rejects the name.
        QCOMPARE(exercices::nomJuste(saisie, u"sélénium"_s), nomJuste);
        QCOMPARE(exercices::symboleJuste(saisie, u"Se"_s), symboleJuste);
    }

    void scoreAndSummaryFollowTheAnswers()
    {
        // Five questions of different kinds, answered in turn to exercise a wrong box, an empty
        // answer, a partly right set, a right answer and an unanswered last question.
        Serie serie({ { ouEstNom, 11 }, { symboleDe, 8 }, { famille, 3, 20 }, { metal, 26 }, { nomDuNumero, 2 } });
        QCOMPARE(serie.score(), u"Score : 0 / 5"_s);

        // A click on the wrong box: red there, the right one outlined.
        QVERIFY(!serie.reponse(u"Na"_s)); // a typed answer where a box is asked: ignored
        // Box 12 is wrong for sodium: the verdict marks 12 as wrong and 11 as missed, and the
        // announcement gives the name, the symbol and the box number.
        auto verdict = serie.reponse(12);
        QVERIFY(verdict && !verdict->juste);
        QCOMPARE(verdict->casesFausses, QSet<int>({ 12 }));
        QCOMPARE(verdict->casesManquees, QSet<int>({ 11 }));
        QCOMPARE(verdict->annonce, u"Faux. La réponse : sodium (Na), case n° 11."_s);

        // Empty is wrong, not a crash.
        verdict = serie.reponse(QString());
        QVERIFY(verdict && !verdict->juste);

        // One halogen right, one missed, one box too many.
        verdict = serie.valide({ 9, 10 });
        QVERIFY(verdict && !verdict->juste);
        // The verdict splits the clicked boxes into right and wrong ones, and lists the expected
        // boxes that were not clicked.
        QCOMPARE(verdict->casesJustes, QSet<int>({ 9 }));
        QCOMPARE(verdict->casesFausses, QSet<int>({ 10 }));
        QCOMPARE(verdict->casesManquees, QSet<int>({ 17 }));

        // Iron is a metal, so true is right and the score goes up to 1.
        verdict = serie.reponseOuiNon(true);
        QVERIFY(verdict && verdict->juste);
        QCOMPARE(verdict->annonce, u"Juste !"_s);
        QCOMPARE(serie.score(), u"Score : 1 / 5"_s);

        // The series ended here, the last question unanswered.
        const QList<LigneBilan> bilan = serie.bilan();
        QCOMPARE(bilan.size(), 5);
        // Each line holds the sentence, the pupil's answer, the right answer and the verdict. The
        // empty typed answer shows as "(rien)", the question not yet answered as "(pas de
        // réponse)", and boxes as their symbols, so boxes 9 and 10 read "F, Ne".
        const QStringList attendu[] = {
            { u"Où est le sodium ?"_s, u"magnésium (Mg)"_s, u"sodium (Na), case n° 11"_s, u"faux"_s },
            { u"Quel est le symbole de l'oxygène ?"_s, u"(rien)"_s, u"O"_s, u"faux"_s },
            { u"Clique sur tous les halogènes"_s, u"F, Ne"_s, u"F, Cl"_s, u"faux"_s },
            { u"Le fer est-il un métal ?"_s, u"Oui"_s, u"Oui"_s, u"juste"_s },
            { u"Quel élément a pour numéro atomique 2 ?"_s, u"(pas de réponse)"_s, u"hélium (He)"_s, u"faux"_s },
        };
        for (int i = 0; i < 5; ++i) {
            const QStringList ligne { bilan[i].question, bilan[i].reponseEleve, bilan[i].reponseJuste,
                bilan[i].juste ? u"juste"_s : u"faux"_s };
            QCOMPARE(ligne, attendu[i]);
        }

        // The name or the symbol answers «numéro atomique 2», however typed.
        QVERIFY(serie.reponse(u" HELIUM "_s)->juste);
        // After the fifth answer the series is over: a further answer returns nullopt and the
        // score stays at 2 out of 5.
        QVERIFY(serie.terminee());
        QVERIFY(!serie.reponse(2));
        QCOMPARE(serie.score(), u"Score : 2 / 5"_s);
    }

    void aSheetNumberGivesBackTheSameSheet()
    {
        // A sheet number encodes the whole Reglage: decoding it gives back the same settings and
        // the same questions, and lisNumeroFiche trims the blanks around it. A variant one higher
        // must give different questions.
        const Reglage choisi = reglage(ouEstNom | famille | metal, Etendue::trenteSixPremiers, 13, 271);
        const auto numero = numeroFiche(choisi);
        QVERIFY(numero);
        QCOMPARE(reglageDeFiche(*numero), choisi);
        QCOMPARE(genere(*reglageDeFiche(*numero)), genere(choisi));
        QCOMPARE(lisNumeroFiche(u" %1 "_s.arg(*numero)), choisi);
        QVERIFY(genere(choisi) != genere(reglage(ouEstNom | famille | metal, Etendue::trenteSixPremiers, 13, 272)));

        // Every number of the range stands for valid settings, and back.
        for (qint64 n = 1000; n < 4192000; n += 997) {
            const auto lu = reglageDeFiche(n);
            QVERIFY(lu);
            QCOMPARE(numeroFiche(*lu), n);
        }
        // Text that is not a number, a negative number, 999 and 4192000 (just outside the sampled
        // range), a decimal and empty text are all rejected.
        for (const QString &mauvais : { u"abc"_s, u"12a"_s, u"-4271"_s, u"999"_s, u"4192000"_s, u"4,2"_s, u""_s })
            QVERIFY2(!lisNumeroFiche(mauvais), qPrintable(mauvais));
    }

    // The draw is fixed by the standard's engine alone: a sheet printed
    // once is printed again identical, on another computer or a year later.
    void aSheetPrintedOnceStaysTheSame()
    {
        // Ten questions over the whole table with variant 0 must draw exactly these subjects in
        // this order; any change to the draw shows up here.
        const QList<Question> questions = genere(reglage(ouEstSymbole, Etendue::tous, 10, 0));
        QList<int> sujets;
        for (const Question &question : questions)
            sujets.append(question.sujet);
        QCOMPARE(sujets, QList<int>({ 22, 26, 89, 41, 11, 76, 97, 90, 74, 30 }));
    }
};

// QTEST_GUILESS_MAIN creates only a core application, since the engine is tested without widgets.
QTEST_GUILESS_MAIN(TestExercices)
#include "tst_exercices.moc"
