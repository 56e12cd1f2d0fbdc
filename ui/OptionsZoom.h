#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace ui {

// What the command line asks for one run (a classroom launcher):
// `--zoom PERCENT` and `--plein-ecran`; `--help` lists them in French.
struct OptionsZoom {
    std::optional<int> pourcentage;
    bool pleinEcran = false;
    bool aide = false;
    QString texteAide;
    // Why the zoom asked was not taken, in French; empty when it was.
    QString erreur;
    // The options the program does not know, named in French and followed by
    // the usage; empty when there are none. They change nothing else.
    QString inconnues;
};

inline constexpr int pourcentageMinimal = 50;
inline constexpr int pourcentageMaximal = 400;

OptionsZoom litOptions(const QStringList &arguments);

class Zoom;
// Sets the zoom for this run: the percentage asked, 100 % when the one asked
// was refused, and full screen when asked.
void appliqueOptions(const OptionsZoom &options, Zoom &zoom);

} // namespace ui
