/*
 * Checks the French typography of the help and course pages and of the element descriptions. Each
 * rule pairs a name with a regular expression whose every match is a breach. fautes runs every
 * rule over a text and reports each match with about twenty characters of context on either side.
 * texteDePage turns a page's HTML into the plain text the rules read. The sweep fails on any
 * breach missing from the exception table, and on any exception that no longer fires.
 */
#include "Elements.h"
#include "Pages.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The spaces French typography wants where a line must not break.
const QString insecables = u"\u00a0\u202f"_s;

struct Regle {
    const char *nom;
    QRegularExpression faute; // each match is a breach
};

// The rules, each a pattern that finds its breaches in a page's text (tags
// removed, entities decoded) or in a text of the element records.
const QList<Regle> &regles()
{
    static const QList<Regle> liste = [] {
        // A negative lookbehind over the two non-breaking spaces. The punctuation after it
        // breaches when the character before it is anything else: an ordinary space ("sodium :")
        // or a letter ("Pourquoi?") alike.
        const QString sans = u"(?<![%1])"_s.arg(insecables);
        // The lookahead rejects a unit followed by a letter, digit or ⁻, so after a number
        // "molécules" is not read as "mol", nor "mètres" as "m".
        const QString unites = u"(?:%|°C|g·mol⁻¹|kg|g|mol|nm|pm|km|cm|mm|m|K|hPa|Pa|C)(?![\\p{L}\\d⁻])"_s;
        // % and °C breach even when stuck to their number; other units breach only after an
        // ordinary U+0020 space. Thousands breach when split by an ordinary space, or when run
        // together as five or more digits not after a comma, so "1869" and "0,000137" pass. A
        // straight-quote match runs from one quote to the next, so a quoted word is a single
        // breach.
        return QList<Regle> {
            { "espace insécable avant : ; ? ! »", QRegularExpression(sans + u"[:;?!»]"_s) },
            { "espace insécable après «", QRegularExpression(u"«(?![%1])"_s.arg(insecables)) },
            { "espace insécable entre un nombre et son unité", QRegularExpression(u"\\d(?:[ ]|(?=%|°C))"_s + unites) },
            { "espace insécable entre les milliers", QRegularExpression(u"\\d[ ]\\d{3}(?!\\d)|(?<![\\d,])\\d{5,}"_s) },
            { "signe moins, pas de trait d'union",
                QRegularExpression(u"(?:^|[\\s(=×])-(?=\\d|e\\b)|(?<=[\\dA-Z])\\s-\\s(?=[\\dA-Z])|\\^\\d*-"_s) },
            { "un seul mot pour une notion",
                QRegularExpression(u"\\bgaz rares?\\b|période de demi-vie|\\bpériode \\d"_s) },
            { "guillemets français", QRegularExpression(u"\"[^\"\\n]*\"?|[“”]"_s) },
            { "accent sur les capitales",
                QRegularExpression(
                    u"\\b(?:Etats?|Electrons?|Elements?|Ecrivez|Ecrire|Energie|Equation|Ebullition|Echap|"
                    u"Echelle|Etude|Eleve|Ecole)\\b|(?:^|[.!?]\\s+)A (?:la|le|l'|partir|gauche|"
                    u"droite|chaque|ce|cette|votre)\\b"_s) },
            { "une seule écriture de g·mol⁻¹",
                QRegularExpression(u"\\bg\\s*[/.·]\\s*mol(?!⁻¹)|\\bg\\s+[/.·]?\\s*mol|\\bg·mol(?=⁻¹)(?<=\\s·mol)"_s) },
        };
    }();
    return liste;
}

// The deliberate breaches: where (a page, or "Z = n" for an element's text),
// the rule, and why.
struct Exception {
    const char *ou;
    // Matched as a substring of the breach line, which begins with the rule's name, so the start
    // of the name is enough.
    const char *regle;
    const char *raison;
};

const Exception exceptions[] = {
    { "aide-masse-molaire", "signe moins",
        "the formulas the pupil types (SO4^2-), where the hyphen is the keyboard's minus and the calculator reads it" },
};

// What a page shows, as text: every answer unfolded, the values filled in,
// an exponent's minus marked with ^ so that the rule sees it once the tags
// are gone.
QString texteDePage(const QString &page)
{
    const QString html
        = aide::pages::lit(aide::pages::fichierDe(aide::pages::adresse(aide::pages::dossierRessources, page))).html;
    const QStringList reponses = aide::pages::reponses(html);
    // Every answer found goes into the set, so the text of each answer is checked with the rest.
    QString texte = aide::pages::prepare(html, QSet<QString>(reponses.begin(), reponses.end()));
    // DotMatchesEverythingOption lets the head span lines; the greedy .* removes everything from
    // the first <head> to the last </head>.
    static const QRegularExpression tete(u"<head>.*</head>"_s, QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression exposant(u"<sup>([^<]*)</sup>"_s);
    static const QRegularExpression balise(u"<[^>]*>"_s);
    texte.replace(tete, QString());
    // Superscripts become ^ before the other tags are stripped. "O<sup>2-</sup>" turns into
    // "O^2-", which the minus rule's \^\d*- catches; stripping first would leave "O2-".
    texte.replace(exposant, u"^\\1"_s);
    texte.replace(balise, QString());
    static const QRegularExpression numerique(u"&#(\\d+);"_s);
    for (auto it = numerique.globalMatch(texte); it.hasNext();) {
        const auto m = it.next();
        texte.replace(m.captured(0), QString(QChar(m.captured(1).toInt())));
    }
    // &amp; is decoded last, so "&amp;lt;" yields the text "&lt;" instead of being decoded a
    // second time into "<".
    return texte.replace(u"&nbsp;"_s, u"\u00a0"_s)
        .replace(u"&lt;"_s, u"<"_s)
        .replace(u"&gt;"_s, u">"_s)
        .replace(u"&quot;"_s, u"\""_s)
        .replace(u"&amp;"_s, u"&"_s);
}

// Every breach of every rule in `texte`, as "rule: «excerpt»".
QStringList fautes(const QString &texte)
{
    QStringList trouvees;
    for (const Regle &regle : regles())
        for (auto it = regle.faute.globalMatch(texte); it.hasNext();) {
            const auto m = it.next();
            // The excerpt starts twenty characters before the match, clamped at 0, and mid clamps
            // its end. For a match at 5–6, debut is 0 and 26 characters are taken.
            const qsizetype debut = std::max<qsizetype>(0, m.capturedStart() - 20);
            trouvees.append(
                QString::fromUtf8(regle.nom) + u": "_s + texte.mid(debut, m.capturedEnd() + 20 - debut).simplified());
        }
    return trouvees;
}

} // namespace

class TestTypographie : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each sample must yield exactly one breach, belonging to the rule named by the fragment.
    void eachRuleFindsItsBreach_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("regle");
        QTest::newRow("space before a colon") << u"Le sodium : un métal"_s << u"espace insécable avant"_s;
        QTest::newRow("no space before a question mark") << u"Pourquoi?"_s << u"espace insécable avant"_s;
        QTest::newRow("space inside quotes") << u"le mot « atome\u00a0»"_s << u"espace insécable après «"_s;
        QTest::newRow("space before a unit") << u"il fond à 98 °C"_s << u"nombre et son unité"_s;
        QTest::newRow("percent stuck to its number") << u"environ 21% de l'air"_s << u"nombre et son unité"_s;
        QTest::newRow("space between thousands") << u"5 700 ans"_s << u"milliers"_s;
        QTest::newRow("thousands run together") << u"100000 fois"_s << u"milliers"_s;
        QTest::newRow("hyphen in a charge") << u"l'ion O^2-"_s << u"signe moins"_s;
        QTest::newRow("hyphen before a number") << u"il fond à -7,2\u00a0°C"_s << u"signe moins"_s;
        QTest::newRow("hyphen as a subtraction") << u"N = A - Z"_s << u"signe moins"_s;
        QTest::newRow("rare gases") << u"le néon est un gaz rare"_s << u"un seul mot"_s;
        QTest::newRow("half-life period") << u"sa période de demi-vie"_s << u"un seul mot"_s;
        QTest::newRow("straight quotes") << u"le mot \"atome\""_s << u"guillemets"_s;
        QTest::newRow("unaccented capital") << u"Etat physique"_s << u"capitales"_s;
        QTest::newRow("unaccented A at a sentence start") << u"Fin. A partir de là"_s << u"capitales"_s;
        QTest::newRow("g/mol") << u"23\u00a0g/mol"_s << u"g·mol⁻¹"_s;
        QTest::newRow("g.mol-1") << u"23\u00a0g.mol-1"_s << u"g·mol⁻¹"_s;
        // Caught by the second alternative, g followed by whitespace, because the ⁻¹ blocks the
        // first.
        QTest::newRow("g · mol⁻¹") << u"23\u00a0g · mol⁻¹"_s << u"g·mol⁻¹"_s;
    }

    void eachRuleFindsItsBreach()
    {
        QFETCH(QString, texte);
        QFETCH(QString, regle);
        const QStringList trouvees = fautes(texte);
        // Requiring a single breach also proves that no other rule fires on the sample; on failure
        // every line found is shown.
        QVERIFY2(trouvees.size() == 1 && trouvees.first().contains(regle), qPrintable(trouvees.join(u'\n')));
    }

    void aWellWrittenTextHasNoBreach()
    {
        const QString texte
            = u"Le dibrome\u00a0: un liquide qui bout à 58,8\u00a0°C, 1\u00a0800\u00a0fois «\u00a0lourd\u00a0»\u00a0! "
              u"M = 79,9\u00a0g·mol⁻¹, l'ion Br^−, −7,2\u00a0°C, N = A − Z, 1869, "
              u"À partir d'ici, État, l'Électron, rouge-brun, 0,000137, 10^−19\u00a0C."_s;
        QCOMPARE(fautes(texte), QStringList());
    }

    // Every page and every text of the element records, the deliberate
    // breaches aside; each of those must still be one, or leave the table.
    void everyTextFollowsFrenchTypography()
    {
        QList<std::pair<QString, QString>> textes;
        for (const QString &page : aide::pages::sommaireAide() + aide::pages::sommaireCours())
            textes.append({ page, texteDePage(page) });
        // Runs from 1 to forme::dernierElement inclusive; the place name takes the "Z = n" form
        // used by the exception table.
        for (int z = 1; z <= forme::dernierElement; ++z)
            textes.append({ u"Z = %1"_s.arg(z), Elements::table()[z].description });

        QStringList toutes;
        // Holds pointers into exceptions, so that entries which matched nothing can be reported
        // after the loop.
        QSet<const Exception *> servies;
        for (const auto &[ou, texte] : textes)
            for (const QString &faute : fautes(texte)) {
                // Finds the first entry whose place equals ou exactly and whose rule text appears
                // in the breach.
                const auto voulue = std::find_if(std::begin(exceptions), std::end(exceptions), [&](const Exception &e) {
                    return ou == QLatin1StringView(e.ou) && faute.contains(QString::fromUtf8(e.regle));
                });
                if (voulue != std::end(exceptions))
                    servies.insert(voulue);
                else
                    toutes.append(ou + u" — "_s + faute);
            }
        // One line each: a failure message would cut the list short.
        for (const QString &faute : toutes)
            qWarning().noquote() << faute;
        QVERIFY2(toutes.isEmpty(), qPrintable(u"%1 breaches"_s.arg(toutes.size())));
        for (const Exception &e : exceptions)
            QVERIFY2(servies.contains(&e), e.ou);
    }
};

QTEST_MAIN(TestTypographie)
#include "tst_typographie.moc"
