/*
 * Turns the JSON text of the element file into one Element per atomic number, refusing the whole
 * file at the first fault. litElements parses the document and hands each array slot to
 * enregistrement. enregistrement reads every field of the record through a Champs. Champs checks
 * each field's presence and type, and on a fault it throws ElementsIllisibles naming the element
 * and the field's path. Because each read can throw, the order of the reads in enregistrement
 * decides which fault of a bad record gets reported.
 */
#include "LectureElements.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

using namespace Qt::Literals::StringLiterals;

ElementsIllisibles::ElementsIllisibles(const QString &raison)
    : std::runtime_error(raison.toStdString())
{ }

// The constructor stored the message as UTF-8 through toStdString, and fromStdString reads it back
// the same way, so accented text returns unchanged.
QString ElementsIllisibles::raison() const
{
    return QString::fromStdString(what());
}

namespace {

// Every field a record has, none optional: an unknown value is written null,
// so that a forgotten field cannot pass for an unknown value.
constexpr QStringView champs[] = {
    u"z",
    u"symbole",
    u"nom",
    u"masse",
    u"isotopesNaturels",
    u"autresIsotopes",
    u"fusion",
    u"ebullition",
    u"etat",
    u"couches",
    u"structure",
    u"oxydation",
    u"famille",
    u"decouverte",
    u"rayon",
    u"metal",
    u"radioactif",
    u"sublime",
    u"atomesParMolecule",
    u"description",
};

constexpr QStringView champsIsotope[] = { u"A", u"pourcentage" };

// The words of the table's legend.
constexpr std::pair<QStringView, Famille> familles[] = {
    { u"alcalins", Famille::alcalins },
    { u"alcalino-terreux", Famille::alcalinoTerreux },
    { u"halogènes", Famille::halogenes },
    { u"gaz nobles", Famille::gazNobles },
};

constexpr Etat etats[] = { Etat::solide, Etat::liquide, Etat::gaz };

// Names a JSON value's kind for messages such as "expected a number, found a text". An undefined
// value reads "nothing".
QString genre(const QJsonValue &valeur)
{
    switch (valeur.type()) {
    case QJsonValue::Null:
        return u"null"_s;
    case QJsonValue::Bool:
        return u"a boolean"_s;
    case QJsonValue::Double:
        return u"a number"_s;
    case QJsonValue::String:
        return u"a text"_s;
    case QJsonValue::Array:
        return u"a list"_s;
    case QJsonValue::Object:
        return u"an object"_s;
    case QJsonValue::Undefined:
        break;
    }
    return u"nothing"_s;
}

// The fields of one object of the file, each read once with the type it must
// have; a fault names the element and the field's path.
class Champs
{
public:
    // m_objet is kept by reference, so the object passed in must outlive this Champs. chemin is
    // empty for a record and ends with "." for a nested object.
    Champs(const QJsonObject &objet, const QString &element, const QString &chemin = {})
        : m_objet(objet)
        , m_element(element)
        , m_chemin(chemin)
    { }

    // The element named by its symbol too, once that is read.
    void nomme(const QString &symbole) { m_element += u" ("_s + symbole + u')'; }

    // The fields of an object inside this one, `champ` giving its path.
    Champs dans(const QJsonObject &objet, const QString &champ) const
    {
        // For entry 0 of the isotope list, the path becomes "isotopesNaturels[0].", so a fault
        // reads: element 8 (O), field "isotopesNaturels[0].A": ...
        return Champs(objet, m_element, m_chemin + champ + u'.');
    }

    [[noreturn]] void refuse(QStringView champ, const QString &raison) const
    {
        // For example: element 26 (Fe), field "masse": not above 0.
        throw ElementsIllisibles(u"%1, field \"%2%3\": %4"_s.arg(m_element, m_chemin, champ, raison));
    }

    void refuseInconnus(std::span<const QStringView> connus) const
    {
        // Only the first key missing from `connus` is reported. Keys are compared as exact text,
        // so a field differing only in case or accent counts as unknown.
        for (const QString &cle : m_objet.keys()) {
            if (std::find(connus.begin(), connus.end(), cle) == connus.end())
                refuse(cle, u"unknown field"_s);
        }
    }

    QJsonValue valeur(QStringView champ) const
    {
        const auto trouve = m_objet.constFind(champ);
        // A missing key is refused even for fields that may be unknown. Such fields must be
        // present and null.
        if (trouve == m_objet.constEnd())
            refuse(champ, u"missing"_s);
        return *trouve;
    }

    QString texte(QStringView champ) const
    {
        const QJsonValue v = valeur(champ);
        if (!v.isString())
            attendu(champ, u"a text"_s, v);
        // An empty string is refused like a wrong type, so text fields always come back non-empty.
        if (v.toString().isEmpty())
            refuse(champ, u"empty text"_s);
        return v.toString();
    }

    // Null gives an empty QString. Any other value must pass texte, so "" and a number are still
    // refused.
    QString texteOuRien(QStringView champ) const { return valeur(champ).isNull() ? QString() : texte(champ); }

    double nombre(QStringView champ) const
    {
        const QJsonValue v = valeur(champ);
        if (!v.isDouble())
            attendu(champ, u"a number"_s, v);
        return v.toDouble();
    }

    // A measure of the element, positive where the field says so; never 0,
    // which the old tables wrote for a missing value.
    std::optional<float> mesure(QStringView champ, bool positive = false) const
    {
        // Null is checked before nombre so that it means an unknown value instead of failing as a
        // non-number. A fusion of -38.83 passes, a rayon of -0.1 is refused, and 0 is refused for
        // both.
        if (valeur(champ).isNull())
            return std::nullopt;
        const double v = nombre(champ);
        if (v == 0)
            refuse(champ, u"0 is not a value: an unknown value is null"_s);
        if (positive && v < 0)
            refuse(champ, u"negative"_s);
        return float(v);
    }

    int entier(QStringView champ, int minimum, int maximum) const
    {
        const double v = nombre(champ);
        // A fraction fails the truncation test: with the range 1 to 8, 6.5 is refused and 6.0
        // gives 6. The range is checked on the double before the cast to int.
        if (v != std::trunc(v) || v < minimum || v > maximum)
            refuse(champ, u"%1 is not a whole number from %2 to %3"_s.arg(v).arg(minimum).arg(maximum));
        return int(v);
    }

    bool booleen(QStringView champ) const
    {
        const QJsonValue v = valeur(champ);
        if (!v.isBool())
            attendu(champ, u"true or false"_s, v);
        return v.toBool();
    }

    QJsonArray liste(QStringView champ) const
    {
        const QJsonValue v = valeur(champ);
        if (!v.isArray())
            attendu(champ, u"a list"_s, v);
        return v.toArray();
    }

    [[noreturn]] void attendu(QStringView champ, const QString &attendu, const QJsonValue &trouve) const
    {
        refuse(champ, u"expected %1, found %2"_s.arg(attendu, genre(trouve)));
    }

private:
    const QJsonObject &m_objet;
    QString m_element;
    QString m_chemin;
};

Etat etatDe(const Champs &r)
{
    const QString mot = r.texte(u"etat");
    for (Etat etat : etats) {
        if (enMot(etat) == mot)
            return etat;
    }
    // refuse never returns, so a word that no state in etats gives through enMot ends the reading
    // here. The comparison is exact.
    r.refuse(u"etat", u"unknown state \"%1\""_s.arg(mot));
}

Famille familleDe(const Champs &r)
{
    // famille may be null, meaning no family, but it may not be missing. Matching is exact, so
    // "Halogènes" or "halogenes" would be refused.
    if (r.valeur(u"famille").isNull())
        return Famille::aucune;
    const QString mot = r.texte(u"famille");
    for (const auto &[nom, famille] : familles) {
        if (nom == mot)
            return famille;
    }
    r.refuse(u"famille", u"unknown family \"%1\""_s.arg(mot));
}

constexpr int nombreDeMasseMaximal = 300;

QList<Isotope> isotopesDe(const Champs &r)
{
    QList<Isotope> isotopes;
    const QJsonArray liste = r.liste(u"isotopesNaturels");
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const QString champ = u"isotopesNaturels[%1]"_s.arg(i);
        // Each entry gets its own path, such as "isotopesNaturels[1]", for its faults. An entry
        // that is not an object is refused before any of its fields are read.
        if (!liste[i].isObject())
            r.attendu(champ, u"an object"_s, liste[i]);
        const QJsonObject objet = liste[i].toObject();
        const Champs isotope = r.dans(objet, champ);
        isotope.refuseInconnus(champsIsotope);
        const int a = isotope.entier(u"A", 1, nombreDeMasseMaximal);
        const double pourcentage = isotope.nombre(u"pourcentage");
        // Written as a negated test so that the percentage must lie above 0 and at most 100. 0, -1
        // and 100.5 are refused; 100 passes.
        if (!(pourcentage > 0 && pourcentage <= 100))
            isotope.refuse(u"pourcentage", u"%1 is not a percentage above 0"_s.arg(pourcentage));
        isotopes.append({ a, pourcentage });
    }
    return isotopes;
}

constexpr int anneeMaximale = 9999;
constexpr int atomesMaximum = 8;

Element enregistrement(const QJsonValue &valeur, int z)
{
    if (!valeur.isObject())
        throw ElementsIllisibles(u"element %1: expected an object, found %2"_s.arg(z).arg(genre(valeur)));
    const QJsonObject objet = valeur.toObject();
    Champs r(objet, u"element %1"_s.arg(z));
    // The full int range lets any whole number through entier, so a wrong z gets the order message
    // rather than a range one. Record 5 holding z 6 says 5 was expected.
    if (r.entier(u"z", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()) != z)
        r.refuse(u"z", u"the records go from 1 to %1 in order; %2 expected here"_s.arg(forme::dernierElement).arg(z));
    Element e;
    e.z = z;
    e.symbole = r.texte(u"symbole");
    // The symbol is read and added to the element's name before unknown fields are checked. From
    // here on, faults read "element 8 (O)". A missing or empty symbole is still reported under
    // "element 8" alone.
    r.nomme(e.symbole);
    r.refuseInconnus(champs);
    e.nom = r.texte(u"nom");
    e.masse = r.nombre(u"masse");
    if (e.masse <= 0)
        r.refuse(u"masse", u"not above 0"_s);
    e.isotopesNaturels = isotopesDe(r);
    e.autresIsotopes = r.texteOuRien(u"autresIsotopes");
    e.fusion = r.mesure(u"fusion");
    e.ebullition = r.mesure(u"ebullition");
    e.etat = etatDe(r);
    e.couches = r.texte(u"couches");
    e.structure = r.texte(u"structure");
    e.oxydation = r.texte(u"oxydation");
    e.famille = familleDe(r);
    // A null decouverte leaves e.decouverte as Element sets it. Otherwise it must be a whole year
    // from 1 to 9999.
    if (!r.valeur(u"decouverte").isNull())
        e.decouverte = r.entier(u"decouverte", 1, anneeMaximale);
    e.rayon = r.mesure(u"rayon", true);
    e.metal = r.booleen(u"metal");
    e.radioactif = r.booleen(u"radioactif");
    e.sublime = r.booleen(u"sublime");
    e.atomesParMolecule = r.entier(u"atomesParMolecule", 1, atomesMaximum);
    e.description = r.texte(u"description");
    // The place in the table comes from forme, not from the file.
    e.place = forme::place(z);
    return e;
}

} // namespace

std::vector<Element> litElements(const QByteArray &json)
{
    QJsonParseError erreur;
    const QJsonDocument document = QJsonDocument::fromJson(json, &erreur);
    // The offset is where the parser stopped in the text, as QJsonParseError reports it.
    if (erreur.error != QJsonParseError::NoError)
        throw ElementsIllisibles(u"not JSON at character %1: %2"_s.arg(erreur.offset).arg(erreur.errorString()));
    if (!document.isArray())
        throw ElementsIllisibles(u"expected a list of records"_s);
    const QJsonArray enregistrements = document.array();
    std::vector<Element> elements;
    // Slot z - 1 holds Z = z, so the list's first record is Z = 1. A short list fails at the first
    // absent Z: 100 records give "element 101: missing".
    for (int z = forme::premierElement; z <= forme::dernierElement; ++z) {
        if (z > enregistrements.size())
            throw ElementsIllisibles(u"element %1: missing"_s.arg(z));
        elements.push_back(enregistrement(enregistrements[z - 1], z));
    }
    // Extra records are refused only after every expected one is read, so a fault inside a record
    // is reported first. With 103 as the last element, 104 records give "element 104: the table
    // ends at 103".
    if (enregistrements.size() > forme::dernierElement)
        throw ElementsIllisibles(
            u"element %1: the table ends at %2"_s.arg(forme::dernierElement + 1).arg(forme::dernierElement));
    return elements;
}
