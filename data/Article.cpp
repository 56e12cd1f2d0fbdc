#include "Article.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace article {

namespace {

// The element names whose h is aspirated: the article stays whole.
bool hAspire(const QString &nom)
{
    return nom == u"hafnium"_s;
}

bool elide(const QString &nom)
{
    if (nom.isEmpty())
        return false;
    // The base letter of an accented one: "é" counts as "e".
    const QChar initiale = nom.left(1).normalized(QString::NormalizationForm_D).at(0).toLower();
    if (u"aeiouy"_s.contains(initiale))
        return true;
    return initiale == u'h' && !hAspire(nom);
}

} // namespace

QString avecArticle(const QString &nom)
{
    return (elide(nom) ? u"l'"_s : u"le "_s) + nom;
}

QString avecDe(const QString &nom)
{
    return (elide(nom) ? u"de l'"_s : u"du "_s) + nom;
}

QString majusculeInitiale(const QString &texte)
{
    return texte.left(1).toUpper() + texte.mid(1);
}

} // namespace article
