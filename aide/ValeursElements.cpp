/*
 * Fills page placeholders with element values read from the element table, formatted by the same
 * ui helpers the cards use. remplitValeurs scans the text with one regular expression and passes
 * each field, reference and optional argument to valeurElement. valeurElement finds the element
 * through numeroElement and picks a formatter from the anonymous namespace by the field's name.
 * When a formatter or lookup gives nothing, remplitValeurs leaves the placeholder visible in
 * brackets.
 */
#include "ValeursElements.h"

#include "Elements.h"
#include "Formats.h"
#include "Formule.h"

#include <QLocale>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace aide {

namespace {

// Indexes the table directly, so z must already be a valid atomic number, as numeroElement gives.
const Element &element(int z)
{
    return Elements::table()[z];
}

// The numbers as the card writes them.
QString masse(int z)
{
    return ui::masseMolaire(element(z).masse);
}

std::optional<QString> temperature(std::optional<float> valeur)
{
    if (!valeur)
        return std::nullopt;
    // Pages follow French typography: a negative value takes the minus sign.
    return ui::nombreGroupe(*valeur).replace(u'-', u'−');
}

std::optional<QString> rayon(int z)
{
    if (!element(z).rayon)
        return std::nullopt;
    return ui::nombreDecimales(*element(z).rayon, 3, 6, ui::localeNombres());
}

QString decouverte(int z)
{
    const std::optional<int> annee = element(z).decouverte;
    // An element with no recorded year reads "avant J.-C.".
    return annee ? ui::nombreGeneral(float(*annee), ui::localeNombres()) : u"avant J.-C."_s;
}

QString abondance(double pourcent)
{
    return ui::nombreGeneral(float(pourcent), ui::localeNombres());
}

std::optional<QString> structure(int z)
{
    const QString couches = element(z).couches;
    const QStringList electrons = element(z).structure.split(u' ', Qt::SkipEmptyParts);
    // Shell letters and electron counts must pair one to one: couches "KLM" with structure "2 8 1"
    // gives three parts, while a count mismatch or an empty structure gives nothing.
    if (electrons.isEmpty() || electrons.size() != couches.size())
        return std::nullopt;
    // As the card writes it: K<sup>2</sup> L<sup>8</sup> M<sup>1</sup>.
    QStringList texte;
    for (qsizetype i = 0; i < electrons.size(); ++i)
        texte.append(couches.at(i) + u"<sup>"_s + electrons.at(i) + u"</sup>"_s);
    return texte.join(u' ');
}

// "<sup>35</sup>Cl (75,77 %) et <sup>37</sup>Cl (24,23 %)".
QString isotopes(int z)
{
    const QList<Isotope> &liste = element(z).isotopesNaturels;
    if (liste.isEmpty())
        return u"aucun isotope stable"_s;
    QStringList textes;
    for (const Isotope &isotope : liste)
        textes.append(u"<sup>%1</sup>%2 (%3\u00a0%)"_s.arg(isotope.nombreDeMasse)
                          .arg(element(z).symbole, abondance(isotope.pourcentage)));
    // Three isotopes read "a, b et c"; a single one comes back alone, since textes is then empty.
    const QString dernier = textes.takeLast();
    return textes.isEmpty() ? dernier : textes.join(u", "_s) + u" et "_s + dernier;
}

std::optional<QString> abondanceDe(int z, const QString &nombreDeMasse)
{
    for (const Isotope &isotope : element(z).isotopesNaturels)
        if (QString::number(isotope.nombreDeMasse) == nombreDeMasse)
            return abondance(isotope.pourcentage);
    return std::nullopt;
}

// The molar mass of a formula, read as the calculator reads it, so that a
// page quotes the very mass the calculator shows.
std::optional<QString> masseMolaire(const QString &formule)
{
    const Formule lue = analyseFormule(formule, Elements::table());
    if (!lue.valide())
        return std::nullopt;
    return ui::masseMolaire(lue.masseMolaire);
}

} // namespace

std::optional<int> numeroElement(const QString &reference)
{
    bool nombre = false;
    // A numeric reference must fall in the table's range; any other text is looked up as a symbol,
    // where 0 means no such element.
    const int z = reference.toInt(&nombre);
    if (nombre)
        return z >= forme::premierElement && z <= forme::dernierElement ? std::optional(z) : std::nullopt;
    if (const int parSymbole = Elements::table().parSymbole(reference))
        return parSymbole;
    return std::nullopt;
}

std::optional<QString> valeurElement(const QString &champ, const QString &reference, const QString &argument)
{
    // A formula is not an element reference, so this field is handled before numeroElement; an
    // extra argument makes it fail.
    if (champ == u"masseMolaire"_s)
        return argument.isEmpty() ? masseMolaire(reference) : std::nullopt;
    const auto z = numeroElement(reference);
    if (!z)
        return std::nullopt;
    if (champ == u"abondance"_s)
        return abondanceDe(*z, argument);
    // abondance is the only element field that takes an argument; every other field refuses one.
    if (!argument.isEmpty())
        return std::nullopt;
    if (champ == u"nom"_s)
        return element(*z).nom;
    if (champ == u"Nom"_s) {
        const QString nom = element(*z).nom;
        // "Nom" capitalises only the first letter: "sodium" becomes "Sodium".
        return nom.first(1).toUpper() + nom.sliced(1);
    }
    if (champ == u"symbole"_s)
        return element(*z).symbole;
    if (champ == u"z"_s)
        return QString::number(*z);
    if (champ == u"masse"_s)
        return masse(*z);
    if (champ == u"tfus"_s)
        return temperature(element(*z).fusion);
    if (champ == u"tebul"_s)
        return temperature(element(*z).ebullition);
    if (champ == u"rayon"_s)
        return rayon(*z);
    if (champ == u"decouverte"_s)
        return decouverte(*z);
    if (champ == u"etat"_s)
        return enMot(element(*z).etat);
    if (champ == u"structure"_s)
        return structure(*z);
    if (champ == u"isotopes"_s)
        return isotopes(*z);
    return std::nullopt;
}

QString remplitValeurs(const QString &texte, QStringList *erreurs)
{
    // Matches {{champ:reference}} or {{champ:reference:argument}}; a reference holds no ':' or
    // '}'. {{abondance:Cl:35}} captures abondance, Cl and 35, and an absent third part comes back
    // empty, which valeurElement reads as no argument.
    static const QRegularExpression marque(u"\\{\\{(\\w+):([^:}]*)(?::([^}]*))?\\}\\}"_s);
    QString resultat;
    qsizetype depuis = 0;
    for (auto trouve = marque.globalMatch(texte); trouve.hasNext();) {
        const QRegularExpressionMatch m = trouve.next();
        // Copies the text between the previous match and this one unchanged.
        resultat += QStringView(texte).sliced(depuis, m.capturedStart() - depuis);
        if (const auto valeur = valeurElement(m.captured(1), m.captured(2), m.captured(3))) {
            resultat += *valeur;
        } else {
            // Drops the two braces at each end: {{tfus:Xx}} shows as [tfus:Xx].
            resultat += u'[' + m.captured(0).mid(2, m.capturedLength() - 4) + u']';
            if (erreurs)
                erreurs->append(m.captured(0));
        }
        depuis = m.capturedEnd();
    }
    // The tail after the last match; with no match at all the whole text comes back.
    resultat += QStringView(texte).sliced(depuis);
    return resultat;
}

} // namespace aide
