/*
 * Turns a Question (a kind, its subject and the end of its range) into what the table and the
 * printed sheet need: the answer shape, the statement, the expected boxes and answer text, and the
 * hints to hide. Each method switches on sorte, and the kinds that break out of a switch share the
 * return after it. The free helpers format element data for these texts.
 */
#include "Question.h"

#include "Article.h"
#include "Elements.h"
#include "Indices.h"
#include "Textes.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace exercices {

namespace {

// The families by their plural, as a teacher says them.
QString nomFamille(int code)
{
    // Codes other than 1 to 3 all name the noble gases.
    switch (code) {
    case 1:
        return Textes::tr("métaux alcalins");
    case 2:
        return Textes::tr("métaux alcalino-terreux");
    case 3:
        return Textes::tr("halogènes");
    default:
        return Textes::tr("gaz nobles");
    }
}

} // namespace

QString designation(int z)
{
    const Element &element = Elements::table()[z];
    return Textes::tr("%1 (%2)").arg(element.nom, element.symbole);
}

QString symboles(const QSet<int> &cases)
{
    // Sorted by atomic number, so the symbols follow the table's order whatever the set's order.
    // An empty set is written "(aucune case)".
    QList<int> liste(cases.begin(), cases.end());
    std::sort(liste.begin(), liste.end());
    QStringList ecrits;
    for (int z : liste)
        ecrits.append(Elements::table()[z].symbole);
    return ecrits.isEmpty() ? Textes::tr("(aucune case)") : ecrits.join(u", "_s);
}

QString structureEcrite(int z)
{
    const QString &couches = Elements::table()[z].couches;
    // Shell letters are paired by position with the space-separated electron counts, up to the
    // shorter of the two.
    const QStringList electrons = Elements::table()[z].structure.split(u' ', Qt::SkipEmptyParts);
    QStringList parties;
    for (qsizetype i = 0; i < couches.size() && i < electrons.size(); ++i) {
        // Palladium's empty O shell is not written: "K² L⁸ M¹⁸ N¹⁸".
        if (const int nombre = electrons.at(i).toInt(); nombre > 0)
            parties.append(couches.at(i) + indices::enExposants(nombre));
    }
    return parties.join(u' ');
}

Saisie Question::saisie() const
{
    switch (sorte) {
    case symboleDe:
    case nomDuNumero:
        return Saisie::texte;
    case famille:
        return Saisie::plusieursCases;
    case metal:
        return Saisie::ouiNon;
    case ouEstNom:
    case ouEstSymbole:
    case structureElectronique:
        break;
    }
    return Saisie::uneCase;
}

QString Question::enonce(Support support, int rang) const
{
    // Only the box kinds and the families are worded differently on a sheet, where the pupil
    // writes rang in the boxes; on the table rang is not used.
    const bool fiche = support == Support::fiche;
    const QString numero = QString::number(rang);
    switch (sorte) {
    case ouEstNom:
    case ouEstSymbole: {
        const QString element
            = sorte == ouEstNom ? article::avecArticle(Elements::table()[sujet].nom) : Elements::table()[sujet].symbole;
        return fiche ? Textes::tr("Où est %1 ? Écris %2 dans sa case.").arg(element, numero)
                     : Textes::tr("Où est %1 ?").arg(element);
    }
    case symboleDe:
        return Textes::tr("Quel est le symbole %1 ?").arg(article::avecDe(Elements::table()[sujet].nom));
    case nomDuNumero:
        return Textes::tr("Quel élément a pour numéro atomique %1 ?").arg(sujet);
    case famille:
        return fiche ? Textes::tr("Écris %1 dans la case de chacun des %2.").arg(numero, nomFamille(sujet))
                     : Textes::tr("Clique sur tous les %1").arg(nomFamille(sujet));
    case metal:
        return Textes::tr("%1 est-il un métal ?")
            .arg(article::majusculeInitiale(article::avecArticle(Elements::table()[sujet].nom)));
    case structureElectronique:
        break;
    }
    return fiche
        ? Textes::tr("Quel élément a la structure %1 ? Écris %2 dans sa case.").arg(structureEcrite(sujet), numero)
        : Textes::tr("Quel élément a la structure %1 ?").arg(structureEcrite(sujet));
}

QSet<int> Question::casesAttendues() const
{
    if (sorte != famille)
        return { sujet };
    QSet<int> membres;
    // A family's boxes are its members from 1 to dernier. A family with no member in the range
    // gives an empty set, and genere never draws such a family.
    for (int z = 1; z <= dernier; ++z) {
        if (int(Elements::table()[z].famille) == sujet)
            membres.insert(z);
    }
    return membres;
}

QString Question::reponseAttendue() const
{
    switch (sorte) {
    case symboleDe:
        return Elements::table()[sujet].symbole;
    case nomDuNumero:
        return designation(sujet);
    case famille:
        return symboles(casesAttendues());
    case metal:
        return Elements::table()[sujet].metal ? Textes::tr("Oui") : Textes::tr("Non");
    case ouEstNom:
    case ouEstSymbole:
    case structureElectronique:
        break;
    }
    // The box kinds answer with the element and its box, as "sodium (Na), case n° 11".
    return Textes::tr("%1, case n° %2").arg(designation(sujet)).arg(sujet);
}

Indices Question::indicesCaches() const
{
    // Each kind hides the read-out or colour mode that would answer it: the name for ouEstNom, the
    // symbol for the symbol questions, and both for nomDuNumero. No kind hides the number.
    switch (sorte) {
    case ouEstNom:
        return indiceNom;
    case ouEstSymbole:
    case symboleDe:
        return indiceSymbole;
    case nomDuNumero:
        return indiceNom | indiceSymbole;
    case famille:
        return indiceFamille;
    case metal:
        return indiceMetal;
    case structureElectronique:
        break;
    }
    // Counting the electrons up to the atomic number is what is asked.
    return {};
}

} // namespace exercices
