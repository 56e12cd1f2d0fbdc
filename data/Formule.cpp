#include "Formule.h"

#include "Elements.h"
#include "Indices.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char16_t pointHydrate = u'·';
constexpr qsizetype extraitMax = 12;

// What lessons write after a formula for its state; it weighs nothing.
constexpr std::array etatsPhysiques { u"(s)", u"(l)", u"(g)", u"(aq)" };

// The atomic numbers of the noble gases, whose shells an anion completes.
constexpr std::array gazNobles { 2, 10, 18, 36, 54, 86, 118 };

using indices::Position;

// The digit a character stands for, typed or subscript; -1 otherwise.
int chiffre(QChar c)
{
    const auto [position, surLigne] = indices::surLaLigne(c);
    return position != Position::exposant && surLigne.isDigit() ? surLigne.digitValue() : -1;
}

// The digit a superscript stands for; -1 otherwise.
int exposant(QChar c)
{
    const auto [position, surLigne] = indices::surLaLigne(c);
    return position == Position::exposant && surLigne.isDigit() ? surLigne.digitValue() : -1;
}

int chiffreTape(QChar c)
{
    return c >= u'0' && c <= u'9' ? c.digitValue() : -1;
}

// A plus or minus sign as typed; the minus of a word processor counts too.
int signe(QChar c)
{
    if (c == u'+')
        return 1;
    if (c == u'-' || c == u'−')
        return -1;
    return 0;
}

// The sign of a charge in superscript, 0 for any other character.
int signeExposant(QChar c)
{
    const auto [position, surLigne] = indices::surLaLigne(c);
    return position == Position::exposant ? signe(surLigne) : 0;
}

int signeQuelconque(QChar c)
{
    return signe(c) != 0 ? signe(c) : signeExposant(c);
}

// The dot of a hydrate, or the comma French books write in its place (CuSO4,5H2O).
bool estPointHydrate(QChar c)
{
    return c == pointHydrate || c == u'.' || c == u'*' || c == u'•' || c == u'∙' || c == u'⋅' || c == u',';
}

// The decimal separator of a coefficient: "0,5" as French writes it, "0.5" as calculators do.
bool estSeparateurDecimal(QChar c)
{
    return c == u',' || c == u'.';
}

// The fractions a keyboard or a word processor gives as one character; 0 for any other.
double fraction(QChar c)
{
    switch (c.unicode()) {
    case u'½':
        return 0.5;
    case u'¼':
        return 0.25;
    case u'¾':
        return 0.75;
    default:
        return 0;
    }
}

// The bonds of a semi-developed formula: single (typed or as a word processor
// turns it), double and triple. They join groups and weigh nothing.
bool estLiaison(QChar c)
{
    return c == u'-' || c == u'−' || c == u'–' || c == u'=' || c == u'≡';
}

bool estBlanc(QChar c)
{
    return c.isSpace();
}

QChar fermante(QChar ouvrante)
{
    return ouvrante == u'(' ? u')' : u']';
}

bool estFermante(QChar c)
{
    return c == u')' || c == u']';
}

// Whether an element's lone atom can carry this charge: a cation loses at
// most all its electrons, and an anion gains just those that give it the
// shells of the next noble gas (O²⁻, N³⁻, Cl⁻, H⁻), as lessons teach.
bool ionMonoatomique(int z, qint64 charge)
{
    if (charge > 0)
        return charge <= z;
    const int gazNoble = *std::lower_bound(gazNobles.begin(), gazNobles.end(), z);
    return -charge == gazNoble - z;
}

// Atoms counted per element, in the order the elements first appear: whole
// within a part, fractional in the formula once a coefficient multiplies them.
using Atomes = std::vector<std::pair<int, qint64>>;
using Total = std::vector<std::pair<int, double>>;

struct Echec {
    ErreurFormule erreur;
};

// The charge written at the end, and where it begins.
struct Charge {
    qsizetype debut = 0;
    qint64 valeur = 0;
};

class Lecteur
{
    Q_DECLARE_TR_FUNCTIONS(Formule)

public:
    Lecteur(QStringView texte, const Elements &elements)
        : m_texte(texte)
        , m_elements(elements)
    { }

    Formule lis()
    {
        Formule formule;
        try {
            const Charge charge = lisCharge(finAvantEtat());
            lisCorps(charge.debut);
            formule.charge = charge.valeur;
            formule.ecrite = m_ecrite + (charge.valeur != 0 ? indices::enExposant(charge.valeur) : QString());
            for (const auto &[z, atomes] : m_total) {
                const double masse = m_elements[z].masse;
                formule.constituants.append({ z, atomes, masse, atomes * masse });
                formule.masseMolaire += atomes * masse;
            }
        } catch (const Echec &echec) {
            formule = {};
            formule.erreur = echec.erreur;
        }
        return formule;
    }

private:
    // The fault is marked in whole characters, so that an accent typed as its
    // own code or a character outside the basic plane is never cut in two.
    [[noreturn]] void echoue(qsizetype debut, qsizetype longueur, const QString &message) const
    {
        const auto [entierDebut, entierFin] = caracteresEntiers(debut, debut + longueur);
        throw Echec { { entierDebut, entierFin - entierDebut, message } };
    }

    std::pair<qsizetype, qsizetype> caracteresEntiers(qsizetype debut, qsizetype fin) const
    {
        QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, m_texte);
        auto aLaLimite = [&](qsizetype position, qsizetype (QTextBoundaryFinder::*versLimite)()) {
            if (position <= 0 || position >= m_texte.size())
                return position;
            limites.setPosition(position);
            return limites.isAtBoundary() ? position : (limites.*versLimite)();
        };
        return { aLaLimite(debut, &QTextBoundaryFinder::toPreviousBoundary),
            aLaLimite(fin, &QTextBoundaryFinder::toNextBoundary) };
    }

    // The faulty text as a message quotes it, in whole characters, cut short
    // so that a long run of digits or letters does not make the message wider
    // than the window.
    QString extrait(qsizetype debut, qsizetype fin) const
    {
        std::tie(debut, fin) = caracteresEntiers(debut, fin);
        if (fin - debut <= extraitMax)
            return m_texte.sliced(debut, fin - debut).toString();
        const qsizetype coupure = caracteresEntiers(debut + extraitMax, debut + extraitMax).first;
        const qsizetype finCitee = coupure > debut ? coupure : caracteresEntiers(debut + 1, debut + 1).second;
        return m_texte.sliced(debut, finCitee - debut).toString() + u'…';
    }

    // A whole number from `debut` of the digits that `valeurDe` reads, up to
    // `limite` at most, refused when too large; `fin` is left after it.
    template<typename Valeur>
    qint64 lisChiffres(qsizetype debut, qsizetype limite, qsizetype &fin, Valeur valeurDe) const
    {
        qint64 nombre = 0;
        bool tropGrand = false;
        fin = debut;
        for (int c; fin < limite && (c = valeurDe(m_texte[fin])) >= 0; ++fin) {
            nombre = nombre * 10 + c;
            tropGrand = tropGrand || nombre > atomesMax;
            if (tropGrand)
                nombre = atomesMax;
        }
        if (tropGrand)
            echoue(debut, fin - debut, tr("Le nombre «\u00a0%1\u00a0» est trop grand").arg(extrait(debut, fin)));
        return nombre;
    }

    // Where the formula ends, before the blanks and the state symbol after it.
    qsizetype finAvantEtat() const
    {
        auto sansBlancs = [this](qsizetype fin) {
            while (fin > 0 && estBlanc(m_texte[fin - 1]))
                --fin;
            return fin;
        };
        const qsizetype fin = sansBlancs(m_texte.size());
        for (const char16_t *etat : etatsPhysiques) {
            if (m_texte.first(fin).endsWith(QStringView(etat)))
                return sansBlancs(fin - QStringView(etat).size());
        }
        return fin;
    }

    // The charge is looked for from the end, before anything else, so that
    // "SO4 2-" is not read as four then two atoms of oxygen. It is told apart
    // by "^", a blank or superscripts; digits typed right against the sign are
    // shared between count and charge by `chargeCollee`.
    Charge lisCharge(qsizetype fin) const
    {
        if (fin == 0)
            return { fin, 0 };
        const QChar dernier = m_texte[fin - 1];
        if (const int s = signeQuelconque(dernier)) {
            const qsizetype position = fin - 1;
            qsizetype debut = position;
            while (debut > 0 && exposant(m_texte[debut - 1]) >= 0)
                --debut;
            if (debut < position)
                return { avantChapeau(debut), s * chiffresCharge(debut, position, exposant) };
            while (debut > 0 && chiffreTape(m_texte[debut - 1]) >= 0)
                --debut;
            if (debut == position)
                return { avantSeparation(position), s };
            if (avantSeparation(debut) < debut)
                return { debut - 1, s * chiffresCharge(debut, position, chiffreTape) };
            return chargeCollee(debut, position, s);
        }
        // The sign before the digits: "Fe+3", "Fe⁺³", "SO4^-2".
        const auto valeurDe = exposant(dernier) >= 0 ? exposant : chiffreTape;
        if (valeurDe(dernier) < 0)
            return { fin, 0 };
        qsizetype chiffres = fin - 1;
        while (chiffres > 0 && valeurDe(m_texte[chiffres - 1]) >= 0)
            --chiffres;
        const int s = chiffres > 0 ? signeQuelconque(m_texte[chiffres - 1]) : 0;
        if (s == 0)
            return { fin, 0 };
        return { avantChapeau(chiffres - 1), s * chiffresCharge(chiffres, fin, valeurDe) };
    }

    qsizetype avantChapeau(qsizetype position) const
    {
        return position > 0 && m_texte[position - 1] == u'^' ? position - 1 : position;
    }

    qsizetype avantSeparation(qsizetype position) const
    {
        return position > 0 && (m_texte[position - 1] == u'^' || estBlanc(m_texte[position - 1])) ? position - 1
                                                                                                  : position;
    }

    // Digits typed right against the final sign, shared as a chemist writes
    // them. A charge has one digit: of two digits or more, the last one is the
    // charge and the others the count ("SO42-" is SO₄²⁻, "Hg22+" Hg₂²⁺, "O22-"
    // O₂²⁻). A single digit is the charge after a bracket ("[Cu(NH3)4]2+"),
    // the count after a group ("NH4+"), and after a lone symbol the charge of
    // its monatomic ion where that ion can exist ("Fe3+", "O2-", "N3-"), the
    // count where it cannot ("I3-" is I₃⁻, "H3+" H₃⁺).
    Charge chargeCollee(qsizetype chiffres, qsizetype signe, int s) const
    {
        if (signe - chiffres >= 2)
            return { signe - 1, s * chiffresCharge(signe - 1, signe, chiffreTape) };
        const qint64 charge = s * chiffreTape(m_texte[chiffres]);
        const bool apresCrochet = chiffres > 0 && estFermante(m_texte[chiffres - 1]);
        const int z = m_elements.parSymbole(m_texte.first(chiffres).trimmed());
        if (apresCrochet || (z != 0 && charge != 0 && ionMonoatomique(z, charge)))
            return { chiffres, s * chiffresCharge(chiffres, signe, chiffreTape) };
        return { signe, s };
    }

    template<typename Valeur> qint64 chiffresCharge(qsizetype debut, qsizetype fin, Valeur valeurDe) const
    {
        qsizetype finLue = debut;
        const qint64 charge = lisChiffres(debut, fin, finLue, valeurDe);
        if (charge == 0)
            echoue(debut, fin - debut, tr("Une charge ne peut pas être nulle"));
        if (charge > chargeMax) {
            echoue(debut, fin - debut,
                tr("Une charge de %1 est trop grande\u00a0: un ion en porte %2 au plus").arg(charge).arg(chargeMax));
        }
        return charge;
    }

    void lisCorps(qsizetype fin)
    {
        m_finCorps = fin;
        m_niveaux.push_back({ QChar(), 0, {} });
        qsizetype i = 0;
        while (i < fin) {
            const QChar c = m_texte[i];
            if (c.isUpper()) {
                poseEnAttente();
                m_liaison = -1;
                i = lisSymbole(i, fin);
            } else if (c.isLower()) {
                nombreInconnu(i, fin);
                symboleEnMinuscules(i, fin);
            } else if (chiffre(c) >= 0 || fraction(c) > 0) {
                i = lisCompte(i);
            } else if (c == u'(' || c == u'[') {
                poseEnAttente();
                m_liaison = -1;
                m_niveaux.push_back({ c, i, {} });
                m_ecrite += c;
                ++i;
            } else if (estFermante(c)) {
                liaisonSansSuite();
                fermeNiveau(i);
                ++i;
            } else if (estPointHydrate(c)) {
                finitPartie(i);
                m_point = i;
                m_coefficientLu = false;
                m_ecrite += pointHydrate;
                ++i;
            } else if (estBlanc(c)) {
                // A blank ends a symbol and its count: "H 2" is not H₂.
                poseEnAttente();
                ++i;
            } else if (estLiaison(c)) {
                lisLiaison(i);
                ++i;
            } else if (c == u'^' || signe(c) != 0 || exposant(c) >= 0 || signeExposant(c) != 0) {
                echoue(i, 1, tr("Une charge s'écrit à la fin de la formule, avec son signe\u00a0: SO4^2-"));
            } else {
                echoue(i, 1, tr("«\u00a0%1\u00a0» n'a pas sa place dans une formule").arg(extrait(i, i + 1)));
            }
        }
        if (m_niveaux.size() > 1) {
            const Niveau &ouvert = m_niveaux.back();
            echoue(ouvert.position, 1,
                ouvert.ouvrante == u'(' ? tr("«\u00a0(\u00a0» n'est pas refermée\u00a0: «\u00a0)\u00a0» attendue")
                                        : tr("«\u00a0[\u00a0» n'est pas refermé\u00a0: «\u00a0]\u00a0» attendu"));
        }
        finitPartie(fin);
        if (m_total.empty())
            echoue(0, m_texte.size(), tr("La formule est vide"));
    }

    qsizetype lisSymbole(qsizetype debut, qsizetype fin)
    {
        qsizetype suite = debut + 1;
        while (suite < fin && m_texte[suite].isLower())
            ++suite;
        const QStringView symbole = m_texte.sliced(debut, suite - debut);
        const int z = m_elements.parSymbole(symbole);
        if (z == 0)
            symboleInconnu(debut, suite, fin);
        m_enAttente = { { z, 1 } };
        m_dernierSymbole = { debut, suite };
        m_ecrite += symbole;
        return suite;
    }

    // Capitals typed where one is not: "NA" is N then an unknown "A", "MG" an
    // unknown "M" then G; the pair is offered as the symbol it spells.
    [[noreturn]] void symboleInconnu(qsizetype debut, qsizetype suite, qsizetype fin) const
    {
        if (suite == debut + 1) {
            if (m_dernierSymbole.second == debut && m_dernierSymbole.second - m_dernierSymbole.first == 1)
                proposeSiSymbole(m_dernierSymbole.first, suite);
            if (suite < fin && m_texte[suite].isUpper())
                proposeSiSymbole(debut, suite + 1);
        }
        echoue(debut, suite - debut, tr("«\u00a0%1\u00a0» n'est pas un symbole d'élément").arg(extrait(debut, suite)));
    }

    void proposeSiSymbole(qsizetype debut, qsizetype fin) const
    {
        if (const int z = m_elements.parSymboleSansCasse(m_texte.sliced(debut, fin - debut))) {
            echoue(debut, fin - debut,
                tr("«\u00a0%1\u00a0»\u00a0: vouliez-vous dire «\u00a0%2\u00a0»\u00a0?")
                    .arg(extrait(debut, fin), m_elements[z].symbole));
        }
    }

    // A symbol begins with a capital; the letters are offered as the symbol
    // they spell, two letters first ("cl" -> "Cl", "h2o" -> "H").
    [[noreturn]] void symboleEnMinuscules(qsizetype debut, qsizetype fin) const
    {
        qsizetype suite = debut + 1;
        if (suite < fin && m_texte[suite].isLetter())
            ++suite;
        for (qsizetype longueur = suite - debut; longueur > 0; --longueur)
            proposeSiSymbole(debut, debut + longueur);
        echoue(debut, suite - debut, tr("«\u00a0%1\u00a0» n'est pas un symbole d'élément").arg(extrait(debut, suite)));
    }

    // A letter where a number goes, as books write what is not known:
    // Fe2O3·xH2O, (C2H4)n. No mass can be worked out, and the pupil is told so.
    void nombreInconnu(qsizetype position, qsizetype fin) const
    {
        const bool placeDeNombre = debutDePartie() || (position > 0 && estFermante(m_texte[position - 1]));
        const bool seule = position + 1 == fin || !m_texte[position + 1].isLower();
        if (placeDeNombre && seule) {
            echoue(position, 1,
                tr("«\u00a0%1\u00a0» est un nombre inconnu\u00a0: écrivez sa valeur pour calculer la masse molaire")
                    .arg(m_texte[position]));
        }
    }

    qsizetype lisCompte(qsizetype debut)
    {
        liaisonSansSuite();
        if (m_enAttente.empty() && debutDePartie())
            return lisCoefficient(debut);
        if (fraction(m_texte[debut]) > 0) {
            echoue(debut, 1, tr("Seul le coefficient d'un hydrate peut être une fraction\u00a0: CaSO4·½H2O"));
        }
        qsizetype fin = debut;
        // The count stops where the charge begins: "SO42-" is O₄ and 2−.
        const qint64 nombre = lisChiffres(debut, m_finCorps, fin, chiffre);
        if (m_enAttente.empty()) {
            echoue(debut, fin - debut,
                tr("Un symbole d'élément est attendu ici, pas le nombre «\u00a0%1\u00a0»").arg(extrait(debut, fin)));
        }
        if (nombre == 0)
            echoue(debut, fin - debut, tr("Un nombre d'atomes ne peut pas être nul"));
        for (auto &[z, atomes] : m_enAttente)
            atomes = multiplie(atomes, nombre, debut, fin);
        m_ecrite += indices::enIndices(nombre);
        poseEnAttente();
        return fin;
    }

    // A hydrate's coefficient: whole ("5H2O"), decimal ("0,5H2O", "0.5H2O")
    // or a fraction ("½H2O"); written back as French writes it.
    qsizetype lisCoefficient(qsizetype debut)
    {
        qsizetype fin = debut + 1;
        if (const double f = fraction(m_texte[debut])) {
            m_coefficient = f;
            m_ecrite += m_texte[debut];
        } else {
            const qint64 entier = lisChiffres(debut, m_finCorps, fin, chiffre);
            m_coefficient = double(entier);
            m_ecrite += QString::number(entier);
            if (fin + 1 < m_finCorps && estSeparateurDecimal(m_texte[fin]) && chiffreTape(m_texte[fin + 1]) >= 0) {
                qsizetype finDecimales = fin + 1;
                const qint64 decimales = lisChiffres(fin + 1, m_finCorps, finDecimales, chiffreTape);
                m_coefficient += double(decimales) / std::pow(10.0, double(finDecimales - fin - 1));
                m_ecrite += QChar(u',') + m_texte.sliced(fin + 1, finDecimales - fin - 1).toString();
                fin = finDecimales;
            }
        }
        if (m_coefficient == 0)
            echoue(debut, fin - debut, tr("Un nombre d'atomes ne peut pas être nul"));
        m_coefficientLu = true;
        return fin;
    }

    // Only a hydrate's part takes a leading coefficient: "CuSO4·5H2O".
    bool debutDePartie() const
    {
        return m_point >= 0 && !m_coefficientLu && m_niveaux.size() == 1 && m_niveaux.back().atomes.empty();
    }

    // A bond joins what comes before it on its level to a symbol or a
    // bracket after it.
    void lisLiaison(qsizetype position)
    {
        if (m_liaison >= 0 || (m_enAttente.empty() && m_niveaux.back().atomes.empty()))
            echoue(position, 1, messageLiaison());
        poseEnAttente();
        m_liaison = position;
        m_ecrite += m_texte[position];
    }

    void liaisonSansSuite() const
    {
        if (m_liaison >= 0)
            echoue(m_liaison, 1, messageLiaison());
    }

    static QString messageLiaison() { return tr("Un trait de liaison relie deux groupes d'atomes\u00a0: CH3-CH2-OH"); }

    qint64 multiplie(qint64 atomes, qint64 fois, qsizetype debut, qsizetype fin) const
    {
        const qint64 produit = atomes * fois; // both at most atomesMax
        if (produit > atomesMax)
            tropDAtomes(debut, fin);
        return produit;
    }

    [[noreturn]] void tropDAtomes(qsizetype debut, qsizetype fin) const
    {
        echoue(debut, fin - debut,
            tr("Trop d'atomes\u00a0: plus de %1").arg(QLocale(QLocale::French).toString(atomesMax)));
    }

    void ajoute(Atomes &dans, const Atomes &quoi, qsizetype debut, qsizetype fin) const
    {
        for (const auto &[z, atomes] : quoi) {
            auto place = std::find_if(dans.begin(), dans.end(), [z](const auto &paire) { return paire.first == z; });
            if (place == dans.end())
                dans.emplace_back(z, atomes);
            else
                place->second = multiplie(1, place->second + atomes, debut, fin);
        }
    }

    // The symbol or group just read waits for a count; anything else puts it in its place.
    void poseEnAttente()
    {
        if (m_enAttente.empty())
            return;
        ajoute(m_niveaux.back().atomes, m_enAttente, m_dernierSymbole.first, m_dernierSymbole.second);
        m_enAttente.clear();
    }

    void fermeNiveau(qsizetype position)
    {
        poseEnAttente();
        const QChar c = m_texte[position];
        if (m_niveaux.size() == 1)
            echoue(position, 1,
                c == u')' ? tr("«\u00a0)\u00a0» ne ferme aucune parenthèse ouverte")
                          : tr("«\u00a0]\u00a0» ne ferme aucun crochet ouvert"));
        Niveau &ouvert = m_niveaux.back();
        if (fermante(ouvert.ouvrante) != c) {
            echoue(position, 1,
                c == u']' ? tr("«\u00a0]\u00a0» ne ferme pas «\u00a0(\u00a0»\u00a0: «\u00a0)\u00a0» attendue")
                          : tr("«\u00a0)\u00a0» ne ferme pas «\u00a0[\u00a0»\u00a0: «\u00a0]\u00a0» attendu"));
        }
        if (ouvert.atomes.empty())
            echoue(ouvert.position, position + 1 - ouvert.position,
                tr("Rien entre «\u00a0%1\u00a0» et «\u00a0%2\u00a0»").arg(ouvert.ouvrante).arg(c));
        m_enAttente = std::move(ouvert.atomes);
        m_dernierSymbole = { ouvert.position, position + 1 };
        m_niveaux.pop_back();
        m_ecrite += c;
    }

    // Ends the part before a hydrate dot, or the last one.
    void finitPartie(qsizetype position)
    {
        if (m_niveaux.size() > 1)
            echoue(position, 1, tr("Le point d'un hydrate ne peut pas être entre parenthèses"));
        liaisonSansSuite();
        poseEnAttente();
        Atomes &partie = m_niveaux.back().atomes;
        if (partie.empty()) {
            if (m_point >= 0)
                echoue(m_point, 1, tr("Une formule est attendue après «\u00a0%1\u00a0»").arg(m_texte[m_point]));
            if (position < m_texte.size() && estPointHydrate(m_texte[position]))
                echoue(position, 1, tr("Une formule est attendue avant «\u00a0%1\u00a0»").arg(m_texte[position]));
            return;
        }
        for (const auto &[z, atomes] : partie) {
            const double nombre = double(atomes) * m_coefficient;
            auto place
                = std::find_if(m_total.begin(), m_total.end(), [z](const auto &paire) { return paire.first == z; });
            const double somme = nombre + (place == m_total.end() ? 0 : place->second);
            if (somme > double(atomesMax))
                tropDAtomes(m_point + 1, position);
            if (place == m_total.end())
                m_total.emplace_back(z, somme);
            else
                place->second = somme;
        }
        partie.clear();
        m_coefficient = 1;
    }

    struct Niveau {
        QChar ouvrante;
        qsizetype position;
        Atomes atomes;
    };

    QStringView m_texte;
    const Elements &m_elements;
    std::vector<Niveau> m_niveaux;
    Atomes m_enAttente;
    std::pair<qsizetype, qsizetype> m_dernierSymbole { -1, -1 };
    Total m_total;
    double m_coefficient = 1;
    bool m_coefficientLu = false;
    qsizetype m_point = -1;
    qsizetype m_liaison = -1; // the bond read last, until what it joins to comes
    qsizetype m_finCorps = 0;
    QString m_ecrite;
};

} // namespace

Formule analyseFormule(QStringView texte, const Elements &elements)
{
    return Lecteur(texte, elements).lis();
}
