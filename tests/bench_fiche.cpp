#include "Carte.h"
#include "FenetrePrincipale.h"
#include "FicheElement.h"
#include "Forme.h"
#include "Session.h"
#include "Surface.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>

namespace {

class FenetreMinimale : public FenetrePrincipale
{
public:
    Session session; // in the physical states, as at start-up
    QPixmap imageCase(int, qreal ratio) const override
    {
        QPixmap image(QSize(41, 49) * ratio);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        return image;
    }
    QRect cadre() const override { return {}; }
    void dechargeRecherche() override { }
};

} // namespace

// The card's whole sheet, drawn for each of the 103 elements in turn, as the
// arrows redraw it.
class BenchFiche : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fiche_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("103 cards, ratio 1") << 1.0;
        QTest::newRow("103 cards, ratio 2") << 2.0;
    }

    // Reported per run of 103 cards.
    void fiche()
    {
        QFETCH(qreal, ratio);
        const int mode = Session().mode(); // the physical states, as at start-up
        ui::Surface feuille(tailleFiche, ratio);
        QBENCHMARK
        {
            for (int z = forme::premierElement; z <= forme::dernierElement; ++z)
                ::fiche(feuille, z, mode);
            feuille.image();
        }
    }

    // One step of a held Right arrow on a shown card, redraw and repaint
    // included: at a keyboard's repeat rate of 30 a second a step has 33 ms.
    void heldArrowStep()
    {
        FenetreMinimale principale;
        principale.session.setNumero(55); // caesium: a long period to walk
        Carte carte(principale.session, principale);
        carte.show();
        QVERIFY(QTest::qWaitForWindowActive(&carte));
        const QWidget *apres = carte.findChild<QWidget *>(QStringLiteral("apres"));
        QBENCHMARK
        {
            // Along the period, and back along it from its end.
            QTest::keyClick(QApplication::focusWidget(), apres->isHidden() ? Qt::Key_Left : Qt::Key_Right);
            carte.repaint();
        }
    }
};

QTEST_MAIN(BenchFiche)
#include "bench_fiche.moc"
