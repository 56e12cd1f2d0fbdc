// The reference for start-up and memory: a bare Qt window of the main
// window's size, built and measured the same way as the program.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("Fenêtre nue"));
    fenetre.setFixedSize(801, 542);
    fenetre.show();
    return QApplication::exec();
}
