/*
 * Draws a sheet's questions reproducibly. genere seeds a Tirage with the sheet number and fills
 * two pools: element numbers of the range, and family codes with a member in it. For each question
 * it draws an enabled kind whose pool is not empty, then takes a subject out of that pool.
 */
#include "Generateur.h"

#include "Elements.h"

#include <random>

namespace exercices {

namespace {

constexpr int nombreFamilles = 4;

// A whole number from 0 to n - 1, by rejection so that it is unbiased,
// rather than through std::uniform_int_distribution whose algorithm each
// standard library chooses.
class Tirage
{
public:
    explicit Tirage(quint32 graine)
        : m_moteur(graine)
    { }

    int entier(int n)
    {
        // There are 2^32 outputs. limite is the largest multiple of n not above that, and higher
        // values are drawn again, so each remainder has as many sources. For n = 3, 2^32 % 3 = 1,
        // so only 4294967295 is rejected. n must be at least 1.
        const quint64 etendue = quint64(std::mt19937::max()) + 1;
        const quint64 limite = etendue - etendue % quint64(n);
        quint64 valeur;
        do
            valeur = m_moteur();
        while (valeur >= limite);
        return int(valeur % quint64(n));
    }

    // Takes one element out of the list at random.
    int retire(QList<int> &reste)
    {
        const int choisi = reste.at(entier(int(reste.size())));
        reste.removeOne(choisi);
        return choisi;
    }

private:
    std::mt19937 m_moteur;
};

} // namespace

QList<Question> genere(const Reglage &reglage)
{
    QList<Question> questions;
    // Out-of-bounds settings have no number and give no questions. A number is at most 4 191 999,
    // so it fits the 32-bit seed.
    const auto numero = numeroFiche(reglage);
    if (!numero)
        return questions;
    Tirage tirage { quint32(*numero) };
    const int dernier = dernierElement(reglage.etendue);

    QList<int> elements;
    for (int z = 1; z <= dernier; ++z)
        elements.append(z);
    QList<int> familles;
    for (int code = 1; code <= nombreFamilles; ++code) {
        for (int z = 1; z <= dernier; ++z) {
            if (int(Elements::table()[z].famille) == code) {
                familles.append(code);
                break;
            }
        }
    }

    while (questions.size() < reglage.nombre) {
        QList<Sorte> possibles;
        for (Sorte sorte : toutesLesSortes) {
            if (reglage.sortes.testFlag(sorte) && !(sorte == famille ? familles : elements).isEmpty())
                possibles.append(sorte);
        }
        if (possibles.isEmpty())
            break;
        const Sorte sorte = possibles.at(tirage.entier(int(possibles.size())));
        const int sujet = tirage.retire(sorte == famille ? familles : elements);
        questions.append({ sorte, sujet, dernier });
    }
    return questions;
}

} // namespace exercices
