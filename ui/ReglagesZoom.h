#pragma once

#include "FichierReglages.h"

#include <QObject>

namespace ui {

class Zoom;

// The pupil's zoom level and full-screen state, remembered between runs in
// the settings file `fichier`. What cannot be read from it (no file, a
// damaged one, a value out of range, something else than a file at its
// name) is left as it is, at 100 %; each change afterwards is written,
// replacing what was there.
class ReglagesZoom : public QObject
{
    Q_OBJECT

public:
    ReglagesZoom(Zoom &zoom, const QString &fichier);

    // Starts remembering the changes; what is set before (for one run, from
    // the command line) is not written.
    void retiens();

Q_SIGNALS:
    // A change could not be written, in French with the reason: said for the
    // first failure of the run only, the next ones would say the same.
    void nonEnregistres(const QString &message);

private:
    void enregistre(const QString &cle, const QString &valeur);

    Zoom &m_zoom;
    QString m_chemin;
    FichierReglages m_reglages;
    bool m_echecDit = false;
};

// Where the program keeps its settings: classification/classification.ini in
// the user's configuration folder.
QString fichierReglagesDuProgramme();

} // namespace ui
