/*
 * Judges typed answers: names match after both sides are normalised, symbols only exactly after
 * trimming. An empty answer never matches.
 */
#include "Jugement.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace exercices {

namespace {

QString sansAccents(const QString &texte)
{
    QString resultat;
    // Form D splits a letter such as é into e plus a combining mark, and the mark is then dropped.
    for (QChar c : texte.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            resultat += c;
    }
    return resultat;
}

QString normalise(const QString &texte)
{
    QString resultat = sansAccents(texte).toCaseFolded().simplified();
    // The typographic apostrophe becomes ', so either apostrophe strips the same article.
    resultat.replace(u'\u2019', u'\'');
    for (const QString &article : { u"le "_s, u"la "_s, u"l'"_s, u"l' "_s }) {
        if (resultat.startsWith(article) && resultat.size() > article.size())
            return resultat.mid(article.size()).trimmed();
    }
    return resultat;
}

} // namespace

bool nomJuste(const QString &saisie, const QString &nom)
{
    const QString normalisee = normalise(saisie);
    return !normalisee.isEmpty() && normalisee == normalise(nom);
}

bool symboleJuste(const QString &saisie, const QString &symbole)
{
    const QString nettoyee = saisie.trimmed();
    return !nettoyee.isEmpty() && nettoyee == symbole;
}

} // namespace exercices
