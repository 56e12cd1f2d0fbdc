#include "Formats.h"

#include <QLocale>

#include <charconv>
#include <cmath>

namespace ui {

const QLocale &localeNombres()
{
    // The program speaks French, whatever language the desktop speaks.
    static const QLocale locale(QLocale::French, QLocale::France);
    return locale;
}

int arrondi(double valeur)
{
    // The default floating-point rounding mode is to nearest, ties to even.
    return int(std::nearbyint(valeur));
}

QString nombreSigne(int valeur)
{
    return valeur < 0 ? QString::number(valeur) : u' ' + QString::number(valeur);
}

namespace {

template<typename Reel> QString plusCourt(Reel valeur)
{
    char tampon[64];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur).ptr;
    return QString::fromLatin1(tampon, int(fin - tampon));
}

QString avecSeparateur(QString texte, const QLocale &locale)
{
    return texte.replace(u'.', locale.decimalPoint());
}

} // namespace

QString nombreGeneral(float valeur, const QLocale &locale)
{
    return avecSeparateur(plusCourt(valeur), locale);
}

QString nombreImprime(double valeur, const QLocale &locale)
{
    const QString texte = avecSeparateur(plusCourt(valeur), locale);
    return (valeur < 0 ? QString() : QStringLiteral(" ")) + texte + u' ';
}

QString nombreDecimales(double valeur, int minDecimales, int maxDecimales, const QLocale &locale)
{
    // Halves round away from zero, as display patterns do; the shortest
    // decimal of a single-precision value is exact enough for that.
    QString texte = QString::number(valeur, 'f', maxDecimales);
    const qsizetype point = texte.indexOf(u'.');
    qsizetype fin = texte.size();
    while (fin > point + 1 + minDecimales && texte.at(fin - 1) == u'0')
        --fin;
    texte.truncate(fin);
    if (texte.startsWith(u"-0") && texte.count(u'0') == texte.size() - 2)
        texte.remove(0, 1); // no "-0,00"
    return avecSeparateur(texte, locale);
}

QString masseMolaire(double masse)
{
    return nombreDecimales(masse, 1, 1, localeNombres());
}

QString nombreGroupe(double valeur)
{
    const long long entier = std::llround(valeur);
    QString chiffres = QString::number(entier < 0 ? -entier : entier);
    for (qsizetype i = chiffres.size() - 3; i > 0; i -= 3)
        chiffres.insert(i, separateurMilliers);
    return entier < 0 ? u'-' + chiffres : chiffres;
}

} // namespace ui
