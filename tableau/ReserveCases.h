#pragma once

#include "Vue.h"

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

// The box pictures of the last run, kept in the user's cache: the next start
// shows them at once instead of drawing the 103 boxes before its first frame.
// They are kept with what they were drawn for; pictures drawn for anything
// else, by another build of the program, or read from a file that is not
// whole, are never shown.
class ReserveCases
{
public:
    // What a set of box pictures was drawn for.
    struct Cle {
        qreal ratio = 1.0; // the zoom times the pixel ratio
        ui::Vue vue;

        bool operator==(const Cle &) const = default;
    };

    // `edition` names the build that draws: a picture kept by another is stale.
    ReserveCases(QString fichier, QString edition);
    // In the user's cache, for this build of the program and of Qt.
    static ReserveCases duProgramme();

    // The pictures kept for `cle`, one per element in order, if the file holds them whole.
    std::optional<std::vector<QImage>> lit(const Cle &cle) const;
    // Replaces what is kept; a failure only costs the next start its head start.
    void ecrit(const Cle &cle, const std::vector<QImage> &images) const;

private:
    QString m_fichier;
    QString m_edition;
};
