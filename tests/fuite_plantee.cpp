#include <QCoreApplication>
#include <QTimer>

// A leak planted in code of the program's own, called from Qt's event loop as
// most of the program is: the sanitizer run must report it, which shows that
// the suppressions hide only what Qt and the system keep for the whole run.
namespace {

void planteUneFuite()
{
    int *perdu = new int[64];
    perdu[0] = 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTimer::singleShot(0, &application, [] {
        planteUneFuite();
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
