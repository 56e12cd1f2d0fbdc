/*
 * Keeps settings as a map from "groupe/cle" to raw strings. lit refills the map from the ini file.
 * valeur and setValeur put a key without a slash under General. enregistre writes the map back
 * group by group through ecritFichier.
 */
#include "FichierReglages.h"

#include "EcritureFichier.h"
#include "FichierOrdinaire.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

// Where QSettings puts the keys outside any group.
const QString groupeGeneral = u"General"_s;

} // namespace

FichierReglages::FichierReglages(const QString &chemin)
    : m_chemin(chemin)
{ }

void FichierReglages::lit()
{
    m_valeurs.clear();
    QFile fichier(m_chemin);
    // A refused path or a file that will not open leaves the map empty.
    if (refusDuChemin(m_chemin) || !fichier.open(QIODevice::ReadOnly))
        return;
    QString groupe = groupeGeneral;
    for (const QByteArray &brute : fichier.readAll().split('\n')) {
        const QString ligne = QString::fromUtf8(brute).trimmed();
        if (ligne.startsWith(u'[') && ligne.endsWith(u']')) {
            // "[ Zoom ]" gives the group "Zoom". Keys that follow belong to it until the next
            // header.
            groupe = ligne.sliced(1, ligne.size() - 2).trimmed();
            continue;
        }
        const qsizetype egal = ligne.indexOf(u'=');
        // A line with no "=", with "=" first (an empty key), or starting with ";" is dropped.
        if (egal > 0 && !ligne.startsWith(u';'))
            m_valeurs.insert(groupe + u'/' + ligne.first(egal).trimmed(), ligne.sliced(egal + 1).trimmed());
    }
}

QString FichierReglages::valeur(const QString &cle) const
{
    return m_valeurs.value(cle.contains(u'/') ? cle : groupeGeneral + u'/' + cle);
}

void FichierReglages::setValeur(const QString &cle, const QString &valeur)
{
    m_valeurs.insert(cle.contains(u'/') ? cle : groupeGeneral + u'/' + cle, valeur);
}

std::optional<QString> FichierReglages::enregistre() const
{
    QString texte;
    QString groupe;
    for (auto [cle, valeur] : m_valeurs.asKeyValueRange()) {
        const qsizetype barre = cle.lastIndexOf(u'/');
        // QMap keeps keys sorted, so all keys sharing a "groupe/" prefix are adjacent. Each header
        // is written once, with a blank line before every header but the first.
        if (const QString sien = cle.first(barre); sien != groupe) {
            texte += (texte.isEmpty() ? u""_s : u"\n"_s) + u'[' + sien + u"]\n"_s;
            groupe = sien;
        }
        texte += cle.sliced(barre + 1) + u'=' + valeur + u'\n';
    }
    // The folder is made first, since writing in a missing folder fails.
    QDir().mkpath(QFileInfo(m_chemin).absolutePath());
    return ecritFichier(m_chemin, texte.toUtf8());
}

} // namespace ui
