/*
 * Loads the element table once from the element file and serves its records by Z or by lookup. The
 * constructor runs on the first call to table() and ends the program if the file cannot be opened
 * or read. It stores each record at the index of its own z. Lookups scan Z upward and return the
 * first match.
 */
#include "Elements.h"

#include "LectureElements.h"

#include <QFile>

#include <stdexcept>
#include <string>

Elements::Elements()
{
    QFile fichier(cheminElements.toString());
    // qFatal ends the program, so no table is ever built without its records.
    if (!fichier.open(QIODevice::ReadOnly))
        qFatal("The element file is not in the program: %s", qPrintable(fichier.errorString()));
    try {
        for (Element &e : litElements(fichier.readAll()))
            m_elements[std::size_t(e.z)] = std::move(e);
    } catch (const ElementsIllisibles &e) {
        qFatal("The element file is not readable: %s", e.what());
    }
}

const Elements &Elements::table()
{
    // A function-local static: it is built on the first call, and C++ makes that initialisation
    // happen once even across threads.
    static const Elements elements;
    return elements;
}

const Element &Elements::operator[](int z) const
{
    if (!forme::connu(z))
        throw std::out_of_range("Elements: no element " + std::to_string(z));
    return m_elements[std::size_t(z)];
}

template<typename Critere> int Elements::premier(Critere critere) const
{
    for (int z = forme::premierElement; z <= forme::dernierElement; ++z) {
        if (critere(m_elements[std::size_t(z)]))
            return z;
    }
    // 0 is never a known Z, so it means no element matched.
    return 0;
}

int Elements::parSymbole(QStringView texte) const
{
    return premier([texte](const Element &e) { return e.symbole == texte; });
}

int Elements::parSymboleSansCasse(QStringView texte) const
{
    return premier([texte](const Element &e) { return texte.compare(e.symbole, Qt::CaseInsensitive) == 0; });
}

int Elements::parNom(QStringView texte) const
{
    return premier([texte](const Element &e) { return e.nom == texte; });
}
