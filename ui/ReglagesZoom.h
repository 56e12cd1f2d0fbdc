#pragma once

#include <QObject>
#include <QSettings>

namespace ui {

class Zoom;

// The pupil's zoom level and full-screen state, remembered between runs in
// the settings file `fichier`. What cannot be read from it (no file, a
// damaged one, a value out of range) is left as it is, at 100 %; each change
// afterwards is written, replacing what was there.
class ReglagesZoom : public QObject
{
    Q_OBJECT

public:
    ReglagesZoom(Zoom &zoom, const QString &fichier);

    // Starts remembering the changes; what is set before (for one run, from
    // the command line) is not written.
    void retiens();

private:
    Zoom &m_zoom;
    QSettings m_reglages;
};

} // namespace ui
