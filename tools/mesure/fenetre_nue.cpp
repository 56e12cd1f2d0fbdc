// The reference for start-up and memory: a bare Qt window of the main
// window's client size that paints what its first frame shows at least, the
// background gradient and 103 labelled boxes in the program's faces, so that
// it loads the fonts too. Built and started the same way as the program.
#include "PremiereImage.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class FenetreNue : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter peintre(this);
        peintre.fillRect(rect(), Qt::white);
        constexpr int derniere = 600;
        for (int y = 0; y <= derniere; ++y) {
            const int a = qRound(255 - double(y) / derniere * 55);
            const int b = qRound(255 - double(y) / derniere * 75);
            peintre.setPen(QColor(a, a, b));
            peintre.drawLine(0, y, 800, y);
        }

        QFont numero(QStringLiteral("Liberation Sans"));
        numero.setPixelSize(9);
        QFont symbole(QStringLiteral("Liberation Sans"));
        symbole.setPixelSize(16);
        symbole.setBold(true);
        QFont nom(QStringLiteral("Liberation Serif"));
        nom.setPixelSize(8);
        constexpr int colonnes = 18;
        for (int z = 1; z <= 103; ++z) {
            const QRect boite(32 + 40 * ((z - 1) % colonnes), 88 + 48 * ((z - 1) / colonnes), 41, 49);
            peintre.setPen(Qt::black);
            peintre.drawRect(boite.adjusted(0, 0, -1, -1));
            peintre.setFont(numero);
            peintre.drawText(boite.topLeft() + QPoint(1, 10), QString::number(z));
            peintre.setFont(symbole);
            const QChar lettres[] = { QChar(u'A' + z % 26), QChar(u'a' + z / 26 % 26) };
            peintre.drawText(boite.topLeft() + QPoint(10, 30), QString(lettres, 2));
            peintre.setFont(nom);
            peintre.drawText(boite.topLeft() + QPoint(4, 44), QStringLiteral("élément %1").arg(z));
        }
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FenetreNue fenetre;
    fenetre.setWindowTitle(QStringLiteral("Fenêtre nue"));
    fenetre.setFixedSize(801, 542);
    signalePremiereImage(fenetre);
    fenetre.show();
    return QApplication::exec();
}
