/*
 * Checks the element graphs pixel by pixel, along with the window that shows them. `tracegraphe`
 * draws a chosen graph onto a `ui::Surface` of the client size and returns a `Trace` holding the Z
 * axis height and the title. The tests compare pixels of that image against references, including
 * text drawn alone in the same font at the expected place. Window tests build `Graphe` from the
 * shared `Session`'s choice of graph and drive the pointer and keyboard, checking the guides,
 * tooltip, context menu and clipboard copy. The read-out text and the nearest-element lookup in
 * `lecture` are checked directly.
 */
#include "DispositionGraphe.h"
#include "Echelles.h"
#include "Elements.h"
#include "Formats.h"
#include "Graphe.h"
#include "Lecture.h"
#include "Session.h"
#include "Surface.h"
#include "Tracegraphe.h"
#include "VueRetenue.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QToolTip>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every rendering uses the same client size as the graph window, so pixel positions match between
// direct renders and the window's view.
constexpr QSize client = dispositionGraphe::client;
constexpr int hauteurImage = client.height();

// Pairs the drawn image with what `tracegraphe` reports about it.
struct Rendu {
    QImage image;
    Trace trace;
};

// Renders one choice at density 1.0, so each logical pixel is one image pixel.
Rendu rendu(int choixgraphe)
{
    ui::Surface surface(client, 1.0);
    const Trace trace = tracegraphe(surface, choixgraphe);
    return { surface.image(), trace };
}

void preparePolice(ui::Surface &surface)
{
    surface.setFace(ui::Face::Arial);
    surface.setTaille(10);
}

// Measures text in the graph's font. The 1×1 surface only supplies font metrics.
QSizeF tailleTexte(const QString &texte)
{
    ui::Surface surface(QSize(1, 1));
    preparePolice(surface);
    return QSizeF(surface.largeurTexte(texte), surface.hauteurTexte(texte));
}

// The text written alone at `position` in the graph's font.
QImage texteSeul(const QString &texte, QPointF position, QColor couleur = ui::noir)
{
    // Uses the same size and density as `rendu`, so pixels can be compared position by position.
    ui::Surface surface(client, 1.0);
    preparePolice(surface);
    surface.setCouleurTexte(couleur);
    surface.setPosition(position);
    surface.ecrit(texte);
    return surface.image();
}

// Bounds are inclusive on all sides. Any pixel that is not pure white counts as ink.
bool aDeLEncre(const QImage &image, QRect zone)
{
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (image.pixelColor(x, y) != ui::blanc)
                return true;
    return false;
}

// Checks that the graph shows, inside `zone`, exactly the pixels of the text
// written alone at `position`, and that the text does show there.
void verifieTexte(const QImage &graphe, const QString &texte, QPointF position, QRect zone, QColor couleur = ui::noir)
{
    // The reference must have ink in the zone, so an empty zone cannot pass by matching blank
    // against blank.
    const QImage attendu = texteSeul(texte, position, couleur);
    QVERIFY2(aDeLEncre(attendu, zone), qPrintable(texte));
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            QVERIFY2(graphe.pixelColor(x, y) == attendu.pixelColor(x, y),
                qPrintable(u"%1 at (%2, %3)"_s.arg(texte).arg(x).arg(y)));
}

// The rows of column x where the graph is light blue.
QList<int> bleusDeLaColonne(const QImage &image, int x)
{
    // Exact colour match, so only pixels drawn in that exact blue count.
    QList<int> lignes;
    for (int y = 0; y < hauteurImage; ++y)
        if (image.pixelColor(x, y) == ui::bleu)
            lignes.append(y);
    return lignes;
}

// Z maps to x = 80 + 6Z, so hydrogen is at 86, tin (Z 50) at 380 and Z 100 at 680.
int xDeZ(int z)
{
    return 80 + 6 * z;
}

} // namespace

// `session` persists across test functions, so each window test sets the graph choice before
// building its `Graphe`.
class TestGraphe : public QObject
{
    Q_OBJECT

    Session session;

private Q_SLOTS:

    void theZAxisWithItsTicksAndLabelsLiesAtYorigine_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<int>("yorigine");
        // Ticks, and labels, whose place no data crosses.
        QTest::addColumn<QList<int>>("mineurs");
        QTest::addColumn<QList<int>>("majeurs");
        // Choice 1 starts its minor ticks at Z 2 because the isotope data crosses the tick at Z 1.
        const QList<int> premierEtDernier { 1, 105 };
        const QList<int> tous { 10, 20, 30, 40, 50, 60, 70, 80, 90, 100 };
        // Choices 0 to 2 put the Z axis at y = 520, and choices 3 to 5 put it at 460, leaving room
        // for temperatures below zero.
        QTest::newRow("no graph 0") << 0 << 520 << premierEtDernier << tous;
        QTest::newRow("isotopes") << 1 << 520 << QList<int> { 2, 105 } << tous;
        QTest::newRow("radius") << 2 << 520 << premierEtDernier << tous;
        // Only the label at 100 is checked for temperatures, because the data line crosses the
        // other label places.
        QTest::newRow("melting") << 3 << 460 << premierEtDernier << QList<int> { 100 };
        QTest::newRow("boiling") << 4 << 460 << premierEtDernier << QList<int> { 100 };
        QTest::newRow("no graph 5") << 5 << 460 << premierEtDernier << tous;
    }

    void theZAxisWithItsTicksAndLabelsLiesAtYorigine()
    {
        QFETCH(int, choix);
        QFETCH(int, yorigine);
        QFETCH(QList<int>, mineurs);
        QFETCH(QList<int>, majeurs);
        const Rendu r = rendu(choix);
        const QImage &image = r.image;
        QCOMPARE(r.trace.yorigine, yorigine);

        // The axis and its arrow head.
        QCOMPARE(image.pixelColor(81, yorigine), ui::noir);
        // The axis runs to x = 739, and the arrow head's arms reach back to x = 730, five rows
        // above and below.
        QCOMPARE(image.pixelColor(739, yorigine), ui::noir);
        QCOMPARE(image.pixelColor(741, yorigine), ui::blanc);
        QCOMPARE(image.pixelColor(730, yorigine - 5), ui::noir);
        QCOMPARE(image.pixelColor(730, yorigine + 5), ui::noir);
        QCOMPARE(image.pixelColor(729, yorigine - 5), ui::blanc);

        // Grey minor ticks for Z = 1 to 105, over the axis.
        for (int z : mineurs) {
            // Minor ticks span yorigine−2 to yorigine+3 and are drawn over the axis line, so the
            // axis pixel itself is grey.
            QCOMPARE(image.pixelColor(xDeZ(z), yorigine - 2), ui::gris);
            QCOMPARE(image.pixelColor(xDeZ(z), yorigine), ui::gris);
            QCOMPARE(image.pixelColor(xDeZ(z), yorigine + 3), ui::gris);
            QCOMPARE(image.pixelColor(xDeZ(z), yorigine - 3), ui::blanc);
            QCOMPARE(image.pixelColor(xDeZ(z), yorigine + 4), ui::blanc);
        }
        // Z 106 is past the last tick, so it must be blank.
        QCOMPARE(image.pixelColor(xDeZ(106), yorigine - 2), ui::blanc);

        // Black major ticks every ten, labelled below and centred on the tick.
        for (int z : majeurs) {
            // Major ticks reach one row further each way than minor ones, from yorigine−3 to +4,
            // and are black.
            QCOMPARE(image.pixelColor(xDeZ(z), yorigine - 3), ui::noir);
            QCOMPARE(image.pixelColor(xDeZ(z), yorigine + 4), ui::noir);
            QCOMPARE(image.pixelColor(xDeZ(z), yorigine - 4), ui::blanc);
            const QString texte = QString::number(z);
            const QSizeF taille = tailleTexte(texte);
            // Centres the label on the tick, with its top at yorigine + 2.
            const QPointF position(xDeZ(z) - taille.width() / 2, yorigine + 2);
            // Below the tick's end.
            const QRect zone(QPoint(int(position.x()) - 1, yorigine + 5),
                QPoint(int(position.x() + taille.width()) + 1, int(position.y() + taille.height())));
            verifieTexte(image, texte, position, zone);
        }

        // The axis title is written at x = 650, 24 rows above the axis.
        const QString titre = u"Numéro atomique (Z)"_s;
        const QSizeF taille = tailleTexte(titre);
        verifieTexte(image, titre, QPointF(650, yorigine - 24),
            QRect(649, yorigine - 24, int(taille.width()) + 3, int(taille.height())));
    }

    void aChoiceThatIsNoGraphDrawsTheZAxisAlone_data()
    {
        QTest::addColumn<int>("choix");
        QTest::newRow("0") << 0;
        QTest::newRow("5") << 5;
        QTest::newRow("-1") << -1;
    }

    // A choice that is no graph must leave the title empty and draw neither data nor a vertical
    // axis.
    void aChoiceThatIsNoGraphDrawsTheZAxisAlone()
    {
        QFETCH(int, choix);
        const Rendu r = rendu(choix);
        QVERIFY(r.trace.titre.isEmpty());
        // Ink at x = 80 on yorigine shows that the Z axis is drawn.
        QVERIFY(aDeLEncre(r.image, QRect(80, r.trace.yorigine, 1, 1)));
        // Nothing left of x = 80 means there is no vertical axis and no labels.
        QVERIFY(!aDeLEncre(r.image, QRect(0, 0, 80, hauteurImage)));
        // Nothing above yorigine − 25, which is the room the Z axis title takes.
        QVERIFY(!aDeLEncre(r.image, QRect(80, 0, client.width() - 80, r.trace.yorigine - 25)));
    }

    // Each row gives the axis title, the y of the lowest minor tick, a y just past it without a
    // tick, and labels with the y of their ticks.
    void theVerticalAxisCarriesTheScaleOfTheGraph_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<QString>("titreAxe");
        QTest::addColumn<int>("premiereMineure"); // y of the first grey tick
        QTest::addColumn<int>("sansTrait"); // a y just beyond it, without a tick
        QTest::addColumn<QStringList>("etiquettes");
        QTest::addColumn<QList<int>>("yEtiquettes");
        // Isotopes use y = 520 − 2A, so A 10 sits at 500 and A 240 at 40.
        QTest::newRow("isotopes") << 1 << u"Nombre de nucléons (A)"_s << 518 << 519 << QStringList { u"10"_s, u"240"_s }
                                  << QList<int> { 500, 40 };
        // The minor ticks start at 0.002 nm: none at 0.001 nm (y = 518.5).
        QTest::newRow("radius") << 2 << u"Rayon atomique (nm)"_s << 517 << 518
                                << QStringList { u"0,01"_s, u"0,05"_s, u"0,30"_s } << QList<int> { 505, 445, 70 };
        // Melting uses 10 °C per pixel above y = 460: −200 sits at 480 and 4000 at 60.
        QTest::newRow("melting") << 3 << u"Température de fusion (°C)"_s << 486 << 487
                                 << QStringList { u"-200"_s, u"0"_s, u"4000"_s } << QList<int> { 480, 460, 60 };
        // Boiling uses 15 °C per pixel: 4200 sits at 460 − 280 = 180 and 6000 at 60.
        QTest::newRow("boiling") << 4 << u"Température d'ébullition (°C)"_s << 478 << 480
                                 << QStringList { u"0"_s, u"4200"_s, u"6000"_s } << QList<int> { 460, 180, 60 };
    }

    void theVerticalAxisCarriesTheScaleOfTheGraph()
    {
        QFETCH(int, choix);
        QFETCH(QString, titreAxe);
        QFETCH(int, premiereMineure);
        QFETCH(int, sansTrait);
        QFETCH(QStringList, etiquettes);
        QFETCH(QList<int>, yEtiquettes);
        const QImage image = rendu(choix).image;

        // The axis from its arrow head down to y = 520.
        QCOMPARE(image.pixelColor(80, 20), ui::noir);
        // The axis spans y 20 to 520 at x = 80, and its arrow head's arms reach out to x 75 and 85
        // at y = 30.
        QCOMPARE(image.pixelColor(80, 519), ui::noir);
        QCOMPARE(image.pixelColor(80, 19), ui::blanc);
        QCOMPARE(image.pixelColor(80, 521), ui::blanc);
        QCOMPARE(image.pixelColor(85, 30), ui::noir);
        QCOMPARE(image.pixelColor(75, 30), ui::noir);

        // From x = 78 to 83; the isotope graph's red line crosses its right end.
        QCOMPARE(image.pixelColor(78, premiereMineure), ui::gris);
        QCOMPARE(image.pixelColor(81, premiereMineure), ui::gris);
        QCOMPARE(image.pixelColor(77, premiereMineure), ui::blanc);
        QCOMPARE(image.pixelColor(84, premiereMineure), ui::blanc);
        // The row just past the first tick must be blank, which checks where the minor ticks
        // start.
        QCOMPARE(image.pixelColor(78, sansTrait), ui::blanc);

        for (qsizetype i = 0; i < etiquettes.size(); ++i) {
            const int y = yEtiquettes[i];
            // Major ticks reach from x = 77 to 84, a pixel beyond the minor ones on each side.
            QCOMPARE(image.pixelColor(77, y), ui::noir);
            QCOMPARE(image.pixelColor(84, y), ui::noir);
            // Right-aligned on x = 75 and centred on the tick.
            const QSizeF taille = tailleTexte(etiquettes[i]);
            // The zone covers everything left of the tick, 7 rows above and below, so stray ink
            // near the label would fail.
            verifieTexte(
                image, etiquettes[i], QPointF(75 - taille.width(), y - taille.height() / 2), QRect(0, y - 7, 77, 15));
        }

        const QSizeF taille = tailleTexte(titreAxe);
        verifieTexte(image, titreAxe, QPointF(90, 20), QRect(89, 20, int(taille.width()) + 3, int(taille.height())));
    }

    void theIsotopesAreIsolatedPointsBesideTheLineAEquals2Z()
    {
        // Choice 1 plots each isotope as a lone blue pixel at (80 + 6Z, 520 − 2A). For example,
        // tin's A 124 is at y = 520 − 248 = 272.
        const QImage image = rendu(1).image;

        // Tin's eight isotopes in one column, at y = 520 - 2A.
        QCOMPARE(bleusDeLaColonne(image, xDeZ(50)), (QList<int> { 272, 276, 280, 282, 284, 286, 288, 296 }));
        // These elements must have no blue pixel in their column. The rows do not say why.
        for (int z : { 43, 61, 84, 85, 86, 87, 88, 89, 91, 93, 97, 103 })
            QVERIFY2(bleusDeLaColonne(image, xDeZ(z)).isEmpty(), qPrintable(QString::number(z)));
        // Nothing joins the points.
        for (int x = 0; x < client.width(); ++x)
            if ((x - 80) % 6 != 0)
                QVERIFY2(bleusDeLaColonne(image, x).isEmpty(), qPrintable(QString::number(x)));

        // The reference line from the origin to A = 200 at Z = 100.
        QCOMPARE(image.pixelColor(80, 520), ui::rouge);
        // Points on the line y = 520 − 2(x − 80)/6 × 2, for example Z 50 at (380, 320), and the
        // line stops at Z 100.
        QCOMPARE(image.pixelColor(380, 320), ui::rouge);
        QCOMPARE(image.pixelColor(680, 120), ui::rouge);
        QCOMPARE(image.pixelColor(681, 119), ui::blanc);
        // The label of the line is written in red.
        const QString texte = u"A = 2 Z"_s;
        const QSizeF taille = tailleTexte(texte);
        verifieTexte(
            image, texte, QPointF(685, 110), QRect(684, 110, int(taille.width()) + 3, int(taille.height())), ui::rouge);
    }

    void eachValueIsAPointOfTheLine_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<QPoint>("point");
        // Radius uses 1500 px per nm above y = 520. Hydrogen is at x 86, and radon (Z 86) at 0,134
        // nm gives 201 pixels, so y = 319.
        QTest::newRow("hydrogen's radius") << 2 << QPoint(86, 472);
        QTest::newRow("radon's radius, 0.134 nm") << 2 << QPoint(596, 319);
        QTest::newRow("actinium's radius, 0.188 nm") << 2 << QPoint(614, 238);
        // 0,173 nm × 1500 = 259,5, which the row expects to become 260, so y = 260. Nitrogen's
        // 112,5 becomes 112, so y = 408.
        QTest::newRow("americium, 0.173 nm: 259.5 goes to even") << 2 << QPoint(650, 260);
        QTest::newRow("nitrogen, 0.075 nm: 112.5 goes to even") << 2 << QPoint(122, 408);
        // Hydrogen melts below 0 °C, so its point lies under the axis at y = 460, at 486.
        QTest::newRow("hydrogen below the Z axis") << 3 << QPoint(86, 486);
        QTest::newRow("curium, the last melting point") << 3 << QPoint(656, 326);
        // Tungsten (Z 74) at x = 524 is the highest point of the boiling graph, at y = 65.
        QTest::newRow("tungsten boils highest") << 4 << QPoint(524, 65);
    }

    void eachValueIsAPointOfTheLine()
    {
        QFETCH(int, choix);
        QFETCH(QPoint, point);
        QCOMPARE(rendu(choix).image.pixelColor(point), ui::bleu);
    }

    void everyTemperatureLiesAtItsHeight_data()
    {
        QTest::addColumn<int>("choix");
        QTest::newRow("melting") << 3;
        QTest::newRow("boiling") << 4;
    }

    void everyTemperatureLiesAtItsHeight()
    {
        QFETCH(int, choix);
        const QImage image = rendu(choix).image;
        // Matches the scales above: 10 °C per pixel for melting and 15 for boiling.
        const double degresParPixel = choix == 3 ? 10 : 15;
        for (int z = 1; z <= 103; ++z) {
            const Element &e = Elements::table()[z];
            // Elements without a value are skipped, and every element that has one must have a
            // blue pixel at its rounded height.
            if (const std::optional<float> t = choix == 3 ? e.fusion : e.ebullition)
                QVERIFY2(image.pixelColor(xDeZ(z), 460 - ui::arrondi(*t / degresParPixel)) == ui::bleu,
                    qPrintable(QString::number(z)));
        }
    }

    void theLineRunsWithoutGapToTheLastValue_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<int>("dernierZ");
        // Each row gives the last Z that has a value for that choice.
        QTest::newRow("radius") << 2 << 95;
        QTest::newRow("melting") << 3 << 96;
        QTest::newRow("boiling") << 4 << 95;
    }

    void theLineRunsWithoutGapToTheLastValue()
    {
        QFETCH(int, choix);
        QFETCH(int, dernierZ);
        const QImage image = rendu(choix).image;
        // Every column from hydrogen to the last value has blue, so gaps between known values are
        // bridged.
        for (int x = xDeZ(1); x <= xDeZ(dernierZ); ++x)
            QVERIFY2(!bleusDeLaColonne(image, x).isEmpty(), qPrintable(QString::number(x)));
        // Nothing is drawn after the last value, nor before hydrogen's column at x = 85.
        for (int x = xDeZ(dernierZ) + 1; x < client.width(); ++x)
            QVERIFY2(bleusDeLaColonne(image, x).isEmpty(), qPrintable(QString::number(x)));
        QVERIFY(bleusDeLaColonne(image, xDeZ(1) - 1).isEmpty());
    }

    void anElementWithoutValueIsBridgedStraight_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<QPoint>("avant");
        QTest::addColumn<QPoint>("apres");
        // Columns 596 and 614 are Z 86 and 89, so Z 87 and 88 are bridged. The slope is (238 −
        // 319)/18 = −4,5, which allows rows within 5,5 of the line.
        QTest::newRow("francium and radium") << 2 << QPoint(596, 319) << QPoint(614, 238);
        // Columns 272 and 284 are Z 32 and 34, so arsenic (Z 33) is bridged. The slope is 143/12 ≈
        // 11,9, which allows rows within 12,9.
        QTest::newRow("arsenic") << 4 << QPoint(272, 271) << QPoint(284, 414);
    }

    void anElementWithoutValueIsBridgedStraight()
    {
        QFETCH(int, choix);
        QFETCH(QPoint, avant);
        QFETCH(QPoint, apres);
        const QImage image = rendu(choix).image;
        const double pente = double(apres.y() - avant.y()) / (apres.x() - avant.x());
        // A steep line covers a run of rows in each column, about the slope long.
        const double ecart = std::abs(pente) + 1;
        // Only the columns strictly between the two known points are checked, and each must hold
        // only blue near the straight line.
        for (int x = avant.x() + 1; x < apres.x(); ++x) {
            const double y = avant.y() + pente * (x - avant.x());
            const QList<int> bleus = bleusDeLaColonne(image, x);
            QVERIFY2(!bleus.isEmpty(), qPrintable(QString::number(x)));
            for (int ligne : bleus)
                QVERIFY2(std::abs(ligne - y) <= ecart, qPrintable(u"(%1, %2)"_s.arg(x).arg(ligne)));
        }
    }

    void eachChoiceOpensAFreshWindowOverTheMainWindow()
    {
        QWidget principale;
        // The main window's size and position are what each graph window must copy.
        principale.resize(801, 542);
        principale.move(30, 40);
        // For each choice: the expected window title and one pixel that must be a data point in
        // the window's view.
        const struct {
            int choix;
            QString titre;
            QPoint pointDeDonnee;
        } choix[] = {
            { 3, u"Température de fusion en fonction du numéro atomique (Z)"_s, { 86, 486 } },
            { 2, u"Rayon atomique en fonction du numéro atomique (Z)"_s, { 596, 319 } },
            { 1, u"Nombre de nucléons (A) en fonction du numéro atomique (Z)"_s, { 380, 272 } },
            { 4, u"Température d'ébullition en fonction du numéro atomique (Z)"_s, { 524, 65 } },
        };
        for (const auto &c : choix) {
            session.setChoixgraphe(c.choix);
            Graphe graphe(session, &principale);
            QCOMPARE(graphe.windowTitle(), c.titre);
            // The graph window opens at the main window's place and size, with a fixed size and no
            // minimize or maximize buttons.
            QCOMPARE(graphe.pos(), principale.pos());
            QCOMPARE(graphe.size(), principale.size());
            QCOMPARE(graphe.minimumSize(), graphe.maximumSize());
            QVERIFY(!(graphe.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            auto *vue = graphe.findChild<ui::VueRetenue *>();
            QVERIFY(vue);
            // The view fills the whole window, so view coordinates are graph coordinates.
            QCOMPARE(vue->geometry(), graphe.rect());
            const QImage &image = vue->surface().image();
            QCOMPARE(image.pixelColor(c.pointDeDonnee), ui::bleu);
            QCOMPARE(image.pixelColor(5, 5), ui::blanc);
        }
    }

    void aWindowForNoGraphShowsTheZAxisAlone()
    {
        QWidget principale;
        principale.resize(801, 542);
        // Choice 5 is no graph, so its window shows only the Z axis at y = 460.
        session.setChoixgraphe(5);
        Graphe graphe(session, &principale);
        const QImage &image = graphe.findChild<ui::VueRetenue *>()->surface().image();
        QCOMPARE(image.pixelColor(81, 460), ui::noir);
        QVERIFY(!aDeLEncre(image, QRect(0, 0, 80, hauteurImage)));
    }

    void theGuideLinesJoinThePointerToTheAxes_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<QPoint>("pointeur");
        QTest::addColumn<QRect>("line1");
        QTest::addColumn<QRect>("line2");
        QTest::newRow("top-left corner") << 1 << QPoint(80, 20) << QRect(80, 20, 1, 1) << QRect(80, 20, 1, 501);
        QTest::newRow("bottom-right corner")
            << 1 << QPoint(720, 520) << QRect(80, 520, 641, 1) << QRect(720, 520, 1, 1);
        // For choice 3 the Z axis is at 460, so from y = 100 the vertical guide covers 100 to 460,
        // which is 361 rows.
        QTest::newRow("above the temperature axis")
            << 3 << QPoint(400, 100) << QRect(80, 100, 321, 1) << QRect(400, 100, 1, 361);
        // Below the axis the vertical guide runs up to it instead: from 460 to 500, which is 41
        // rows.
        QTest::newRow("below the temperature axis, up to it")
            << 3 << QPoint(300, 500) << QRect(80, 500, 221, 1) << QRect(300, 460, 1, 41);
    }

    void theGuideLinesJoinThePointerToTheAxes()
    {
        QFETCH(int, choix);
        QFETCH(QPoint, pointeur);
        QFETCH(QRect, line1);
        QFETCH(QRect, line2);
        session.setChoixgraphe(choix);
        Graphe graphe(session, nullptr);
        graphe.show();
        // Pointer events need the window to be shown and exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(&graphe));
        auto *vue = graphe.findChild<ui::VueRetenue *>();
        const QImage avant = vue->surface().image();
        // The guides are found by object name and start hidden until the pointer enters the plot
        // area.
        auto *ligne1 = graphe.findChild<QWidget *>(u"guideHorizontal"_s);
        auto *ligne2 = graphe.findChild<QWidget *>(u"guideVertical"_s);
        QVERIFY(ligne1 && ligne2);
        QVERIFY(ligne1->isHidden() && ligne2->isHidden());

        QTest::mouseMove(&graphe, pointeur);
        QVERIFY(ligne1->isVisible() && ligne2->isVisible());
        QCOMPARE(ligne1->geometry(), line1);
        QCOMPARE(ligne2->geometry(), line2);
        QCOMPARE(graphe.cursor().shape(), Qt::CrossCursor);

        // The guides show over the picture and stay out of it.
        const QImage ecran = graphe.grab().toImage();
        // A grab of the window must show black along each guide.
        for (const QRect &ligne : { line1, line2 })
            for (int y = ligne.top(); y <= ligne.bottom(); ++y)
                for (int x = ligne.left(); x <= ligne.right(); ++x)
                    QCOMPARE(ecran.pixelColor(x, y), ui::noir);
        // The guides are separate widgets above the view, so the drawn surface is unchanged.
        QCOMPARE(vue->surface().image(), avant);
    }

    void theGuideLinesHideOutsideThePlotArea_data()
    {
        QTest::addColumn<QPoint>("pointeur");
        QTest::newRow("left of x = 80") << QPoint(79, 300);
        QTest::newRow("right of x = 720") << QPoint(721, 300);
        QTest::newRow("above y = 20") << QPoint(400, 19);
        QTest::newRow("below y = 520") << QPoint(400, 521);
        // (730, 460) is on the Z axis arrow head, which lies beyond x = 720 and so outside the
        // plot area.
        QTest::newRow("over the Z axis's arrow head") << QPoint(730, 460);
    }

    void theGuideLinesHideOutsideThePlotArea()
    {
        QFETCH(QPoint, pointeur);
        session.setChoixgraphe(3);
        Graphe graphe(session, nullptr);
        graphe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&graphe));
        // The pointer is first moved inside so the guides are visible, which makes their hiding
        // observable.
        QTest::mouseMove(&graphe, QPoint(400, 300));
        auto *ligne1 = graphe.findChild<QWidget *>(u"guideHorizontal"_s);
        auto *ligne2 = graphe.findChild<QWidget *>(u"guideVertical"_s);
        QVERIFY(ligne1->isVisible() && ligne2->isVisible());

        QTest::mouseMove(&graphe, pointeur);
        QVERIFY(ligne1->isHidden() && ligne2->isHidden());
        // Outside the plot area the cross cursor goes back to the arrow.
        QCOMPARE(graphe.cursor().shape(), Qt::ArrowCursor);
    }
    void ctrlCCopiesTheGraphDrawnAgainAtTwiceItsSize_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<QPoint>("pointDeDonnee");
        QTest::newRow("isotopes") << 1 << QPoint(380, 272);
        QTest::newRow("melting") << 3 << QPoint(86, 486);
    }

    void ctrlCCopiesTheGraphDrawnAgainAtTwiceItsSize()
    {
        QFETCH(int, choix);
        QFETCH(QPoint, pointDeDonnee);
        session.setChoixgraphe(choix);
        Graphe graphe(session, nullptr);
        graphe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&graphe));
        auto *vue = graphe.findChild<ui::VueRetenue *>();
        // The view's image is kept so the test can check that copying does not redraw it.
        const QImage avant = vue->surface().image();
        // The guides show while the copy is made.
        const QPoint pointeur(400, 100);
        QTest::mouseMove(&graphe, QPoint(5, 5)); // the pointer may already stand there
        QTest::mouseMove(&graphe, pointeur);
        QVERIFY(graphe.findChild<QWidget *>(u"guideHorizontal"_s)->isVisible());

        // Clearing first ensures the image read afterwards comes from this copy.
        QGuiApplication::clipboard()->clear();
        QTest::keySequence(&graphe, QKeySequence::Copy);
        const QImage copie = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);

        // The graph drawn at twice the density, pixel for pixel.
        ui::Surface dense(client, 2.0);
        // Copying redraws the graph at density 2.0 instead of scaling the shown image, so the copy
        // must equal a fresh dense render converted to the same format.
        tracegraphe(dense, choix);
        QCOMPARE(copie.size(), client * 2);
        QCOMPARE(copie, dense.image().convertToFormat(QImage::Format_RGB32));
        // At double density the Z axis covers device rows 2y and not 2y + 2.
        const int yorigine = echelles::yorigine(choix);
        QCOMPARE(copie.pixelColor(2 * 400, 2 * yorigine), ui::noir);
        QCOMPARE(copie.pixelColor(2 * 400, 2 * yorigine + 2), ui::blanc);
        // The data point, or the smoothed line through it, at its device pixel.
        const QColor couleur = copie.pixelColor(pointDeDonnee * 2);
        // Smoothing at double density may leave the data pixel a near-blue, so only a full blue
        // channel with almost no red or green is required.
        QVERIFY2(couleur.blue() == 255 && couleur.red() < 8 && couleur.green() < 8, qPrintable(couleur.name()));
        // Without the guides.
        QCOMPARE(copie.pixelColor(2 * pointeur.x(), 2 * (pointeur.y() + 10)), ui::blanc);
        // Pixels that the guides would cross at (400, 100) must be white in the copy.
        QCOMPARE(copie.pixelColor(2 * (pointeur.x() - 10), 2 * pointeur.y()), ui::blanc);
        QCOMPARE(vue->surface().image(), avant);
    }

    void aRightClickOnTheGraphOffersToCopyOrSave()
    {
        session.setChoixgraphe(2);
        Graphe graphe(session, nullptr);
        graphe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&graphe));
        // The context menu exists as a hidden child before any click.
        QVERIFY(!graphe.findChild<QMenu *>()->isVisible());
        // The click goes through the window handle. QTRY_VERIFY waits for the menu to appear,
        // since it may show asynchronously.
        QTest::mouseClick(graphe.windowHandle(), Qt::RightButton, {}, QPoint(300, 300));
        auto *menu = graphe.findChild<QMenu *>();
        QTRY_VERIFY(menu->isVisible());
        QStringList textes;
        for (const QAction *action : menu->actions())
            textes.append(action->text());
        QCOMPARE(textes, (QStringList { u"Copier l'image"_s, u"Enregistrer l'image\u2026"_s }));

        QGuiApplication::clipboard()->clear();
        // The first action, "Copier l'image", puts the double-size image on the clipboard, as
        // Ctrl+C does.
        menu->actions().first()->trigger();
        menu->close();
        QCOMPARE(QGuiApplication::clipboard()->image().size(), client * 2);
    }

    void theReadOutNamesTheElementAndItsValue_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("texte");
        // Isotope read-outs list every A in ascending order. An element with no value reads "pas
        // de valeur".
        QTest::newRow("oxygen's isotopes") << 1 << 8 << u"oxygène (Z = 8) : A = 16, 17, 18"_s;
        QTest::newRow("tin's eight isotopes")
            << 1 << 50 << u"étain (Z = 50) : A = 112, 116, 117, 118, 119, 120, 122, 124"_s;
        QTest::newRow("technetium, no isotope") << 1 << 43 << u"technétium (Z = 43) : pas de valeur"_s;
        // Radii have three decimals with a comma, so 0,120 keeps its trailing zero.
        QTest::newRow("iron's radius") << 2 << 26 << u"fer (Z = 26) : 0,117 nm"_s;
        QTest::newRow("arsenic's radius, three decimals") << 2 << 33 << u"arsenic (Z = 33) : 0,120 nm"_s;
        QTest::newRow("francium, no radius") << 2 << 87 << u"francium (Z = 87) : pas de valeur"_s;
        // Thousands are separated by a no-break space. Negative values keep a plain hyphen.
        QTest::newRow("iron melts") << 3 << 26 << u"fer (Z = 26) : 1\u00A0535 °C"_s;
        QTest::newRow("hydrogen melts below zero") << 3 << 1 << u"hydrogène (Z = 1) : -259 °C"_s;
        QTest::newRow("berkelium, no melting point") << 3 << 97 << u"berkélium (Z = 97) : pas de valeur"_s;
        QTest::newRow("tungsten boils") << 4 << 74 << u"tungstène (Z = 74) : 5\u00A0930 °C"_s;
        QTest::newRow("arsenic, no boiling point") << 4 << 33 << u"arsenic (Z = 33) : pas de valeur"_s;
        // A choice that is no graph gives an empty read-out.
        QTest::newRow("no graph") << 5 << 26 << QString();
    }

    void theReadOutNamesTheElementAndItsValue()
    {
        QFETCH(int, choix);
        QFETCH(int, z);
        QFETCH(QString, texte);
        QCOMPARE(lecture::lectureGraphe(choix, z), texte);
    }

    void theReadOutTakesTheElementNearestThePointer_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("z");
        // zProche maps x back through x = 80 + 6Z. At x = 80, Z is 0, which becomes 1, and at x =
        // 720, Z would be about 106,7, which becomes 103.
        QTest::newRow("the vertical axis") << 80.0 << 1;
        QTest::newRow("hydrogen") << 86.0 << 1;
        // (89 − 80)/6 = 1,5 gives 2, and (95 − 80)/6 = 2,5 also gives 2: halfway cases go to the
        // even neighbour.
        QTest::newRow("halfway to helium") << 89.0 << 2;
        QTest::newRow("halfway to lithium, to even") << 95.0 << 2;
        QTest::newRow("iron") << 236.0 << 26;
        // (238,9 − 80)/6 ≈ 26,48 is still nearer iron than cobalt.
        QTest::newRow("just before iron's right half") << 238.9 << 26;
        QTest::newRow("lawrencium") << 698.0 << 103;
        QTest::newRow("the right edge of the plot area") << 720.0 << 103;
    }

    void theReadOutTakesTheElementNearestThePointer()
    {
        QFETCH(double, x);
        QFETCH(int, z);
        QCOMPARE(lecture::zProche(x), z);
    }

    void aToolTipFollowsThePointerInsideThePlotArea()
    {
        session.setChoixgraphe(3);
        Graphe graphe(session, nullptr);
        graphe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&graphe));
        QVERIFY(!QToolTip::isVisible());

        // xDeZ(26) = 236 is iron's column. The tooltip shows the read-out of the element nearest
        // the pointer, and QTRY_VERIFY waits for it to appear.
        QTest::mouseMove(&graphe, QPoint(xDeZ(26), 300));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), u"fer (Z = 26) : 1\u00A0535 °C"_s);
        // One pixel right of berkelium's column still names berkelium, and its lack of a value
        // does not hide the guides.
        QTest::mouseMove(&graphe, QPoint(xDeZ(97) + 1, 500));
        QCOMPARE(QToolTip::text(), u"berkélium (Z = 97) : pas de valeur"_s);
        QVERIFY(graphe.findChild<QWidget *>(u"guideVertical"_s)->isVisible());

        // Over the arrow head, outside the plot area, both the tooltip and the vertical guide
        // hide.
        QTest::mouseMove(&graphe, QPoint(730, 460));
        QTRY_VERIFY(!QToolTip::isVisible());
        QVERIFY(graphe.findChild<QWidget *>(u"guideVertical"_s)->isHidden());
    }
};

QTEST_MAIN(TestGraphe)
#include "tst_graphe.moc"
