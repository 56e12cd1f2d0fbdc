#pragma once

#include <QMap>
#include <QString>

#include <optional>

namespace ui {

// The program's settings file, in the ini form ("[groupe]" lines, then
// "cle=valeur" lines), read and written whole by the program itself: Qt's
// QSettings blocks on a tube in its place, and on a full disk it cuts the
// file short and reports success. Values are kept as they are written, so
// that keys another version of the program wrote come back unchanged.
class FichierReglages
{
public:
    explicit FichierReglages(const QString &chemin);

    // What the file holds, or nothing when there is no ordinary file to read
    // (FichierOrdinaire.h). Lines that are no setting are dropped.
    void lit();

    // By "groupe/cle"; an empty string for a key the file does not hold.
    QString valeur(const QString &cle) const;
    void setValeur(const QString &cle, const QString &valeur);

    // Writes every value, whole or not at all (EcritureFichier.h), making
    // the file's folder if needed. Returns why it failed, or nothing.
    std::optional<QString> enregistre() const;

private:
    QString m_chemin;
    QMap<QString, QString> m_valeurs; // by "groupe/cle"
};

} // namespace ui
