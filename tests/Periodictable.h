#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// Molar masses from Debian's python3-periodictable, an implementation
// independent of the program's, installed by tools/dependances beside the
// system's python3 (PYTHON_PERIODICTABLE).
namespace periodictable {

// The masses of these formulas, written in periodictable's syntax, from one
// run of python3; empty, with `erreur` set, when it cannot give them all.
inline QList<double> masses(const QStringList &formules, QString &erreur)
{
    static constexpr auto script = R"(
import sys
import periodictable
for ligne in sys.stdin:
    print(repr(periodictable.formula(ligne.strip()).mass))
)";
    QProcess python;
    python.start(QStringLiteral(PYTHON_PERIODICTABLE), { QStringLiteral("-c"), QString::fromUtf8(script) });
    python.write((formules.join(u'\n') + u'\n').toUtf8());
    python.closeWriteChannel();
    if (!python.waitForFinished(60'000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        erreur = QString::fromUtf8(python.readAllStandardError()) + python.errorString()
            + QStringLiteral(" (install python3-periodictable: tools/dependances)");
        return {};
    }
    QList<double> lues;
    for (const QByteArray &sortie : python.readAllStandardOutput().trimmed().split('\n'))
        lues.append(sortie.toDouble());
    if (lues.size() != formules.size()) {
        erreur = QStringLiteral("periodictable gave %1 masses for %2 formulas").arg(lues.size()).arg(formules.size());
        return {};
    }
    return lues;
}

} // namespace periodictable
