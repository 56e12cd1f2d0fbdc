/*
 * Tests the element identity card: the neighbour rules of the table, the frame's tinted lines, the
 * isotope pie chart and its legend, the texts written on the sheet, the card window with its
 * arrows and buttons, what a screen reader gets, printing, copying and the context menu. A fake
 * main window supplies the session, the main window's frame and element box pictures whose red
 * channel carries the element's number, so a pixel read tells which element the card shows. Text
 * checks paint the sheet onto a recording device that keeps each drawn text with its baseline,
 * font and pen colour. Pixel checks render into the image of a ui::Surface. Window checks build a
 * Carte on the fake window's session and find its child widgets by object name.
 */
#include "CadreCarte.h"
#include "Carte.h"
#include "CoupeLignes.h"
#include "DiagrammeIsotopes.h"
#include "DisqueHostile.h"
#include "Elements.h"
#include "FenetrePrincipale.h"
#include "FicheElement.h"
#include "Formats.h"
#include "Forme.h"
#include "Images.h"
#include "ImpressionVersFichier.h"
#include "Schemas.h"
#include "Session.h"
#include "Surface.h"
#include "VueRetenue.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <climits>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Card size in pixels. The recording page reports it as its width and height, and the window tests
// expect the dialog to be exactly this size.
constexpr QSize tailleCarte { 730, 477 };
// Text positions reach the paint engine in 64ths of a pixel.
constexpr qreal positionTexte = 1.0 / 64;

// True when the position lies within one 64th of a pixel of the expected value, on either side.
// For example, 416.11 against 416.1 passes, because 0.01 is less than 0.0156.
bool proche(qreal position, qreal attendue)
{
    return qAbs(position - attendue) <= positionTexte;
}

// The main window as the card sees it, with the session: a chosen colour mode, a frame, and
// element pictures of a colour that tells which element was asked for.
class FausseFenetre : public FenetrePrincipale
{
public:
    // Starts in mode aucun so every frame is grey unless a test chooses a mode.
    FausseFenetre() { session.setMode(ui::Mode::aucun); }

    // The card is built on this session. Tests set the element number and mode here, and read the
    // number back to see where an arrow led.
    Session session;
    // Returned by cadre(). The placement test replaces it to check where the card stands relative
    // to it.
    QRect cadreFenetre { 100, 50, 600, 500 };
    // Counts calls to dechargeRecherche. Tests expect exactly one per card built, and no further
    // call when the card is reactivated.
    int dechargements = 0;

    // The red channel holds z, so reading one pixel of the shown box tells which element's picture
    // was asked for. Every valid z, 1 to 103, fits in a byte.
    static QRgb couleurCase(int z) { return qRgb(z, 100, 50); }

    // Empty pixmap outside 1..103. Otherwise 41×49 logical pixels, scaled by the ratio and tagged
    // with it so the logical size stays 41×49. With ratio 2 the pixmap is 82×98 device pixels,
    // which still fills the 41×49 caseElement label.
    QPixmap imageCase(int z, qreal ratio) const override
    {
        if (z < 1 || z > 103)
            return {};
        QPixmap image(QSize(41, 49) * ratio);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(couleurCase(z)));
        return image;
    }
    QRect cadre() const override { return cadreFenetre; }
    // Only counted, so the card's call to it can be checked.
    void dechargeRecherche() override { ++dechargements; }
};

// A paint device that keeps the texts drawn on it, with their baseline
// position, font and colour, and ignores everything else.
struct Texte {
    // One text item as the painter handed it over; a line with an exponent arrives as several
    // items.
    QString texte;
    // The point given to drawTextItem: the left end of the text's baseline, in page pixels.
    QPointF ligneDeBase;
    QFont police;
    QColor couleur;
};

// Claims every paint engine feature so QPainter emulates nothing and hands texts over as text
// items. All other drawing is dropped, so only the texts are kept.
class Enregistreur : public QPaintEngine
{
public:
    Enregistreur()
        : QPaintEngine(QPaintEngine::AllFeatures)
    { }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // Only the pen is tracked. Its colour at the moment a text is drawn becomes that text's
    // colour.
    void updateState(const QPaintEngineState &etat) override
    {
        if (etat.state() & QPaintEngine::DirtyPen)
            m_stylo = etat.pen();
    }
    // Images, paths and polygons are ignored; pixel checks use ui::Surface images instead.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawPath(const QPainterPath &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    // Appends in drawing order, which the tests rely on when they read a text's neighbours by
    // index.
    void drawTextItem(const QPointF &ou, const QTextItem &item) override
    {
        // The stored colour is the last pen set before this call, not a colour carried by the item
        // itself.
        textes.append({ item.text(), ou, item.font(), m_stylo.color() });
    }
    // User type, since this engine matches none of Qt's built-in ones.
    Type type() const override { return QPaintEngine::User; }

    QList<Texte> textes;

private:
    QPen m_stylo;
};

// Paint device that pretends to be a card-sized 96-dpi page and sends all painting to its
// recording engine.
class PageEnregistree : public QPaintDevice
{
public:
    // Always returns the same engine, so everything painted on this page lands in one list.
    QPaintEngine *paintEngine() const override { return &moteur; }
    int metric(PaintDeviceMetric mesure) const override
    {
        switch (mesure) {
        case PdmWidth:
            return tailleCarte.width();
        case PdmHeight:
            return tailleCarte.height();
        case PdmWidthMM:
        case PdmHeightMM:
            return 100;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 96; // the four resolutions
        }
    }
    // Mutable because paintEngine() is const but must hand out a writable engine.
    mutable Enregistreur moteur;
};

// The texts of the card of z, in the order they are written.
QList<Texte> textesDeLaCarte(int z, ui::Mode mode = ui::Mode::aucun)
{
    // The page and the painter live only for this call. The texts are copied into the return value
    // before the painter is destroyed.
    PageEnregistree page;
    QPainter peintre(&page);
    // This Surface draws through the external painter at card size, so fiche lays the sheet out
    // exactly as on screen.
    ui::Surface surface(peintre, tailleCarte);
    fiche(surface, z, mode);
    return page.moteur.textes;
}

// Consecutive texts on one baseline joined: the lines as a pupil reads them,
// exponents and subscripts apart.
QStringList lignes(const QList<Texte> &textes)
{
    // Joins texts whose baselines have exactly the same y. For example, "Numéro atomique : ", "Z"
    // and " =  6" become one line. A raised exponent such as "-1" starts a line of its own, and
    // the "." that follows it starts another.
    QStringList resultat;
    // Sentinel only. The isEmpty check makes the first text start a line whatever its baseline.
    qreal ligneDeBase = -1;
    for (const Texte &t : textes) {
        if (!resultat.isEmpty() && t.ligneDeBase.y() == ligneDeBase)
            resultat.last() += t.texte;
        else
            resultat.append(t.texte);
        ligneDeBase = t.ligneDeBase.y();
    }
    return resultat;
}

// Index of the first text that matches exactly, or -1 if none does. Tests then read the texts just
// after it by offset.
qsizetype indiceDe(const QList<Texte> &textes, const QString &texte)
{
    for (qsizetype i = 0; i < textes.size(); ++i)
        if (textes.at(i).texte == texte)
            return i;
    return -1;
}

// Same sheet as textesDeLaCarte but drawn into the surface's own image, for pixel checks.
QImage imageDeLaCarte(int z, ui::Mode mode = ui::Mode::aucun)
{
    ui::Surface surface(tailleCarte);
    fiche(surface, z, mode);
    return surface.image();
}

// Drops the alpha byte so pixels compare against plain 0xRRGGBB values.
QRgb rgb(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xffffff;
}

QRgb rgb(QColor couleur)
{
    return couleur.rgb() & 0xffffff;
}

// Line height of Arial at a size, as the sheet measures it.
qreal hauteurLigne(qreal points, bool gras = false)
{
    // A 1×1 surface is enough: it is only used to measure, and the value matches what the sheet
    // uses for its own layout.
    ui::Surface mesure(QSize(1, 1));
    mesure.setFace(ui::Face::Arial);
    mesure.setTaille(points);
    mesure.setGras(gras);
    return mesure.hauteurTexte();
}

// The isotope chart alone, its block starting at y = 100 on a card-wide
// surface: centre (122, 161), radius 61, legend swatches at x = 244.
constexpr int cx = 122;
constexpr int cy = 161;

// The chart alone on a blank card-wide surface, its block top at y = 100. Angles is passed by
// reference and updated by the drawing.
QImage diagrammeSeul(const QList<Isotope> &isotopes, diagramme::Angles &angles)
{
    ui::Surface surface(tailleCarte);
    surface.setFace(ui::Face::Arial);
    surface.setPosition({ 0, 100 });
    diagramme::dessine(surface, isotopes, angles);
    return surface.image();
}

// Point at the given angle and distance from the chart centre. Image y grows downwards, hence the
// minus sign: angle 0 is 3 o'clock and 1.57 is 12 o'clock. For example, surLeDisque(3.14, 40) is
// about (82, 161), 40 px left of the centre.
QPointF surLeDisque(double angle, double rayon)
{
    return QPointF(cx + rayon * std::cos(angle), cy - rayon * std::sin(angle));
}

QRgb rgbEn(const QImage &image, QPointF point)
{
    // Rounds with the sheet's own ui::arrondi so test points land on the same pixels as the
    // drawing.
    return rgb(image, ui::arrondi(point.x()), ui::arrondi(point.y()));
}

// Centre of the swatch of legend line k.
QPoint pastille(int k)
{
    const qreal hauteur = hauteurLigne(8);
    const int yl = ui::arrondi(cy - 3.5 * hauteur);
    const qreal y = yl + 1.5 * hauteur * (k - 1);
    return QPoint(ui::arrondi(2 * cx + hauteur / 2), ui::arrondi(y + hauteur / 2));
}

} // namespace

// Cancels the print dialog about to open, and says it was seen.
void annuleLeDialogueDImpression(QObject &contexte, bool &vu)
{
    // A zero-delay timer fires on the next pass of the event loop. When the print dialog is open,
    // that pass is the dialog's own modal loop, so the lambda finds it active and rejects it. If
    // no print dialog is the active modal widget, nothing happens and vu stays false. The timer is
    // dropped if the context is destroyed first. vu must outlive the timer.
    QTimer::singleShot(0, &contexte, [&vu] {
        if (auto *dialogue = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            vu = true;
            dialogue->reject();
        }
    });
}

// Each private slot is one QtTest case. A slot with the _data suffix supplies the rows its
// namesake fetches.
class TestCarte : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    // Navigation.

    void arrowsLeadToTheNeighboursInTheTable_data()
    {
        // Expected neighbours of each element: after, before, below and above, with 0 meaning no
        // arrow. The rows cover period starts, the gap above the transition metals, the
        // lanthanides and actinides row (57 to 89, 58 with nothing above, 71 to 103), and the
        // out-of-range 0 and 104.
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("apres");
        QTest::addColumn<int>("avant");
        QTest::addColumn<int>("bas");
        QTest::addColumn<int>("haut");
        QTest::newRow("hydrogène") << 1 << 2 << 0 << 3 << 0;
        QTest::newRow("hélium") << 2 << 0 << 1 << 10 << 0;
        QTest::newRow("lithium") << 3 << 4 << 0 << 11 << 1;
        QTest::newRow("sodium") << 11 << 12 << 0 << 19 << 3;
        QTest::newRow("scandium") << 21 << 22 << 20 << 39 << 0;
        QTest::newRow("zinc") << 30 << 31 << 29 << 48 << 0;
        QTest::newRow("yttrium") << 39 << 40 << 38 << 57 << 21;
        QTest::newRow("baryum") << 56 << 57 << 55 << 88 << 38;
        QTest::newRow("lanthane") << 57 << 58 << 56 << 89 << 39;
        QTest::newRow("cérium") << 58 << 59 << 57 << 90 << 0;
        QTest::newRow("lutécium") << 71 << 72 << 70 << 103 << 0;
        QTest::newRow("hafnium") << 72 << 73 << 71 << 0 << 40;
        QTest::newRow("radon") << 86 << 0 << 85 << 0 << 54;
        QTest::newRow("francium") << 87 << 88 << 0 << 0 << 55;
        QTest::newRow("lawrencium") << 103 << 0 << 102 << 0 << 71;
        QTest::newRow("aucun élément") << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("au-delà") << 104 << 0 << 0 << 0 << 0;
    }

    void arrowsLeadToTheNeighboursInTheTable()
    {
        QFETCH(int, z);
        QFETCH(int, apres);
        QFETCH(int, avant);
        QFETCH(int, bas);
        QFETCH(int, haut);
        QCOMPARE(forme::apres(z), apres);
        QCOMPARE(forme::avant(z), avant);
        QCOMPARE(forme::bas(z), bas);
        QCOMPARE(forme::haut(z), haut);
    }

    // For every pair of elements, w is below z exactly when z is above w, and likewise for after
    // and before. That is 103² pairs. Every neighbour is either 0 or a valid element.
    void aboveAndBelowAreInverseOverAllElements()
    {
        for (int z = 1; z <= 103; ++z) {
            for (int w = 1; w <= 103; ++w) {
                QCOMPARE(forme::bas(z) == w, forme::haut(w) == z);
                QCOMPARE(forme::apres(z) == w, forme::avant(w) == z);
            }
            // The forme functions are taken as plain int(int) function pointers.
            for (int (*regle)(int) : { forme::apres, forme::avant, forme::bas, forme::haut }) {
                const int voisin = regle(z);
                QVERIFY(voisin == 0 || (voisin >= 1 && voisin <= 103));
            }
        }
    }

    // Frame.

    void frameLinesFadeToWhiteRoundingHalvesToEven_data()
    {
        QTest::addColumn<int>("teinte");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QColor>("couleur");
        QTest::newRow("gris, bord") << int(cadre::aucune) << 0 << QColor(195, 195, 195);
        QTest::newRow("non-métal, bord") << int(cadre::nonMetal) << 0 << QColor(255, 165, 135);
        QTest::newRow("métal, ligne 10") << int(cadre::metal) << 10 << QColor(215, 235, 255);
        QTest::newRow("solide, 240,5 -> 240") << int(cadre::solide) << 1 << QColor(240, 240, 197);
        QTest::newRow("solide, 241,5 -> 242") << int(cadre::solide) << 3 << QColor(242, 242, 201);
        QTest::newRow("gaz, ligne 5") << int(cadre::gaz) << 5 << QColor(155, 255, 255);
        QTest::newRow("liquide, bord") << int(cadre::liquide) << 0 << QColor(75, 75, 255);
        QTest::newRow("alcalins, ligne 3") << int(cadre::alcalins) << 3 << QColor(250, 214, 188);
        QTest::newRow("alcalino-terreux, ligne 9") << int(cadre::alcalinoTerreux) << 9 << QColor(252, 202, 224);
        QTest::newRow("halogènes, ligne 15") << int(cadre::halogenes) << 15 << QColor(180, 252, 218);
        QTest::newRow("gaz rares, ligne 3") << int(cadre::gazRares) << 3 << QColor(120, 188, 250);
    }

    void frameLinesFadeToWhiteRoundingHalvesToEven()
    {
        QFETCH(int, teinte);
        QFETCH(int, ligne);
        QFETCH(QColor, couleur);
        QCOMPARE(cadre::couleurLigne(cadre::Teinte(teinte), ligne), couleur);
        // Whatever the tint, the last line, cadre::lignes - 1, is pure white.
        QCOMPARE(cadre::couleurLigne(cadre::Teinte(teinte), cadre::lignes - 1), QColor(255, 255, 255));
    }

    // Expected outer frame colour per mode and element. Elements outside the mode's groups, such
    // as carbone in familles, and modes without frame tints (aucun, radioactifs, rayonAtomique)
    // give the grey 195, 195, 195.
    void frameTakesTheTintOfTheElementInTheMode_data()
    {
        QTest::addColumn<ui::Mode>("mode");
        QTest::addColumn<int>("z");
        QTest::addColumn<QColor>("bord");
        const QColor gris(195, 195, 195);
        QTest::newRow("métaux: fer") << ui::Mode::metaux << 26 << QColor(195, 225, 255);
        QTest::newRow("métaux: hydrogène") << ui::Mode::metaux << 1 << QColor(255, 165, 135);
        QTest::newRow("état: brome") << ui::Mode::etatPhysique << 35 << QColor(75, 75, 255);
        QTest::newRow("état: mercure") << ui::Mode::etatPhysique << 80 << QColor(75, 75, 255);
        QTest::newRow("état: oxygène") << ui::Mode::etatPhysique << 8 << QColor(135, 255, 255);
        QTest::newRow("état: carbone") << ui::Mode::etatPhysique << 6 << QColor(240, 240, 195);
        QTest::newRow("familles: sodium") << ui::Mode::familles << 11 << QColor(250, 210, 180);
        QTest::newRow("familles: calcium") << ui::Mode::familles << 20 << QColor(250, 180, 210);
        QTest::newRow("familles: chlore") << ui::Mode::familles << 17 << QColor(105, 250, 180);
        QTest::newRow("familles: argon") << ui::Mode::familles << 18 << QColor(105, 180, 250);
        QTest::newRow("familles: carbone") << ui::Mode::familles << 6 << gris;
        QTest::newRow("aucun: fer") << ui::Mode::aucun << 26 << gris;
        QTest::newRow("radioactifs: uranium") << ui::Mode::radioactifs << 92 << gris;
        QTest::newRow("rayon: oxygène") << ui::Mode::rayonAtomique << 8 << gris;
    }

    void frameTakesTheTintOfTheElementInTheMode()
    {
        QFETCH(ui::Mode, mode);
        QFETCH(int, z);
        QFETCH(QColor, bord);
        const QImage image = imageDeLaCarte(z, mode);
        // The tint is taken from the mode's colour scheme, so the inner pixels are compared with
        // the same cadre::couleurLigne the sheet uses.
        const cadre::Teinte teinte = ui::schema(mode)->teinteCadre(Elements::table()[z]);
        // Line i runs along x = i on the left and x = 730 - i on the right,
        // so the last column shows line 1.
        QCOMPARE(rgb(image, 0, 240), rgb(bord));
        QCOMPARE(rgb(image, 15, 240), rgb(cadre::couleurLigne(teinte, 15)));
        QCOMPARE(rgb(image, 300, 2), rgb(cadre::couleurLigne(teinte, 2)));
        QCOMPARE(rgb(image, 729, 240), rgb(cadre::couleurLigne(teinte, 1)));
        QCOMPARE(rgb(image, 300, 476), rgb(cadre::couleurLigne(teinte, 1)));
        QCOMPARE(rgb(image, 30, 240), 0xffffffu);
    }

    // Isotope chart.

    void sectorsRunClockwiseAndStopShortOfTheFullTurn()
    {
        // Angles start at 0. A share of 99.76 % turns into 99.76 × 6.28 / 100, about 6.265 rad.
        // Angles are kept as float, so every expectation converts the same way.
        diagramme::Angles angles;
        const diagramme::Secteur premier = diagramme::secteurSuivant(angles, 99.76);
        QCOMPARE(angles.angleprec, 0.0f);
        QCOMPARE(angles.angle, float(99.76 * 6.28 / 100));
        // Drawn counterclockwise from 6.28 - angle to 6.28, both radii drawn.
        QCOMPARE(premier.debut, double(angles.angle) - 6.28);
        QCOMPARE(premier.fin, -6.28);
        QVERIFY(!premier.disque);
        // Oxygen's three shares add to 99.998 %, about 6.2799 rad. The comparison shows the angle
        // stays at 6.279, and the third sector starts from that value.
        diagramme::secteurSuivant(angles, 0.038);
        const diagramme::Secteur troisieme = diagramme::secteurSuivant(angles, 0.20);
        QCOMPARE(angles.angle, 6.279f); // 6.2799 held
        QCOMPARE(troisieme.debut, double(6.279f) - 6.28);
        QCOMPARE(troisieme.fin, double(angles.angleprec) - 6.28);

        // A single 100 % share is flagged as a full disc and runs from -6.28 to 6.279 - 6.28.
        diagramme::Angles helium;
        const diagramme::Secteur seul = diagramme::secteurSuivant(helium, 100);
        QVERIFY(seul.disque);
        QCOMPARE(seul.debut, -6.28);
        QCOMPARE(seul.fin, double(6.279f) - 6.28);
    }

    // A zero share as the first sector still moves the angle to 0.0001 rad. After that, a zero
    // share keeps the angle but moves angleprec back by 0.0001, so the sector spans 0.0001 rad and
    // its start lies above its end.
    void aZeroShareIsStillAHairline()
    {
        diagramme::Angles angles;
        diagramme::secteurSuivant(angles, 0);
        QCOMPARE(angles.angle, float(0.0001));
        diagramme::secteurSuivant(angles, 50);
        const float avant = angles.angle;
        const diagramme::Secteur vide = diagramme::secteurSuivant(angles, 0);
        QCOMPARE(angles.angle, avant);
        QCOMPARE(angles.angleprec, float(avant - 0.0001));
        QVERIFY(vide.debut > vide.fin);
    }

    void chartShowsEachIsotopeInItsColour_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QColor>("couleur");
        // Points 40 px from the centre lie well inside the 61 px radius. The point at 55 px tests
        // near the rim.
        const QColor bleu(0, 0, 255);
        QTest::newRow("hélium: disque entier, côté droit") << 2 << surLeDisque(0, 40) << bleu;
        QTest::newRow("hélium: disque entier, côté gauche") << 2 << surLeDisque(3.14, 40) << bleu;
        QTest::newRow("hélium: disque entier, bas") << 2 << surLeDisque(4.71, 55) << bleu;
        QTest::newRow("oxygène: 16O presque partout") << 8 << surLeDisque(3.14, 40) << bleu;
        // 46Ca (0,004 %) is a hairline, not a magenta disc over the chart.
        QTest::newRow("calcium: 40Ca reste visible") << 20 << surLeDisque(3.14, 40) << bleu;
        // 1.57 rad is 12 o'clock, the side opposite where the small sectors sit.
        QTest::newRow("calcium: 40Ca en haut") << 20 << surLeDisque(1.57, 40) << bleu;
        // Tin: cumulative shares 93.48 and 99.28 %: the eighth sector lies
        // just above 3 o'clock, the seventh above it, and 0.72 % of grey
        // between the last sector and 3 o'clock.
        QTest::newRow("étain: 8e secteur orange") << 50 << surLeDisque(0.23, 40) << QColor(255, 127, 0);
        // Between the eighth (orange) and sixth (yellow) sectors, the test expects white for the
        // seventh.
        QTest::newRow("étain: 7e secteur blanc") << 50 << surLeDisque(0.55, 40) << QColor(255, 255, 255);
        QTest::newRow("étain: 6e secteur jaune") << 50 << surLeDisque(1.5, 40) << QColor(255, 255, 0);
        // One pixel above 3 o'clock, 50 px out: the strip where the cumulative angle stops short
        // of a full turn.
        QTest::newRow("étain: liseré gris") << 50 << QPointF(cx + 50, cy - 1) << QColor(128, 128, 128);
        QTest::newRow("technétium: disque orange") << 43 << surLeDisque(3.14, 40) << QColor(255, 127, 0);
    }

    void chartShowsEachIsotopeInItsColour()
    {
        QFETCH(int, z);
        QFETCH(QPointF, point);
        QFETCH(QColor, couleur);
        diagramme::Angles angles;
        // Each row gets fresh angles, so one element's chart does not shift the next.
        const QImage image = diagrammeSeul(Elements::table()[z].isotopesNaturels, angles);
        QCOMPARE(rgbEn(image, point), rgb(couleur));
        // Outside the disc the sheet stays white, and the rim is black.
        QCOMPARE(rgb(image, cx - 65, cy), 0xffffffu);
        // x = cx - 61 is exactly the radius out, where the black rim is drawn.
        QCOMPARE(rgb(image, cx - 61, cy), 0u);
    }

    void legendSwatchesFollowThePalette()
    {
        diagramme::Angles angles;
        const QImage oxygene = diagrammeSeul(Elements::table()[8].isotopesNaturels, angles);
        QCOMPARE(rgb(oxygene, pastille(0).x(), pastille(0).y()), 0x0000ffu);
        QCOMPARE(rgb(oxygene, pastille(1).x(), pastille(1).y()), 0x00ff00u);
        QCOMPARE(rgb(oxygene, pastille(2).x(), pastille(2).y()), 0x00ffffu);
        QCOMPARE(rgb(oxygene, pastille(3).x(), pastille(3).y()), 0xffffffu);

        const QImage etain = diagrammeSeul(Elements::table()[50].isotopesNaturels, angles);
        QCOMPARE(rgb(etain, pastille(3).x(), pastille(3).y()), 0xff0000u);
        QCOMPARE(rgb(etain, pastille(4).x(), pastille(4).y()), 0xff00ffu);
        QCOMPARE(rgb(etain, pastille(5).x(), pastille(5).y()), 0xffff00u);
        QCOMPARE(rgb(etain, pastille(6).x(), pastille(6).y()), 0xffffffu);
        QCOMPARE(rgb(etain, pastille(7).x(), pastille(7).y()), 0xff7f00u);
        // The swatch's outline is black.
        const qreal hauteur = hauteurLigne(8);
        // The swatch's left edge at x = 244 and its right edge one line height further are both
        // black.
        QCOMPARE(rgb(etain, 2 * cx, pastille(7).y()), 0u);
        QCOMPARE(rgb(etain, ui::arrondi(2 * cx + hauteur), pastille(7).y()), 0u);
    }

    // Mass numbers are padded to three characters after "A = " ("A =  16"), and shares use a
    // decimal comma with trailing zeros dropped ("0,2 %").
    void legendLinesGiveMassNumberAndShare()
    {
        const QStringList texte = lignes(textesDeLaCarte(8));
        QVERIFY(texte.contains(u"A =  16 : 99,76 %"_s));
        QVERIFY(texte.contains(u"A =  17 : 0,038 %"_s));
        QVERIFY(texte.contains(u"A =  18 : 0,2 %"_s));
        const QList<Texte> textes = textesDeLaCarte(8);
        // The letter A is a separate text: italic, 8 point, dark blue 0, 0, 200, and two line
        // heights right of the swatch column.
        const Texte &a = textes.at(indiceDe(textes, u"A"_s));
        QVERIFY(a.police.italic());
        QCOMPARE(a.police.pixelSize(), ui::pixelsDePoints(8));
        QCOMPARE(a.couleur, QColor(0, 0, 200));
        QVERIFY(proche(a.ligneDeBase.x(), 2 * cx + 2 * hauteurLigne(8)));
    }

    void withoutStableIsotopeTheRadioactivitySignStands()
    {
        // Technetium has no natural isotopes, so no legend letter A is written.
        const QList<Texte> textes = textesDeLaCarte(43);
        QCOMPARE(indiceDe(textes, u"A"_s), -1);
        const qsizetype i = indiceDe(textes, u"Pas d'isotope stable"_s);
        QVERIFY(i >= 0);
        const Texte &signe = textes.at(i);
        QCOMPARE(signe.couleur, QColor(255, 127, 0));
        QVERIFY(signe.police.bold());
        // The sign starts at x = 244, where legend swatches would otherwise start.
        QVERIFY(proche(signe.ligneDeBase.x(), 2.0 * cx));

        // Vertically centred on the disc, whose centre lies a radius below
        // the chart's top; the structure line is where it is for oxygen.
        const QList<Texte> oxygene = textesDeLaCarte(8);
        const Texte &structure = textes.at(indiceDe(textes, u"Structure électronique : "_s));
        const Texte &structureO = oxygene.at(indiceDe(oxygene, u"Structure électronique : "_s));
        // The structure line is at the same height as oxygen's, so the sign takes the chart's room
        // without moving what follows.
        QCOMPARE(structure.ligneDeBase.y(), structureO.ligneDeBase.y());

        const QImage image = imageDeLaCarte(43);
        const Texte &ligneAvant = textes.at(indiceDe(textes, u"isotopes naturels :"_s));
        const QFontMetricsF mesure10(ligneAvant.police);
        // Top of the chart block: the baseline of "isotopes naturels :" minus its ascent gives
        // that line's top, plus two 10-point line heights. The disc centre lies one radius, 61 px,
        // below that top.
        const qreal hautDuBloc = ligneAvant.ligneDeBase.y() - mesure10.ascent() + 2 * mesure10.height();
        const int centreY = ui::arrondi(hautDuBloc + 61);
        // 40 px left of the centre is inside the orange disc, and 61 px left is the black rim.
        QCOMPARE(rgb(image, cx - 40, centreY), 0xff7f00u);
        QCOMPARE(rgb(image, cx - 61, centreY), 0u);
        const qreal hauteurGras = hauteurLigne(10, true);
        // The bold 10-point sign's top is half its line height above the disc centre, and its
        // baseline is that top plus the font's ascent.
        QVERIFY(proche(signe.ligneDeBase.y(), centreY - hauteurGras / 2 + QFontMetricsF(signe.police).ascent()));
    }

    // Sheet texts.

    void headerGivesSymbolNameAndNumber()
    {
        // Carbon's header: the symbol is the first text drawn, navy 0, 0, 128, 36 point, at x =
        // 0.07 × 730 = 51.1. The name is the second text.
        const QList<Texte> textes = textesDeLaCarte(6);
        const QStringList texte = lignes(textes);
        QCOMPARE(textes.at(0).texte, u"C"_s);
        QCOMPARE(textes.at(0).couleur, QColor(0, 0, 128));
        QCOMPARE(textes.at(0).police.pixelSize(), ui::pixelsDePoints(36));
        QVERIFY(proche(textes.at(0).ligneDeBase.x(), 0.07 * 730));
        QCOMPARE(textes.at(1).texte, u"carbone"_s);
        // Z is padded to two characters after "Z = ", so carbon reads " 6" while sodium reads
        // "11".
        QVERIFY(texte.contains(u"Numéro atomique : Z =  6"_s));
        const Texte &z = textes.at(indiceDe(textes, u"Z"_s));
        QVERIFY(z.police.italic());
        QVERIFY(z.police.bold());
        // The name stands two wide letters right of the symbol, on the
        // number's left edge.
        QVERIFY(proche(textes.at(1).ligneDeBase.x(), textes.at(2).ligneDeBase.x()));
    }

    void numbersAreWrittenInTheFrenchWay_data()
    {
        QTest::addColumn<int>("z");
        // Expected lines use a decimal comma and a no-break space (U+00A0) between thousands: "3
        // 727", "1 535". A negative value follows its label directly. Table labels start with two
        // spaces and the state row with three. An undated discovery reads "avant J.-C.".
        QTest::addColumn<QStringList>("attendues");
        // A table row reads as its label followed by its value.
        QTest::newRow("hydrogène") << 1
                                   << QStringList { u"Masse molaire atomique : M = 1,0 g · mol"_s, u"Découverte : 1766"_s,
                                          u"  Température de fusion (°C)-259"_s,
                                          u"  Température d'ébullition (°C)-253"_s };
        QTest::newRow("carbone") << 6
                                 << QStringList { u"Découverte : avant J.-C."_s,
                                        u"  Température de sublimation (°C)3\u00A0727"_s,
                                        u"   État physique dans les CNTP   solide"_s };
        QTest::newRow("fer") << 26
                             << QStringList { u"Masse molaire atomique : M = 55,8 g · mol"_s,
                                    u"Rayon atomique : r = 0,117 nm"_s, u"  Température de fusion (°C)1\u00A0535"_s,
                                    u"Découverte : avant J.-C."_s };
        QTest::newRow("oxygène") << 8
                                 << QStringList { u"Rayon atomique : r = 0,073 nm"_s,
                                        u"   État physique dans les CNTP   gaz"_s };
    }

    void numbersAreWrittenInTheFrenchWay()
    {
        QFETCH(int, z);
        QFETCH(QStringList, attendues);
        const QStringList texte = lignes(textesDeLaCarte(z));
        for (const QString &attendue : attendues)
            QVERIFY2(texte.contains(attendue), qPrintable(attendue + u" in "_s + texte.join(u'|')));
    }

    void unitExponentAndShellCountsAreRaised()
    {
        // Sodium's molar mass: the unit text is followed by the exponent "-1" in 8 point, then by
        // the closing ".".
        const QList<Texte> textes = textesDeLaCarte(11);
        const qsizetype masse = indiceDe(textes, u" = 23,0 g · mol"_s);
        QVERIFY(masse >= 0);
        const Texte &exposant = textes.at(masse + 1);
        QCOMPARE(exposant.texte, u"-1"_s);
        QCOMPARE(exposant.police.pixelSize(), ui::pixelsDePoints(8));
        // Top of a text: its baseline minus its font's ascent. The exponent's top is expected 5 px
        // above the unit's top.
        const qreal hauteDe
            = [](const Texte &t) { return t.ligneDeBase.y() - QFontMetricsF(t.police).ascent(); }(exposant);
        const Texte &unite = textes.at(masse);
        QVERIFY(proche(hauteDe, unite.ligneDeBase.y() - QFontMetricsF(unite.police).ascent() - 5));
        QCOMPARE(textes.at(masse + 2).texte, u"."_s);

        const qsizetype structure = indiceDe(textes, u"Structure électronique : "_s);
        QStringList suite;
        // Six texts after the structure label: each shell letter on the line's baseline, each
        // count raised like the exponent, with a trailing space except after the last.
        for (qsizetype i = structure + 1; i <= structure + 6; ++i)
            suite.append(textes.at(i).texte);
        QCOMPARE(suite, (QStringList { u"K"_s, u"2 "_s, u"L"_s, u"8 "_s, u"M"_s, u"1"_s }));
        const Texte &k = textes.at(structure + 1);
        const Texte &deux = textes.at(structure + 2);
        QVERIFY(proche(k.ligneDeBase.y(), textes.at(structure).ligneDeBase.y()));
        // The count's top is 5 px above its letter's top, the same rise as the unit exponent.
        QVERIFY(proche(deux.ligneDeBase.y() - QFontMetricsF(deux.police).ascent(),
            k.ligneDeBase.y() - QFontMetricsF(k.police).ascent() - 5));
    }

    // Element and the expected subscript of its simple body. Iron has none, so its title is
    // followed directly by the discovery label.
    void simpleBodyCarriesItsSubscript_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("indice");
        QTest::newRow("H2") << 1 << u"2"_s;
        QTest::newRow("Cl2") << 17 << u"2"_s;
        QTest::newRow("P4") << 15 << u"4"_s;
        QTest::newRow("S8") << 16 << u"8"_s;
        QTest::newRow("Fe") << 26 << QString();
    }

    void simpleBodyCarriesItsSubscript()
    {
        QFETCH(int, z);
        QFETCH(QString, indice);
        const QList<Texte> textes = textesDeLaCarte(z);
        // The title text ends with the element's symbol, so the subscript is always the text that
        // follows it.
        const qsizetype corps = indiceDe(textes, u"Le corps simple : "_s + Elements::table()[z].symbole);
        QVERIFY(corps >= 0);
        const Texte &titre = textes.at(corps);
        const Texte &suivant = textes.at(corps + 1);
        if (indice.isEmpty()) {
            QCOMPARE(suivant.texte, u"Découverte : "_s);
            return;
        }
        QCOMPARE(suivant.texte, indice);
        QCOMPARE(suivant.police.pixelSize(), ui::pixelsDePoints(10));
        QVERIFY(suivant.police.bold());
        // Its top half a 10-point line below the title's top.
        const qreal hautTitre = titre.ligneDeBase.y() - QFontMetricsF(titre.police).ascent();
        const qreal hautIndice = suivant.ligneDeBase.y() - QFontMetricsF(suivant.police).ascent();
        // The bold 10-point subscript's top sits half a bold 10-point line below the title's top.
        QVERIFY(proche(hautIndice, hautTitre + hauteurLigne(10, true) / 2));
    }

    void missingValuesLeaveTheirPlaceEmpty()
    {
        // Lawrencium lacks radius, melting and boiling values: each label is still written, with
        // no value after it.
        const QStringList texte = lignes(textesDeLaCarte(103));
        QVERIFY(texte.contains(u"Rayon atomique : "_s));
        const qsizetype fusion = texte.indexOf(u"  Température de fusion (°C)"_s);
        const qsizetype ebullition = texte.indexOf(u"  Température d'ébullition (°C)"_s);
        QVERIFY(fusion >= 0 && ebullition == fusion + 1);
        // The description heading directly follows the last empty table row.
        QCOMPARE(texte.at(ebullition + 1), u"Pour en savoir plus :"_s);
    }

    void propertyTableStandsAtOneHeightForMetalsAndOthers()
    {
        const auto hauteurTableau = [](int z) {
            const QList<Texte> textes = textesDeLaCarte(z);
            return textes.at(indiceDe(textes, u"  Température d'ébullition (°C)"_s)).ligneDeBase.y();
        };
        // The boiling row's baseline is the same for iron, a metal, and oxygen.
        QCOMPARE(hauteurTableau(26), hauteurTableau(8));
        // The table's frame and grid: light-blue outline, yellow rows.
        const QImage fer = imageDeLaCarte(26);
        // Scans the column at x = round(416.1) = 416 from y = 150 downwards for the first pure
        // blue pixel, taken as the table's top.
        const int x0 = ui::arrondi(0.57 * 730);
        int haut = 0;
        for (int y = 150; y < 300 && haut == 0; ++y)
            if (rgb(fer, x0, y) == 0x0000ffu)
                haut = y;
        QVERIFY(haut > 0);
        int jaunes = 0;
        // 20 px further right, the 60 rows below that top must hold exactly two pure yellow
        // pixels.
        for (int y = haut; y < haut + 60; ++y)
            jaunes += rgb(fer, x0 + 20, y) == 0xffff00u;
        QCOMPARE(jaunes, 2);
    }

    void descriptionWrapsAtSpaces_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<qreal>("largeur");
        QTest::addColumn<QStringList>("attendues");
        // Ten pixels a character.
        QTest::newRow("tient sur une ligne") << u"Métal. "_s << 100.0 << QStringList { u"Métal. "_s };
        QTest::newRow("coupe au dernier espace qui tient")
            << u"aa bb cc dd"_s << 70.0 << QStringList { u"aa bb "_s, u"cc dd"_s };
        QTest::newRow("la dernière ligne reste entière")
            << u"aa bb ccccccccc"_s << 40.0 << QStringList { u"aa "_s, u"bb ccccccccc"_s };
        QTest::newRow("un mot trop large reste seul") << u"anticonstitutionnellement est long"_s << 50.0
                                                      << QStringList { u"anticonstitutionnellement "_s, u"est long"_s };
        QTest::newRow("un seul mot trop large suivi d'un espace")
            << u"anticonstitutionnellement "_s << 50.0 << QStringList { u"anticonstitutionnellement "_s };
        QTest::newRow("l'espace final peut être la dernière coupure")
            << u"aa bb "_s << 61.0 << QStringList { u"aa bb "_s };
        QTest::newRow("l'espace final qui dépasse") << u"aa bb "_s << 60.0 << QStringList { u"aa "_s, u"bb "_s };
    }

    void descriptionWrapsAtSpaces()
    {
        QFETCH(QString, texte);
        QFETCH(qreal, largeur);
        QFETCH(QStringList, attendues);
        // The width function is injected, so the breaking rule is tested without depending on a
        // font.
        const auto dixParCaractere = [](const QString &t) { return 10.0 * t.size(); };
        QCOMPARE(coupeLignes(texte, largeur, dixParCaractere), attendues);
    }

    void descriptionFillsTheRightColumnOfEveryCard()
    {
        // Right column: left edge 0.57 × 730 and width 0.38 × 730. QCOMPARE on doubles is fuzzy,
        // so these checks hold despite rounding in the products.
        const qreal R = 0.57 * 730;
        const qreal W = 0.38 * 730;
        QCOMPARE(R, 416.1);
        QCOMPARE(W, 277.4);
        // For every element, every text after the heading starts at R, the texts rebuild the
        // description exactly, and each line but the last is narrower than W.
        for (int z = 1; z <= 103; ++z) {
            const QList<Texte> textes = textesDeLaCarte(z);
            const qsizetype titre = indiceDe(textes, u"Pour en savoir plus :"_s);
            QVERIFY(titre >= 0);
            QStringList lignesEcrites;
            for (qsizetype i = titre + 1; i < textes.size(); ++i) {
                QVERIFY(proche(textes.at(i).ligneDeBase.x(), R));
                lignesEcrites.append(textes.at(i).texte);
            }
            QCOMPARE(lignesEcrites.join(QString()), Elements::table()[z].description);
            // Measured with the last line's font, taken as the font of the whole description.
            const QFontMetricsF mesure(textes.last().police);
            for (qsizetype i = 0; i + 1 < lignesEcrites.size(); ++i) {
                QVERIFY(mesure.horizontalAdvance(lignesEcrites.at(i)) < W);
                // The next word would not have fitted.
                const QString suite = lignesEcrites.at(i + 1);
                const qsizetype espace = suite.indexOf(u' ');
                if (espace >= 0)
                    QVERIFY(mesure.horizontalAdvance(lignesEcrites.at(i) + suite.first(espace + 1)) >= W);
            }
        }
    }

    // The window.

    void windowHasItsControlsAtTheirPlaces_data()
    {
        // Expected geometry and tooltip of each control for sodium: up is lithium, down is
        // potassium, after is magnesium. The before arrow is hidden.
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("bulle");
        QTest::newRow("boutonFermer") << u"boutonFermer"_s << QRect(696, 8, 21, 21) << u"Fermer"_s;
        QTest::newRow("boutonImprimer") << u"boutonImprimer"_s << QRect(656, 0, 32, 32) << u"Imprimer cette carte"_s;
        QTest::newRow("haut") << u"haut"_s << QRect(612, 16, 32, 32) << u"lithium"_s;
        QTest::newRow("bas") << u"bas"_s << QRect(612, 96, 32, 32) << u"potassium"_s;
        QTest::newRow("avant") << u"avant"_s << QRect(576, 56, 32, 32) << QString();
        QTest::newRow("apres") << u"apres"_s << QRect(648, 56, 32, 32) << u"magnésium"_s;
        QTest::newRow("caseElement") << u"caseElement"_s << QRect(608, 48, 41, 49) << QString();
    }

    void windowHasItsControlsAtTheirPlaces()
    {
        QFETCH(QString, nom);
        QFETCH(QRect, place);
        QFETCH(QString, bulle);
        FausseFenetre principale;
        principale.session.setNumero(11);
        Carte carte(principale.session, principale);
        const QWidget *controle = carte.findChild<QWidget *>(nom);
        QVERIFY(controle);
        QCOMPARE(controle->geometry(), place);
        if (nom == u"avant"_s)
            QVERIFY(controle->isHidden()); // sodium opens a period
        else
            QCOMPARE(controle->toolTip(), bulle);
        if (nom == u"boutonImprimer"_s || nom == u"haut"_s)
            QCOMPARE(controle->cursor().shape(), ui::images::curseurMain().shape());
    }

    void windowIsAFixedWhiteDialogWithoutTitle()
    {
        FausseFenetre principale;
        principale.session.setNumero(26);
        Carte carte(principale.session, principale);
        QVERIFY(carte.windowTitle().trimmed().isEmpty());
        // Equal minimum and maximum sizes keep the card from being resized. No minimize or
        // maximize hints are set.
        QCOMPARE(carte.size(), tailleCarte);
        QCOMPARE(carte.minimumSize(), tailleCarte);
        QCOMPARE(carte.maximumSize(), tailleCarte);
        QVERIFY(!(carte.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(carte.windowFlags() & Qt::WindowMaximizeButtonHint));
        // Building the card calls dechargeRecherche exactly once.
        QCOMPARE(principale.dechargements, 1);
        // The element's box as the table draws it.
        QCOMPARE(carte.findChild<QLabel *>(u"caseElement"_s)->pixmap().toImage().pixel(20, 20),
            FausseFenetre::couleurCase(26));
    }

    void aScreenReaderHearsTheCardNamedWithItsArticle_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("nom");
        // The accessible name elides the article: "du" before a consonant, "de l'" before a vowel,
        // an accented vowel or a mute h. The window title itself stays empty.
        QTest::newRow("consonant") << 11 << u"Carte d'identité du sodium"_s;
        QTest::newRow("mute h") << 1 << u"Carte d'identité de l'hydrogène"_s;
        QTest::newRow("vowel") << 8 << u"Carte d'identité de l'oxygène"_s;
        QTest::newRow("accented vowel") << 99 << u"Carte d'identité de l'einsteinium"_s;
        QTest::newRow("short") << 79 << u"Carte d'identité de l'or"_s;
    }
    void aScreenReaderHearsTheCardNamedWithItsArticle()
    {
        QFETCH(int, z);
        QFETCH(QString, nom);
        FausseFenetre principale;
        principale.session.setNumero(z);
        Carte carte(principale.session, principale);
        QCOMPARE(QAccessible::queryAccessibleInterface(&carte)->text(QAccessible::Name), nom);
        QVERIFY(carte.windowTitle().trimmed().isEmpty());
    }

    void aScreenReaderReadsTheSheetAndPressesTheNamedButtons()
    {
        FausseFenetre principale;
        principale.session.setNumero(11);
        Carte carte(principale.session, principale);
        carte.show();
        QVERIFY(QTest::qWaitForWindowActive(&carte));
        // Accessible names can differ from tooltips: the print button is "Imprimer la carte" for a
        // screen reader but "Imprimer cette carte" as a tooltip.
        const std::pair<const char *, QString> boutons[] = { { "boutonFermer", u"Fermer"_s },
            { "boutonImprimer", u"Imprimer la carte"_s }, { "apres", u"Élément suivant : magnésium"_s },
            { "haut", u"Élément au-dessus : lithium"_s }, { "bas", u"Élément au-dessous : potassium"_s } };
        for (const auto &[objet, nom] : boutons) {
            QAccessibleInterface *bouton = QAccessible::queryAccessibleInterface(carte.findChild<QWidget *>(objet));
            QCOMPARE(bouton->role(), QAccessible::Button);
            QCOMPARE(bouton->text(QAccessible::Name), nom);
            QVERIFY(bouton->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }

        // The sheet's text for a screen reader: one "label : value" line per property, the
        // exponent as a superscript, shells joined by commas, boiling before melting, and the
        // description last.
        QAccessibleTextInterface *feuille
            = QAccessible::queryAccessibleInterface(carte.findChild<QWidget *>(u"feuille"_s))->textInterface();
        QVERIFY(feuille);
        const QString sodium = u"Numéro atomique : Z = 11\n"
                               "Symbole : Na\n"
                               "Nom : sodium\n"
                               "Masse molaire atomique : M = 23,0 g · mol⁻¹\n"
                               "Isotopes naturels : A = 23 : 100 %\n"
                               "Structure électronique : K 2, L 8, M 1\n"
                               "Température d'ébullition : 892 °C\n"
                               "Température de fusion : 98 °C\n"
                               "État physique dans les CNTP : solide\n"
                               "Découverte : 1807\n"
                               "Rayon atomique : r = 0,154 nm\n"
                               "Pour en savoir plus : Métal alcalin. Le sodium est un métal mou, qui se coupe au "
                               "couteau et qui réagit violemment avec l'eau. On le garde dans le pétrole. Il est "
                               "présent dans le sel de cuisine."_s;
        QCOMPARE(feuille->text(0, feuille->characterCount()), sodium);

        // Pressed through the accessibility bus, the arrow answers first and
        // then steps on; the name and the text follow the element.
        QAccessibleInterface *apres = QAccessible::queryAccessibleInterface(carte.findChild<QWidget *>(u"apres"_s));
        // The press action returns before the number changes. QTRY_COMPARE then spins the event
        // loop until the step to 12 has happened.
        apres->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(principale.session.numero(), 11);
        QTRY_COMPARE(principale.session.numero(), 12);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(&carte)->text(QAccessible::Name), u"Carte d'identité du magnésium"_s);
        QVERIFY(feuille->text(0, feuille->characterCount()).startsWith(u"Numéro atomique : Z = 12\nSymbole : Mg\n"_s));
        // The before arrow's name now names sodium, the element just left.
        QCOMPARE(QAccessible::queryAccessibleInterface(carte.findChild<QWidget *>(u"avant"_s))->text(QAccessible::Name),
            u"Élément précédent : sodium"_s);

        // The printer too: the print dialog opens after the answer.
        bool vu = false;
        QAccessibleInterface *imprimer
            = QAccessible::queryAccessibleInterface(carte.findChild<QWidget *>(u"boutonImprimer"_s));
        // As with the arrows, the press returns without the dialog being open yet. Only then is
        // the canceller armed, and QTRY_VERIFY waits until it has seen the dialog.
        imprimer->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!QApplication::activeModalWidget());
        annuleLeDialogueDImpression(carte, vu);
        QTRY_VERIFY(vu);
    }

    void theSheetTextMarksMissingValuesAndSublimation()
    {
        FausseFenetre principale;
        principale.session.setNumero(6);
        Carte carte(principale.session, principale);
        // Carbon sublimates: its text has a sublimation line, no melting line, and a boiling line
        // saying there is none.
        QAccessibleTextInterface *feuille
            = QAccessible::queryAccessibleInterface(carte.findChild<QWidget *>(u"feuille"_s))->textInterface();
        const QString carbone = feuille->text(0, feuille->characterCount());
        QVERIFY(carbone.contains(u"\nTempérature de sublimation : "_s));
        QVERIFY(!carbone.contains(u"Température de fusion"_s));
        QVERIFY(carbone.contains(u"\nTempérature d'ébullition : aucune, le corps simple se sublime\n"_s));
        // Changing the session's number updates the same text interface, which now reads
        // lawrencium's values.
        principale.session.setNumero(103);
        const QString lawrencium = feuille->text(0, feuille->characterCount());
        QVERIFY(lawrencium.contains(u"\nPas d'isotope stable\n"_s));
        QVERIFY(lawrencium.contains(u"inconnu"_s));
    }

    void cardCannotBeMinimisedAwayFromTheBlockedTable()
    {
        FausseFenetre principale;
        principale.session.setNumero(26);
        Carte carte(principale.session, principale);
        carte.show();
        QVERIFY(QTest::qWaitForWindowExposed(&carte));
        // A minimize request is refused, so the card stays shown.
        carte.setWindowState(Qt::WindowMinimized);
        QVERIFY(!carte.isMinimized());
        QVERIFY(carte.isVisible());
    }

    void cardStandsCentredBelowTheMainWindowTop()
    {
        FausseFenetre principale;
        principale.cadreFenetre = QRect(40, 30, 700, 500);
        principale.session.setNumero(26);
        Carte carte(principale.session, principale);
        carte.show();
        QVERIFY(QTest::qWaitForWindowActive(&carte));
        const QRect ecran = carte.screen()->geometry();
        // With the main window's frame top at 30, the card's frame top is expected at 99. It is
        // centred on the screen horizontally, not on the main window.
        QCOMPARE(carte.frameGeometry().top(), 30 + 69);
        QCOMPARE(carte.frameGeometry().center().x(), ecran.center().x());
    }

    void theSheetIsKeptAcrossActivationsAndRedrawnWhenTheModeChanges()
    {
        FausseFenetre principale;
        principale.session.setNumero(26);
        Carte carte(principale.session, principale);
        // The retained surface is the card's own drawing. A red dot put there by hand shows
        // whether the sheet gets redrawn.
        ui::Surface &feuille = carte.findChild<ui::VueRetenue *>(u"feuille"_s)->surface();
        const QPoint marque(360, 440);
        QCOMPARE(rgb(feuille.image(), marque.x(), marque.y()), 0xffffffu);
        feuille.point(marque, Qt::red);
        carte.show();
        QVERIFY(QTest::qWaitForWindowActive(&carte));

        QWidget ailleurs;
        ailleurs.show();
        ailleurs.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ailleurs));
        carte.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&carte));
        // After losing and regaining activation, the dot is still there and no further
        // dechargeRecherche call happened, so the sheet was kept.
        QCOMPARE(rgb(feuille.image(), marque.x(), marque.y()), 0xff0000u);
        QCOMPARE(principale.dechargements, 1);

        // The help's links may change the mode under the open card: iron's
        // grey frame takes the metals' tint.
        QCOMPARE(rgb(feuille.image(), 0, 240), 0xc3c3c3u);
        principale.session.setMode(ui::Mode::metaux);
        // A mode change redraws the whole sheet: the dot is gone, and the frame edge changes from
        // grey 0xc3c3c3 to the metals' 0xc3e1ff.
        QCOMPARE(rgb(feuille.image(), marque.x(), marque.y()), 0xffffffu);
        QCOMPARE(rgb(feuille.image(), 0, 240), 0xc3e1ffu);
    }

    void arrowsStepToTheNeighbourAndRedraw()
    {
        FausseFenetre principale;
        principale.session.setMode(ui::Mode::metaux);
        principale.session.setNumero(1);
        Carte carte(principale.session, principale);
        carte.show();
        QVERIFY(QTest::qWaitForWindowActive(&carte));
        auto *apres = carte.findChild<QWidget *>(u"apres"_s);
        auto *avant = carte.findChild<QWidget *>(u"avant"_s);
        auto *bas = carte.findChild<QWidget *>(u"bas"_s);
        auto *image1 = carte.findChild<QLabel *>(u"caseElement"_s);
        ui::Surface &feuille = carte.findChild<ui::VueRetenue *>(u"feuille"_s)->surface();
        // In metals mode, hydrogen gets the non-metal edge 255, 165, 135.
        QCOMPARE(rgb(feuille.image(), 0, 240), 0xffa587u); // hydrogen, a non-metal

        QTest::mouseClick(apres, Qt::LeftButton);
        // Helium has no element after it, so the after arrow hides. Before and below now name
        // hydrogen and neon, and the box shows element 2.
        QCOMPARE(principale.session.numero(), 2);
        QVERIFY(apres->isHidden());
        QVERIFY(!avant->isHidden());
        QCOMPARE(avant->toolTip(), u"hydrogène"_s);
        QCOMPARE(bas->toolTip(), u"néon"_s);
        QCOMPARE(image1->pixmap().toImage().pixel(20, 20), FausseFenetre::couleurCase(2));

        // Any button will do.
        QTest::mouseClick(bas, Qt::RightButton);
        // Right and middle clicks also step: 2 to 10 to 18.
        QCOMPARE(principale.session.numero(), 10);
        QTest::mouseClick(bas, Qt::MiddleButton);
        QCOMPARE(principale.session.numero(), 18);
        // Point (32, 32) is one past the last pixel of the 32×32 arrow, yet the card counts the
        // click.
        QTest::mouseClick(avant, Qt::LeftButton, {}, QPoint(32, 32)); // the far corner counts
        QCOMPARE(principale.session.numero(), 17);

        // Pressed on the arrow, let go elsewhere: nothing.
        QTest::mousePress(bas, Qt::LeftButton, {}, QPoint(16, 16));
        // Released 40 px down, below the 32 px arrow, so the press does not step.
        QTest::mouseRelease(bas, Qt::LeftButton, {}, QPoint(16, 40));
        QCOMPARE(principale.session.numero(), 17);

        // Stepping from metal to metal redraws the frame.
        principale.session.setNumero(25);
        // Manganese to iron: the frame is redrawn with the metal edge.
        QTest::mouseClick(apres, Qt::LeftButton);
        QCOMPARE(principale.session.numero(), 26);
        QCOMPARE(rgb(feuille.image(), 0, 240), 0xc3e1ffu);
    }

    void closeButtonAndWindowCloseBothUnloadTheCard()
    {
        FausseFenetre principale;
        principale.session.setNumero(26);
        {
            Carte carte(principale.session, principale);
            carte.show();
            QVERIFY(QTest::qWaitForWindowExposed(&carte));
            // The close button hides the card with the Rejected result. The block ends so this
            // card is destroyed before the next one is built.
            QTest::mouseClick(carte.findChild<QPushButton *>(u"boutonFermer"_s), Qt::LeftButton);
            QVERIFY(!carte.isVisible());
            QCOMPARE(carte.result(), int(QDialog::Rejected));
        }
        Carte carte(principale.session, principale);
        carte.show();
        QVERIFY(QTest::qWaitForWindowExposed(&carte));
        // Closing the window directly is accepted, and the card hides too.
        QVERIFY(carte.close());
        QVERIFY(!carte.isVisible());
    }

    void unknownElementDrawsNothing_data()
    {
        QTest::addColumn<int>("z");
        // Numbers with no element: zero, past lawrencium, far past, and negative.
        QTest::newRow("aucun") << 0;
        QTest::newRow("au-delà du lawrencium") << 104;
        QTest::newRow("au-delà des tables") << 200;
        QTest::newRow("négatif") << -3;
    }

    void unknownElementDrawsNothing()
    {
        QFETCH(int, z);
        FausseFenetre principale;
        principale.session.setNumero(z);
        Carte carte(principale.session, principale);
        const QImage image = carte.findChild<ui::VueRetenue *>(u"feuille"_s)->surface().image();
        // Samples every seventh pixel both ways: all are expected white.
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                QCOMPARE(rgb(image, x, y), 0xffffffu);
        // All four arrows are hidden when there is no element.
        for (const char *fleche : { "haut", "bas", "avant", "apres" })
            QVERIFY(carte.findChild<QWidget *>(QString::fromLatin1(fleche))->isHidden());
    }

    // Printing.

    void printsOneCentredPageAtNaturalSize()
    {
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(u"carte.pdf"_s);
        FausseFenetre principale;
        principale.session.setMode(ui::Mode::etatPhysique);
        principale.session.setNumero(6);
        Carte carte(principale.session, principale);
        // HighResolution PDF output. The page checks below work in pixels of a 96-dpi rendering.
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(fichier);
        QVERIFY(carte.imprime(imprimante));

        QFile pdf(fichier);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray contenu = pdf.readAll();
        QVERIFY(contenu.startsWith("%PDF"));
        // "/Type /Page" also matches inside "/Type /Pages", so subtracting the second count leaves
        // the number of page objects, expected to be one.
        QCOMPARE(contenu.count("/Type /Page") - contenu.count("/Type /Pages"), 1);
        // Drawn afresh in vectors, never a bitmap of the screen.
        QVERIFY(!contenu.contains("/Subtype /Image"));

        const QString pdftoppm = QStandardPaths::findExecutable(u"pdftoppm"_s);
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm (poppler-utils) is needed to look at the page");
        QProcess rendu;
        // Rendered at 96 dpi, so one page pixel matches one card pixel.
        rendu.start(pdftoppm, { u"-r"_s, u"96"_s, u"-png"_s, u"-singlefile"_s, fichier, dossier.filePath(u"page"_s) });
        QVERIFY(rendu.waitForFinished());
        const QImage page(dossier.filePath(u"page.png"_s));
        QVERIFY(!page.isNull());
        // The frame's pale yellow band bounds the card.
        QRect carteSurPage;
        // Bounding box of every non-white pixel. It must be 730×477 and centred on the page,
        // within 2 px.
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (rgb(page, x, y) != 0xffffffu)
                    carteSurPage |= QRect(x, y, 1, 1);
        QVERIFY(qAbs(carteSurPage.width() - 730) <= 2);
        QVERIFY(qAbs(carteSurPage.height() - 477) <= 2);
        QVERIFY(qAbs(carteSurPage.center().x() - page.width() / 2) <= 2);
        QVERIFY(qAbs(carteSurPage.center().y() - page.height() / 2) <= 2);
        // Its outer edge may straddle two pixels of the page.
        const QRgb bord = rgb(page, carteSurPage.left() + 1, carteSurPage.center().y());
        // The edge colour is read one pixel in from the left. Carbon in etatPhysique mode gets the
        // solid edge, 240, 240, 195, within 3 per channel.
        QVERIFY(qAbs(qRed(bord) - 240) <= 3 && qAbs(qBlue(bord) - 195) <= 3);

        const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
        // Optional: when pdftotext is available, the texts must be extractable, proving they were
        // written as text.
        if (!pdftotext.isEmpty()) {
            QProcess texte;
            texte.start(pdftotext, { fichier, u"-"_s });
            QVERIFY(texte.waitForFinished());
            const QString lu = QString::fromUtf8(texte.readAllStandardOutput());
            QVERIFY(lu.contains(u"carbone"_s));
            QVERIFY(lu.contains(u"avant J.-C."_s));
        }
    }

    void aPageThatCannotBeBegunIsSkipped()
    {
        FausseFenetre principale;
        principale.session.setNumero(6);
        Carte carte(principale.session, principale);
        QPrinter imprimante;
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist, so the page cannot be begun and imprime returns false.
        imprimante.setOutputFileName(u"/dossier/qui/n/existe/pas/carte.pdf"_s);
        QVERIFY(!carte.imprime(imprimante));
        // The window's sheet is untouched.
        QCOMPARE(rgb(carte.findChild<ui::VueRetenue *>(u"feuille"_s)->surface().image(), 0, 240), 0xc3c3c3u);
    }

    void printerPictureOpensThePrintDialogWhichCanBeCancelled()
    {
        FausseFenetre principale;
        principale.session.setNumero(6);
        Carte carte(principale.session, principale);
        carte.show();
        QVERIFY(QTest::qWaitForWindowActive(&carte));
        bool dialogueVu = false;
        annuleLeDialogueDImpression(carte, dialogueVu);
        // The click returns only after the dialog has closed: the canceller ran inside the
        // dialog's loop. The card stays open after the cancel.
        QTest::mouseClick(carte.findChild<QWidget *>(u"boutonImprimer"_s), Qt::LeftButton);
        QVERIFY(dialogueVu);
        QVERIFY(carte.isVisible());
    }

    void ctrlPToAPdfOnAFullDiskTellsWhyAndKeepsTheOldFile()
    {
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(u"carte du fer.pdf"_s);
        QVERIFY(creeFichierAncien(fichier));
        QFile ancien(fichier);
        FausseFenetre principale;
        principale.session.setNumero(26);
        Carte carte(principale.session, principale);
        carte.show();
        QVERIFY(QTest::qWaitForWindowActive(&carte));

        QString message;
        // The message is checked only after the DisqueHostile scope ends, which covers just the
        // Ctrl+P key press.
        imprimeraDansLeFichier(fichier, message);
        {
            const DisqueHostile plein(DisqueHostile::Plein, dossier.path());
            QTest::keyClick(&carte, Qt::Key_P, Qt::ControlModifier);
        }
        // The message quotes the file's path in French quotation marks and ends with the disk-full
        // reason.
        QVERIFY2(message.contains(u"« %1 »"_s.arg(fichier)), qPrintable(message));
        QVERIFY2(message.endsWith(u"Le disque est plein."_s), qPrintable(message));
        QVERIFY(ancien.open(QIODevice::ReadOnly));
        // The earlier file still reads "ancien", so the failed print did not replace it.
        QCOMPARE(ancien.readAll(), QByteArray("ancien"));
        QVERIFY(carte.isVisible());
    }

    void arrowKeysDoWhatTheShownArrowsDo_data()
    {
        QTest::addColumn<int>("depart");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("arrivee");
        // Keys follow the same neighbour rules as the shown arrows: where there is no arrow, the
        // number does not change.
        QTest::newRow("right from hydrogen") << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("left from hydrogen: no arrow") << 1 << int(Qt::Key_Left) << 1;
        QTest::newRow("up from hydrogen: no arrow") << 1 << int(Qt::Key_Up) << 1;
        QTest::newRow("down from sodium") << 11 << int(Qt::Key_Down) << 19;
        QTest::newRow("up from sodium") << 11 << int(Qt::Key_Up) << 3;
        QTest::newRow("right from lanthanum") << 57 << int(Qt::Key_Right) << 58;
        QTest::newRow("up from cerium: no arrow") << 58 << int(Qt::Key_Up) << 58;
        QTest::newRow("down from lawrencium: no arrow") << 103 << int(Qt::Key_Down) << 103;
        QTest::newRow("left from lawrencium") << 103 << int(Qt::Key_Left) << 102;
    }
    void arrowKeysDoWhatTheShownArrowsDo()
    {
        QFETCH(int, depart);
        QFETCH(int, touche);
        QFETCH(int, arrivee);
        FausseFenetre principale;
        principale.session.setNumero(depart);
        Carte carte(principale.session, principale);
        carte.show();
        QVERIFY(QTest::qWaitForWindowActive(&carte));
        // Whatever has the focus inside the card, the close button included.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(touche));
        QCOMPARE(principale.session.numero(), arrivee);
    }

    void escapeClosesTheCardAndCtrlPPrints()
    {
        FausseFenetre principale;
        principale.session.setNumero(26);
        Carte carte(principale.session, principale);
        carte.show();
        QVERIFY(QTest::qWaitForWindowActive(&carte));
        bool dialogueVu = false;
        annuleLeDialogueDImpression(carte, dialogueVu);
        // Ctrl+P opens the print dialog. As with the click, the key press returns only after the
        // canceller has rejected it.
        QTest::keyClick(&carte, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(dialogueVu);
        QVERIFY(carte.isVisible());
        // Escape closes the card.
        QTest::keyClick(&carte, Qt::Key_Escape);
        QVERIFY(!carte.isVisible());
    }

    void ctrlCCopiesTheSheetAtTwiceTheResolution()
    {
        FausseFenetre principale;
        principale.session.setMode(ui::Mode::metaux);
        principale.session.setNumero(26);
        Carte carte(principale.session, principale);
        carte.show();
        QVERIFY(QTest::qWaitForWindowActive(&carte));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&carte, Qt::Key_C, Qt::ControlModifier);
        const QImage copie = QGuiApplication::clipboard()->image();
        // The copy is 1460×954, twice 730×477. Pixel (0, 480) is the double of the frame edge
        // pixel (0, 240), and (780, 880) falls inside the sheet.
        QCOMPARE(copie.size(), QSize(1460, 954));
        // The metal frame's outer colour at the left edge, and white inside.
        QCOMPARE(copie.pixel(0, 480) & 0xffffff, 0xc3e1ffu);
        QCOMPARE(copie.pixel(780, 880) & 0xffffff, 0xffffffu);
        // The arrows and the close button are controls, not part of the sheet.
        QCOMPARE(copie.pixel(2 * 628, 2 * 36) & 0xffffff, 0xffffffu); // where the up arrow stands
    }

    void rightClickOnTheSheetOffersTheImage()
    {
        FausseFenetre principale;
        principale.session.setNumero(8);
        Carte carte(principale.session, principale);
        carte.show();
        QVERIFY(QTest::qWaitForWindowActive(&carte));
        auto *feuille = carte.findChild<QWidget *>(u"feuille"_s);
        // A mouse-type context menu event at (300, 300) of the sheet, with the matching global
        // position.
        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(300, 300), feuille->mapToGlobal(QPoint(300, 300)));
        QApplication::sendEvent(feuille, &clic);
        QMenu *menu = nullptr;
        // QTRY_VERIFY spins the event loop until a QMenu is the active popup.
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QStringList textes;
        for (QAction *action : menu->actions())
            textes << action->text();
        // Exactly two actions, in this order. The second ends with the single ellipsis character
        // U+2026.
        QCOMPARE(textes, (QStringList { u"Copier l'image"_s, u"Enregistrer l'image\u2026"_s }));
        // Closing the menu lets the test end with no popup left open.
        menu->close();
    }
};

// Creates the application object that the widget tests need, then runs every test slot in order.
QTEST_MAIN(TestCarte)
#include "tst_carte.moc"
