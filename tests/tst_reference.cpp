/*
 * Compares the program's element table, read through Elements::table() for every Z from
 * premierElement to dernierElement, with reference data parsed from the XML files in
 * dossierReference and with masses obtained from periodictable::masses. initTestCase fills the
 * shared Reference once. Each row of the data-driven test then takes one Comparaison from
 * proprietes, applies it to every Z, and matches the resulting differences against ecartsVoulus in
 * both directions. The remaining tests check the French names by Z and look for given passages,
 * and for the absence of misspellings, in the descriptions and names.
 */
#include "Elements.h"
#include "Periodictable.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <iterator>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using forme::dernierElement;
using forme::premierElement;

// The element tables checked against Debian's Blue Obelisk Data Repository
// (package bodr). Any difference beyond the tolerances must stand in the table
// of deliberate differences with its reason; an entry that no longer differs
// fails too, so that the table says what the data really does.

namespace {

// An absolute path, so the test reads only installed reference files; lit turns a missing file
// into a failure naming the package to install.
const QString dossierReference = u"/usr/share/bodr/"_s;

// Optional fields stay empty when an atom lacks that scalar, and the comparisons then treat the
// property as having nothing to check.
struct ElementDeReference {
    QString symbole;
    double masse = 0;
    std::optional<double> fusion; // kelvin
    std::optional<double> ebullition; // kelvin
    std::optional<int> decouverte; // year, bodr writing 0 for antiquity
    QString configuration; // "Kr 4d10", a noble gas's symbol standing for its core
};

// Its field names match those of Isotope, which lets the generic lambda in compareIsotopes print
// both lists.
struct IsotopeNaturel {
    int nombreDeMasse;
    double pourcentage;
};

// Filled once by initTestCase and only read afterwards, each lookup being by Z.
struct Reference {
    QHash<int, ElementDeReference> elements;
    QMap<int, QList<IsotopeNaturel>> isotopes; // natural isotopes by Z, increasing A
    QHash<int, double> massesPeriodictable; // python3-periodictable's, by Z
};

// The <scalar> or <label> children of an <atom>, by their dictRef.
ElementDeReference litAtome(QXmlStreamReader &xml, int &z)
{
    // Must be called with the reader on an atom start element; it consumes children until the
    // atom's end and reports Z through z, because the atomic number is just one more child.
    // Unrecognised dictRef values are read and dropped.
    ElementDeReference e;
    while (xml.readNextStartElement()) {
        const QString cle = xml.attributes().value(u"dictRef"_s).toString();
        if (xml.name() == u"label") {
            if (cle == u"bo:symbol")
                e.symbole = xml.attributes().value(u"value"_s).toString();
            // The label's value is an attribute, so its element is skipped to its end, leaving the
            // reader where readNextStartElement expects to move on to the next sibling.
            xml.skipCurrentElement();
            continue;
        }
        // IncludeChildElements returns the text of nested markup instead of raising an error, so a
        // scalar with inner elements still yields a value.
        const QString texte = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        if (cle == u"bo:atomicNumber")
            z = texte.toInt();
        else if (cle == u"bo:mass")
            e.masse = texte.toDouble();
        else if (cle == u"bo:meltingpoint")
            e.fusion = texte.toDouble();
        else if (cle == u"bo:boilingpoint")
            e.ebullition = texte.toDouble();
        else if (cle == u"bo:discoveryDate")
            e.decouverte = texte.toInt();
        else if (cle == u"bo:electronicConfiguration")
            e.configuration = texte;
    }
    return e;
}

void litListeElements(QXmlStreamReader &xml, Reference &r)
{
    while (!xml.atEnd()) {
        xml.readNext();
        // Atoms are looked for anywhere in the document; after litAtome the reader stands at the
        // atom's end, so the scan resumes after it.
        if (xml.isStartElement() && xml.name() == u"atom") {
            int z = 0;
            const ElementDeReference e = litAtome(xml, z);
            // Atoms outside the program's range are dropped, so the reference covers exactly the
            // program's Z values, which initTestCase checks by count.
            if (z >= premierElement && z <= dernierElement)
                r.elements.insert(z, e);
        }
    }
}

void litListeIsotopes(QXmlStreamReader &xml, Reference &r)
{
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"isotope")
            continue;
        // The mass number is an attribute of the isotope element, while Z and abundance are its
        // children.
        const int a = xml.attributes().value(u"number"_s).toInt();
        int z = 0;
        std::optional<double> abondance;
        while (xml.readNextStartElement()) {
            const QString cle = xml.attributes().value(u"dictRef"_s).toString();
            // In the default readElementText mode a child element inside these scalars makes the
            // reader fail, which lit then reports through hasError.
            const QString texte = xml.readElementText().trimmed();
            if (cle == u"bo:atomicNumber")
                z = texte.toInt();
            else if (cle == u"bo:relativeAbundance")
                abondance = texte.toDouble();
        }
        // Only a positive abundance counts as natural, so isotopes holds a key only for elements
        // with at least one natural isotope; compareMasse relies on that through contains(z).
        if (abondance && *abondance > 0)
            r.isotopes[z].append({ a, *abondance });
    }
}

// Opens one reference file, hands the reader to the given parse function, and turns either an open
// failure or an XML error into a message in erreur; the Reference may be partly filled when it
// returns false.
bool lit(const QString &fichier, void (*lecture)(QXmlStreamReader &, Reference &), Reference &r, QString &erreur)
{
    QFile f(dossierReference + fichier);
    if (!f.open(QIODevice::ReadOnly)) {
        erreur = f.fileName() + u": "_s + f.errorString() + u" (install the bodr package: tools/dependances)"_s;
        return false;
    }
    QXmlStreamReader xml(&f);
    lecture(xml, r);
    if (xml.hasError()) {
        erreur = f.fileName() + u": "_s + xml.errorString();
        return false;
    }
    return true;
}

// Electrons per shell from a configuration such as "Xe 4f1 5d1 6s2".
QList<int> couchesDeConfiguration(const Reference &r, int z)
{
    QList<int> parCouche(7, 0);
    for (const QString &terme : r.elements.value(z).configuration.split(u' ', Qt::SkipEmptyParts)) {
        // SkipEmptyParts guarantees a non-empty term, so front() always has a character.
        if (terme.front().isLetter()) {
            // A linear search by symbol; a symbol found on no element adds nothing.
            for (auto it = r.elements.cbegin(); it != r.elements.cend(); ++it)
                if (it->symbole == terme) {
                    const QList<int> coeur = couchesDeConfiguration(r, it.key());
                    for (qsizetype i = 0; i < coeur.size(); ++i)
                        parCouche[i] += coeur[i];
                }
            continue;
        }
        const int couche = terme.left(1).toInt();
        // The count is everything after the subshell letter: 4d10 gives 10, while a bare 5s gives
        // 1.
        const int electrons = terme.size() > 2 ? terme.mid(2).toInt() : 1;
        // Only shells 1 to 7 are counted, matching the seven slots.
        if (couche >= 1 && couche <= 7)
            parCouche[couche - 1] += electrons;
    }
    // Trailing empty shells are removed so that, for instance, a configuration of only 1s1 gives
    // [1] rather than seven entries, matching how the stored structure is split.
    while (!parCouche.isEmpty() && parCouche.back() == 0)
        parCouche.removeLast();
    return parCouche;
}

const Element &element(int z)
{
    // Elements::table() is indexed by Z directly.
    return Elements::table()[z];
}

// One property compared: an empty result means agreement.
using Comparaison = QString (*)(const Reference &, int z);

QString compareSymbole(const Reference &r, int z)
{
    const QString attendu = r.elements.value(z).symbole;
    const QString &symbole = element(z).symbole;
    // A difference reads program value first, then reference, as in every comparison here.
    return symbole == attendu ? QString() : symbole + u" / "_s + attendu;
}

// Within 0.01 g/mol of python3-periodictable's full masses: the standard
// atomic weights abridged to five significant figures agree with them.
QString compareMassePeriodictable(const Reference &r, int z)
{
    constexpr double tolerance = 0.01 + 1e-9; // and no more for the binary decimals
    // Every Z in range has an entry, filled by initTestCase.
    const double attendu = r.massesPeriodictable.value(z);
    return std::abs(element(z).masse - attendu) <= tolerance
        ? QString()
        : QString::number(element(z).masse) + u" / "_s + QString::number(attendu);
}

// Within 0.5 %; an element without a natural isotope has the mass number of
// its longest-lived isotope, which is what bodr gives as its mass (its isotope
// list lacks the half-lives of some of them, such as plutonium-244).
QString compareMasse(const Reference &r, int z)
{
    const double attendu = r.elements.value(z).masse;
    const bool naturel = r.isotopes.contains(z);
    const double masse = element(z).masse;
    // With natural isotopes the tolerance is relative: a reference of 100 allows 99.5 to 100.5.
    // Without them, the stored mass must equal the reference rounded to a whole number, so 244.06
    // requires exactly 244.
    const bool accord = naturel ? std::abs(masse - attendu) <= 0.005 * attendu : masse == std::round(attendu);
    return accord ? QString() : QString::number(masse) + u" / "_s + QString::number(attendu);
}

// Within 5 % in kelvin, where both give a value.
QString compareTemperature(std::optional<float> celsius, std::optional<double> kelvin)
{
    // A value missing on either side counts as agreement, so an element without a temperature
    // never fails here.
    if (!celsius || !kelvin)
        return {};
    // The program stores Celsius as float; 100 °C becomes 373.15 K and agrees with a reference of
    // 360 K, since 373.15 − 360 = 13.15 is within 5 % of 360, which is 18.
    const double k = *celsius + 273.15;
    return std::abs(k - *kelvin) <= 0.05 * *kelvin
        ? QString()
        : QString::number(k) + u" K / "_s + QString::number(*kelvin) + u" K"_s;
}

QString compareFusion(const Reference &r, int z)
{
    return compareTemperature(element(z).fusion, r.elements.value(z).fusion);
}

QString compareEbullition(const Reference &r, int z)
{
    return compareTemperature(element(z).ebullition, r.elements.value(z).ebullition);
}

QString compareDecouverte(const Reference &r, int z)
{
    const std::optional<int> attendu = r.elements.value(z).decouverte;
    const std::optional<int> annee = element(z).decouverte;
    // A missing reference year is agreement. A reference year of 0 agrees only when the program
    // has no year, and any other year must match exactly: program 1746 against reference 0 prints
    // 1746 / 0, and no program year against 1800 prints antiquity / 1800.
    if (!attendu || (*attendu == 0 ? !annee : annee == *attendu))
        return {};
    return (annee ? QString::number(*annee) : u"antiquity"_s) + u" / "_s + QString::number(*attendu);
}

// The same mass numbers, each abundance within one percentage point.
QString compareIsotopes(const Reference &r, int z)
{
    // The lists are compared position by position, so both must be in the same order of mass
    // number; two empty lists agree.
    const QList<Isotope> &stockes = element(z).isotopesNaturels;
    const QList<IsotopeNaturel> attendus = r.isotopes.value(z);
    auto ecrit = [](const auto &liste) {
        QStringList s;
        for (const auto &i : liste)
            s.append(QString::number(i.nombreDeMasse) + u':' + QString::number(i.pourcentage));
        return s.join(u' ');
    };
    bool accord = stockes.size() == attendus.size();
    for (qsizetype i = 0; accord && i < stockes.size(); ++i)
        accord = stockes[i].nombreDeMasse == attendus[i].nombreDeMasse
            && std::abs(stockes[i].pourcentage - attendus[i].pourcentage) <= 1.0;
    return accord ? QString() : ecrit(stockes) + u" / "_s + ecrit(attendus);
}

QString compareStructure(const Reference &r, int z)
{
    // A reference without a configuration gives nothing to compare.
    if (r.elements.value(z).configuration.isEmpty())
        return {};
    QList<int> stockee;
    // The stored structure is a space-separated count per shell, compared in the same shell order
    // as the expanded configuration.
    for (const QString &n : element(z).structure.split(u' ', Qt::SkipEmptyParts))
        stockee.append(n.toInt());
    const QList<int> attendue = couchesDeConfiguration(r, z);
    if (stockee == attendue)
        return {};
    QStringList s;
    for (int n : attendue)
        s.append(QString::number(n));
    return element(z).structure + u" / "_s + s.join(u' ');
}

// nom is both the data-row name and the key looked up in ecartsVoulus with qstrcmp, so the two
// spellings must match exactly.
struct Propriete {
    const char *nom;
    Comparaison comparaison;
};

// Each entry becomes one row of the data-driven test, so adding a property means adding its
// function here.
const Propriete proprietes[] = {
    { "symbole", compareSymbole },
    { "masse", compareMasse },
    { "massePeriodictable", compareMassePeriodictable },
    { "fusion", compareFusion },
    { "ebullition", compareEbullition },
    { "decouverte", compareDecouverte },
    { "isotopes", compareIsotopes },
    { "structure", compareStructure },
};

// Every deliberate difference from the reference, with its reason.
struct EcartVoulu {
    const char *propriete;
    int z;
    const char *raison;
};

// Entries are matched by property name and Z; an entry whose property appears in no row of
// proprietes is never consulted.
const EcartVoulu ecartsVoulus[] = {
    { "masse", 103, "lawrencium-266 (11 h) outlives lawrencium-262 (4 h), whose mass number bodr still gives" },
    { "massePeriodictable", 30, "IUPAC's zinc is 65.38 since 2007; periodictable keeps 65.409" },
    { "massePeriodictable", 34, "IUPAC's selenium is 78.971 since 2013; periodictable keeps 78.96" },
    { "massePeriodictable", 43,
        "technetium-97 (4.21 million years) lives a little longer than technetium-98 (4.2), whose mass number "
        "periodictable gives" },
    { "massePeriodictable", 103,
        "lawrencium-266 (11 h) outlives lawrencium-262 (4 h), whose mass number periodictable gives" },
    { "ebullition", 4, "bodr's 3243 K is an old value; CRC Handbook: 2469 °C (2742 K)" },
    { "ebullition", 14, "bodr's 2630 K is wrong; CRC Handbook: 3265 °C (3538 K)" },
    { "ebullition", 59, "the references disagree (3130 °C in current tables, 3520 °C in the CRC Handbook): kept" },
    { "ebullition", 62, "the references disagree (1900 °C in current tables, 1794 °C in the CRC Handbook): kept" },
    { "ebullition", 74, "the references disagree (5930 °C in current tables, 5555 °C in the CRC Handbook): kept" },
    { "fusion", 33,
        "arsenic sublimes at 615 °C, the value the card shows as its sublimation temperature; bodr's 1090 K is "
        "its melting point under 36 atm" },
    { "decouverte", 4, "Vauquelin announced beryllium in 1798 (bodr: 1797)" },
    { "decouverte", 8, "Scheele prepared oxygen in 1771-1772, before Priestley (1774)" },
    { "decouverte", 13, "Wöhler isolated aluminium in 1827; Ørsted's impure metal dates from 1825" },
    { "decouverte", 23, "del Río found vanadium in 1801; Sefström found it again in 1830" },
    { "decouverte", 30, "zinc and brass were known before the Christian era; Marggraf isolated zinc in 1746" },
    { "decouverte", 33, "arsenic's compounds were known in antiquity; Albertus Magnus isolated it about 1250" },
    { "decouverte", 42, "Hjelm isolated molybdenum in 1781-1782; Scheele had identified its oxide in 1778" },
    { "decouverte", 64, "Lecoq de Boisbaudran isolated and named gadolinia in 1886; Marignac saw it in 1880" },
    { "decouverte", 67, "Cleve isolated holmia in 1879; Delafontaine and Soret saw its spectrum in 1878" },
    { "decouverte", 76, "Tennant found osmium in 1803 and published it in 1804" },
    { "decouverte", 77, "Tennant found iridium in 1803 and published it in 1804" },
    { "decouverte", 83, "bismuth was told apart from lead and tin in the sixteenth century (bodr: antiquity)" },
    { "decouverte", 86, "Dorn identified radium's emanation as a gas in 1900 (bodr: 1898)" },
    { "decouverte", 91, "Hahn and Meitner published protactinium-231 in 1918 (bodr: 1917)" },
    { "decouverte", 96, "curium, made in 1944, was announced in 1945 with americium, whose year the table also gives" },
    { "decouverte", 100,
        "fermium was found with einsteinium in the debris of the November 1952 thermonuclear test (bodr: 1953)" },
    { "isotopes", 2, "helium-3 (0.000137 %) is too rare for the chart; the card lists it among the other isotopes" },
    { "isotopes", 50,
        "tin-114 and -115 (0.66 % and 0.34 %) are left out of the composition, which adds up to 99.28 %; the card "
        "lists them among the other isotopes" },
    { "isotopes", 52, "tellurium-120 (0.09 %) is left out of the composition, which adds up to 99.91 %" },
    { "isotopes", 54, "xenon-124 and -126 (0.09 % each) are left out of the composition, which adds up to 99.81 %" },
    { "isotopes", 91,
        "protactinium-231 occurs in nature only as a decay product in uranium ores; like radium and radon, the "
        "table gives it no natural isotope" },
    { "structure", 41, "bodr writes [Kr] 4d4 without the 5s electron; niobium is [Kr] 4d4 5s1 (NIST)" },
    { "structure", 43, "bodr writes [Kr] 4d6 5s1; technetium is [Kr] 4d5 5s2 (NIST)" },
};

// The French names, from the French nomenclature of the elements.
const QStringList nomsFrancais = {
    u"hydrogène"_s,
    u"hélium"_s,
    u"lithium"_s,
    u"béryllium"_s,
    u"bore"_s,
    u"carbone"_s,
    u"azote"_s,
    u"oxygène"_s,
    u"fluor"_s,
    u"néon"_s,
    u"sodium"_s,
    u"magnésium"_s,
    u"aluminium"_s,
    u"silicium"_s,
    u"phosphore"_s,
    u"soufre"_s,
    u"chlore"_s,
    u"argon"_s,
    u"potassium"_s,
    u"calcium"_s,
    u"scandium"_s,
    u"titane"_s,
    u"vanadium"_s,
    u"chrome"_s,
    u"manganèse"_s,
    u"fer"_s,
    u"cobalt"_s,
    u"nickel"_s,
    u"cuivre"_s,
    u"zinc"_s,
    u"gallium"_s,
    u"germanium"_s,
    u"arsenic"_s,
    u"sélénium"_s,
    u"brome"_s,
    u"krypton"_s,
    u"rubidium"_s,
    u"strontium"_s,
    u"yttrium"_s,
    u"zirconium"_s,
    u"niobium"_s,
    u"molybdène"_s,
    u"technétium"_s,
    u"ruthénium"_s,
    u"rhodium"_s,
    u"palladium"_s,
    u"argent"_s,
    u"cadmium"_s,
    u"indium"_s,
    u"étain"_s,
    u"antimoine"_s,
    u"tellure"_s,
    u"iode"_s,
    u"xénon"_s,
    u"césium"_s,
    u"baryum"_s,
    u"lanthane"_s,
    u"cérium"_s,
    u"praséodyme"_s,
    u"néodyme"_s,
    u"prométhium"_s,
    u"samarium"_s,
    u"europium"_s,
    u"gadolinium"_s,
    u"terbium"_s,
    u"dysprosium"_s,
    u"holmium"_s,
    u"erbium"_s,
    u"thulium"_s,
    u"ytterbium"_s,
    u"lutécium"_s,
    u"hafnium"_s,
    u"tantale"_s,
    u"tungstène"_s,
    u"rhénium"_s,
    u"osmium"_s,
    u"iridium"_s,
    u"platine"_s,
    u"or"_s,
    u"mercure"_s,
    u"thallium"_s,
    u"plomb"_s,
    u"bismuth"_s,
    u"polonium"_s,
    u"astate"_s,
    u"radon"_s,
    u"francium"_s,
    u"radium"_s,
    u"actinium"_s,
    u"thorium"_s,
    u"protactinium"_s,
    u"uranium"_s,
    u"neptunium"_s,
    u"plutonium"_s,
    u"américium"_s,
    u"curium"_s,
    u"berkélium"_s,
    u"californium"_s,
    u"einsteinium"_s,
    u"fermium"_s,
    u"mendélévium"_s,
    u"nobélium"_s,
    u"lawrencium"_s,
};

} // namespace

// The Reference member is shared by all test functions and filled before them by initTestCase.
class TestReference : public QObject
{
    Q_OBJECT

    Reference reference;

private Q_SLOTS:
    void initTestCase()
    {
        QString erreur;
        // The second file is read only when the first succeeded, and a failure in initTestCase
        // stops the whole suite.
        if (!lit(u"elements.xml"_s, litListeElements, reference, erreur)
            || !lit(u"isotopes.xml"_s, litListeIsotopes, reference, erreur))
            QFAIL(qPrintable(erreur));
        // One reference atom per Z in range.
        QCOMPARE(reference.elements.size(), dernierElement);
        QStringList symboles;
        for (int z = premierElement; z <= dernierElement; ++z)
            symboles.append(element(z).symbole);
        // Symbols are passed in Z order and the masses come back in that order, hence the index z
        // − premierElement.
        const QList<double> masses = periodictable::masses(symboles, erreur);
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
        for (int z = premierElement; z <= dernierElement; ++z)
            reference.massesPeriodictable.insert(z, masses[z - premierElement]);
    }

    void everyDifferenceFromTheReferenceIsExplained_data()
    {
        QTest::addColumn<int>("indice");
        // One row per property, named after it, so a failure names the property.
        for (int i = 0; i < int(std::size(proprietes)); ++i)
            QTest::newRow(proprietes[i].nom) << i;
    }
    void everyDifferenceFromTheReferenceIsExplained()
    {
        QFETCH(int, indice);
        const Propriete &propriete = proprietes[indice];
        QSet<int> voulus;
        for (const EcartVoulu &e : ecartsVoulus)
            if (qstrcmp(propriete.nom, e.propriete) == 0)
                voulus.insert(e.z);
        int fautes = 0;
        for (int z = premierElement; z <= dernierElement; ++z) {
            const QString ecart = propriete.comparaison(reference, z);
            // Both an unexplained difference and an explanation that no longer applies are logged
            // and counted. Every Z is checked before the single verdict, so one run lists all
            // discrepancies for the property.
            if (!ecart.isEmpty() && !voulus.contains(z))
                qWarning().noquote() << u"Z = %1 differs (program / bodr): %2"_s.arg(z).arg(ecart);
            else if (ecart.isEmpty() && voulus.contains(z))
                qWarning().noquote() << u"Z = %1 agrees now: drop it from the deliberate differences"_s.arg(z);
            else
                continue;
            ++fautes;
        }
        QVERIFY2(fautes == 0, "unexplained differences, listed above");
    }

    void namesAreTheFrenchOnes()
    {
        // The list is indexed by Z − 1, one name per element.
        QCOMPARE(nomsFrancais.size(), dernierElement);
        for (int z = premierElement; z <= dernierElement; ++z)
            QCOMPARE(element(z).nom, nomsFrancais.at(z - 1));
    }

    void descriptionsStateTheCorrectedFacts_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("passage");
        // Each passage must appear verbatim, spaces and punctuation included; the technetium row
        // has a no-break space inside the number.
        QTest::newRow("lithium's density") << 3 << u"Métal alcalin blanc de densité 0,53. "_s;
        QTest::newRow("phosphorus's spelling") << 15 << u"possède de nombreux points communs avec"_s;
        QTest::newRow("vanadium's density") << 23 << u"Métal blanc de densité 6,1. "_s;
        QTest::newRow("cobalt's colour and density")
            << 27 << u"Métal blanc bleuâtre, dur et cassant, de densité 8,9. "_s;
        QTest::newRow("strontium's colour") << 38 << u"Métal alcalino-terreux blanc. "_s;
        QTest::newRow("technetium's half-life") << 43 << u"Métal. Radioactif, sa demi-vie est de 211\u00a0000 ans. "_s;
        QTest::newRow("tungsten's spelling") << 74 << u"filaments pour lampes à incandescence. "_s;
        QTest::newRow("iridium's spelling") << 77 << u"Métal blanc extrêmement dur, "_s;
        QTest::newRow("gold's density") << 79 << u"jaune brillant de densité 19,3. "_s;
    }
    void descriptionsStateTheCorrectedFacts()
    {
        QFETCH(int, z);
        QFETCH(QString, passage);
        // On failure the whole description is printed.
        QVERIFY2(element(z).description.contains(passage), qPrintable(element(z).description));
    }

    void noTextKeepsAMisspelling()
    {
        // Each fragment is searched for in every description and every name.
        const QStringList fautes = { u"therbium"_s, u"lanpes"_s, u"extêmement"_s, u"points commun "_s };
        for (int z = premierElement; z <= dernierElement; ++z)
            for (const QString &faute : fautes) {
                QVERIFY2(!element(z).description.contains(faute), qPrintable(element(z).description));
                QVERIFY2(!element(z).nom.contains(faute), qPrintable(element(z).nom));
            }
    }
};

// QTEST_APPLESS_MAIN creates no QApplication, since these checks use no widgets.
QTEST_APPLESS_MAIN(TestReference)
#include "tst_reference.moc"
