/*
 * Reports the first frame when CLASSIFICATION_PREMIERE_IMAGE is set. signalePremiereImage installs
 * a watcher on the window, and at the first paint event the watcher prints the steady-clock time
 * and the process CPU time, both in nanoseconds. If the variable's value is "quitte", the
 * application then exits.
 */
#include "PremiereImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

class GuetteurPremiereImage : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed at once, so only the first paint is reported.
            objet->removeEventFilter(this);
            // Left to the event loop: it runs once the window and its children
            // are painted and the frame is flushed to the screen.
            QTimer::singleShot(0, this, [this] {
                const auto instant = std::chrono::steady_clock::now().time_since_epoch();
                timespec processeur {};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processeur);
                std::printf("premiere-image %lld %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(instant).count()),
                    static_cast<long long>(processeur.tv_sec) * 1'000'000'000 + processeur.tv_nsec);
                std::fflush(stdout);
                if (qEnvironmentVariable("CLASSIFICATION_PREMIERE_IMAGE") == QLatin1String("quitte"))
                    QCoreApplication::exit(0);
                // The watcher deletes itself after its one report.
                deleteLater();
            });
        }
        // Never consumes the event, so the window still paints.
        return false;
    }
};

} // namespace

void signalePremiereImage(QWidget &fenetre)
{
    if (qEnvironmentVariableIsSet("CLASSIFICATION_PREMIERE_IMAGE"))
        fenetre.installEventFilter(new GuetteurPremiereImage(&fenetre));
}
