#include "Formule.h"

#include "Elements.h"
#include "Indices.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace {

constexpr char16_t pointHydrate = u'·';
constexpr qsizetype extraitMax = 12;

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

bool estChiffreTape(QChar c)
{
    return c >= u'0' && c <= u'9';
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

bool estPointHydrate(QChar c)
{
    return c == pointHydrate || c == u'.' || c == u'*' || c == u'•' || c == u'∙' || c == u'⋅';
}

bool estBlanc(QChar c)
{
    return c.isSpace();
}

QChar fermante(QChar ouvrante)
{
    return ouvrante == u'(' ? u')' : u']';
}

// Atoms counted per element, in the order the elements first appear.
using Atomes = std::vector<std::pair<int, qint64>>;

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
            const Charge charge = lisCharge();
            lisCorps(charge.debut);
            formule.charge = charge.valeur;
            formule.ecrite = m_ecrite + (charge.valeur != 0 ? indices::enExposant(charge.valeur) : QString());
            for (const auto &[z, atomes] : m_total) {
                const double masse = m_elements[z].masse;
                formule.constituants.append({ z, atomes, masse, double(atomes) * masse });
                formule.masseMolaire += double(atomes) * masse;
            }
        } catch (const Echec &echec) {
            formule = {};
            formule.erreur = echec.erreur;
        }
        return formule;
    }

private:
    [[noreturn]] static void echoue(qsizetype debut, qsizetype longueur, const QString &message)
    {
        throw Echec { { debut, longueur, message } };
    }

    // The faulty text as a message quotes it, cut short so that a long run
    // of digits or letters does not make the message wider than the window.
    QString extrait(qsizetype debut, qsizetype fin) const
    {
        if (fin - debut <= extraitMax)
            return m_texte.sliced(debut, fin - debut).toString();
        return m_texte.sliced(debut, extraitMax).toString() + u'…';
    }

    // A whole number from `debut` of the digits that `valeurDe` reads, up to
    // `limite` at most, refused when too large or zero (`siNul` says why);
    // `fin` is left after it.
    template<typename Valeur>
    qint64 lisNombre(qsizetype debut, qsizetype limite, qsizetype &fin, Valeur valeurDe, const QString &siNul) const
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
            echoue(debut, fin - debut, tr("Le nombre \"%1\" est trop grand").arg(extrait(debut, fin)));
        if (nombre == 0)
            echoue(debut, fin - debut, siNul);
        return nombre;
    }

    // The charge is looked for from the end, before anything else, so that
    // "SO4 2-" is not read as four then two atoms of oxygen. It is told apart
    // by "^", a blank or superscripts; digits right against the sign are
    // shared between count and charge by `chargeCollee`.
    Charge lisCharge() const
    {
        qsizetype fin = m_texte.size();
        while (fin > 0 && estBlanc(m_texte[fin - 1]))
            --fin;
        if (fin == 0)
            return { fin, 0 };
        const QChar dernier = m_texte[fin - 1];
        if (const int s = signeExposant(dernier)) {
            qsizetype debut = fin - 1;
            while (debut > 0 && exposant(m_texte[debut - 1]) >= 0)
                --debut;
            const qint64 valeur = debut < fin - 1 ? chiffresCharge(debut, exposant) : 1;
            return { debut, s * valeur };
        }
        if (const int s = signe(dernier)) {
            qsizetype debut = fin - 1;
            while (debut > 0 && estChiffreTape(m_texte[debut - 1]))
                --debut;
            const bool chiffres = debut < fin - 1;
            if (debut > 0 && m_texte[debut - 1] == u'^')
                return { debut - 1, s * (chiffres ? chiffresCharge(debut, chiffre) : 1) };
            if (debut > 0 && estBlanc(m_texte[debut - 1]))
                return { debut - 1, s * (chiffres ? chiffresCharge(debut, chiffre) : 1) };
            if (chiffres)
                return chargeCollee(debut, fin - 1, s);
            return { fin - 1, s };
        }
        if (estChiffreTape(dernier)) {
            // The sign before the digits: "Fe+3", "SO4^-2".
            qsizetype chiffres = fin - 1;
            while (chiffres > 0 && estChiffreTape(m_texte[chiffres - 1]))
                --chiffres;
            const int s = chiffres > 0 ? signe(m_texte[chiffres - 1]) : 0;
            if (s == 0)
                return { m_texte.size(), 0 };
            const qsizetype debut = chiffres - 1 > 0 && m_texte[chiffres - 2] == u'^' ? chiffres - 2 : chiffres - 1;
            return { debut, s * chiffresCharge(chiffres, chiffre) };
        }
        return { m_texte.size(), 0 };
    }

    // Digits typed right against the final sign, as pupils type ions: a lone
    // symbol's digits are its charge ("Fe3+" is Fe³⁺, never three iron atoms);
    // of two digits or more the last one is the charge ("SO42-" is SO₄²⁻,
    // "Cr2O72-" Cr₂O₇²⁻); a single digit after a group is its count ("NH4+").
    Charge chargeCollee(qsizetype chiffres, qsizetype signe, int s) const
    {
        if (m_elements.parSymbole(m_texte.first(chiffres).trimmed()) != 0)
            return { chiffres, s * chiffresCharge(chiffres, chiffre) };
        if (signe - chiffres >= 2)
            return { signe - 1, s * chiffresCharge(signe - 1, chiffre) };
        return { signe, s };
    }

    template<typename Valeur> qint64 chiffresCharge(qsizetype debut, Valeur valeurDe) const
    {
        qsizetype fin = debut;
        return lisNombre(debut, m_texte.size(), fin, valeurDe, tr("Une charge ne peut pas être nulle"));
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
                i = lisSymbole(i, fin);
            } else if (c.isLower()) {
                symboleEnMinuscules(i, fin);
            } else if (chiffre(c) >= 0) {
                i = lisCompte(i);
            } else if (c == u'(' || c == u'[') {
                poseEnAttente();
                m_niveaux.push_back({ c, i, {} });
                m_ecrite += c;
                ++i;
            } else if (c == u')' || c == u']') {
                fermeNiveau(i);
                ++i;
            } else if (estPointHydrate(c)) {
                finitPartie(i);
                m_point = i;
                m_ecrite += pointHydrate;
                ++i;
            } else if (estBlanc(c)) {
                // A blank ends a symbol and its count: "H 2" is not H₂.
                poseEnAttente();
                ++i;
            } else if (c == u'^' || signe(c) != 0 || exposant(c) >= 0 || signeExposant(c) != 0) {
                echoue(i, 1, tr("Une charge s'écrit à la fin de la formule, avec son signe : SO4^2-"));
            } else {
                echoue(i, 1, tr("\"%1\" n'a pas sa place dans une formule").arg(c));
            }
        }
        if (m_niveaux.size() > 1) {
            const Niveau &ouvert = m_niveaux.back();
            echoue(ouvert.position, 1,
                ouvert.ouvrante == u'(' ? tr("\"(\" n'est pas refermée : \")\" attendue")
                                        : tr("\"[\" n'est pas refermé : \"]\" attendu"));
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
        echoue(debut, suite - debut, tr("\"%1\" n'est pas un symbole d'élément").arg(extrait(debut, suite)));
    }

    void proposeSiSymbole(qsizetype debut, qsizetype fin) const
    {
        if (const int z = m_elements.parSymboleSansCasse(m_texte.sliced(debut, fin - debut))) {
            echoue(debut, fin - debut,
                tr("\"%1\" : vouliez-vous dire \"%2\" ?").arg(extrait(debut, fin), m_elements[z].symbole));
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
        echoue(debut, suite - debut, tr("\"%1\" n'est pas un symbole d'élément").arg(extrait(debut, suite)));
    }

    qsizetype lisCompte(qsizetype debut)
    {
        qsizetype fin = debut;
        // The count stops where the charge begins: "SO42-" is O₄ and 2−.
        const qint64 nombre = lisNombre(debut, m_finCorps, fin, chiffre, tr("Un nombre d'atomes ne peut pas être nul"));
        if (!m_enAttente.empty()) {
            for (auto &[z, atomes] : m_enAttente)
                atomes = multiplie(atomes, nombre, debut, fin);
            m_ecrite += indices::enIndices(nombre);
            poseEnAttente();
        } else if (debutDePartie()) {
            m_coefficient = nombre;
            m_ecrite += QString::number(nombre);
        } else {
            echoue(debut, fin - debut,
                tr("Un symbole d'élément est attendu ici, pas le nombre \"%1\"").arg(extrait(debut, fin)));
        }
        return fin;
    }

    // Only a hydrate's part takes a leading coefficient: "CuSO4·5H2O".
    bool debutDePartie() const
    {
        return m_point >= 0 && m_coefficient == 1 && m_niveaux.size() == 1 && m_niveaux.back().atomes.empty();
    }

    qint64 multiplie(qint64 atomes, qint64 fois, qsizetype debut, qsizetype fin) const
    {
        const qint64 produit = atomes * fois; // both at most atomesMax
        if (produit > atomesMax) {
            echoue(
                debut, fin - debut, tr("Trop d'atomes : plus de %1").arg(QLocale(QLocale::French).toString(atomesMax)));
        }
        return produit;
    }

    void ajoute(Atomes &dans, const Atomes &quoi, qint64 fois, qsizetype debut, qsizetype fin) const
    {
        for (const auto &[z, atomes] : quoi) {
            const qint64 nombre = multiplie(atomes, fois, debut, fin);
            auto place = std::find_if(dans.begin(), dans.end(), [z](const auto &paire) { return paire.first == z; });
            if (place == dans.end())
                dans.emplace_back(z, nombre);
            else
                place->second = multiplie(1, place->second + nombre, debut, fin);
        }
    }

    // The symbol or group just read waits for a count; anything else puts it in its place.
    void poseEnAttente()
    {
        if (m_enAttente.empty())
            return;
        ajoute(m_niveaux.back().atomes, m_enAttente, 1, m_dernierSymbole.first, m_dernierSymbole.second);
        m_enAttente.clear();
    }

    void fermeNiveau(qsizetype position)
    {
        poseEnAttente();
        const QChar c = m_texte[position];
        if (m_niveaux.size() == 1)
            echoue(position, 1,
                c == u')' ? tr("\")\" ne ferme aucune parenthèse ouverte") : tr("\"]\" ne ferme aucun crochet ouvert"));
        Niveau &ouvert = m_niveaux.back();
        if (fermante(ouvert.ouvrante) != c) {
            echoue(position, 1,
                c == u']' ? tr("\"]\" ne ferme pas \"(\" : \")\" attendue")
                          : tr("\")\" ne ferme pas \"[\" : \"]\" attendu"));
        }
        if (ouvert.atomes.empty())
            echoue(ouvert.position, position + 1 - ouvert.position,
                tr("Rien entre \"%1\" et \"%2\"").arg(ouvert.ouvrante).arg(c));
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
        poseEnAttente();
        Atomes &partie = m_niveaux.back().atomes;
        if (partie.empty()) {
            if (m_point >= 0)
                echoue(m_point, 1, tr("Une formule est attendue après \"%1\"").arg(m_texte[m_point]));
            if (position < m_texte.size() && estPointHydrate(m_texte[position]))
                echoue(position, 1, tr("Une formule est attendue avant \"%1\"").arg(m_texte[position]));
            return;
        }
        ajoute(m_total, partie, m_coefficient, m_point + 1, position);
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
    Atomes m_total;
    qint64 m_coefficient = 1;
    qsizetype m_point = -1;
    qsizetype m_finCorps = 0;
    QString m_ecrite;
};

} // namespace

Formule analyseFormule(QStringView texte, const Elements &elements)
{
    return Lecteur(texte, elements).lis();
}
