/*
 * Draws an element's sheet on a ui::Surface and prints it. fiche clears the surface and draws the
 * frame; then a DessinFiche draws the header, the left column and the right column. The left
 * column records ya, the shared top of both columns, and the right column starts from it. Font
 * size, weight, colour and pen position carry over on the surface from one step to the next, so
 * each step relies on what the one before it left and the calls must keep this order. imprimeFiche
 * scales the 730 × 477 sheet onto a page and draws it through the same fiche.
 */
#include "FicheElement.h"

#include "CadreCarte.h"
#include "CoupeLignes.h"
#include "DiagrammeIsotopes.h"
#include "Elements.h"
#include "Formats.h"
#include "Forme.h"
#include "Images.h"
#include "Polices.h"
#include "Schemas.h"
#include "StyleCarte.h"
#include "Surface.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// Column origins and the description's width, in parts of the sheet's width.
constexpr double partGauche = 0.07; // L
constexpr double partDroite = 0.57; // R
// On the 730-pixel sheet these give L ≈ 51, R ≈ 416 and W ≈ 277 pixels.
constexpr double partDescription = 0.38; // W
// 477 / 20 puts the symbol's top about 24 pixels down.
constexpr double partsAuDessusEntete = 20; // the header starts SH / 20 down

constexpr qreal tailleSymbole = 36;
constexpr qreal tailleTitre = 12;
constexpr qreal tailleTexte = 10;
constexpr qreal taillePetite = 8; // exponents, the isotope chart, the table
constexpr qreal montee = 5; // pixels an exponent is raised
constexpr qreal hauteurImage2 = 28; // the frame of the "métal" label
constexpr qreal ombre = 3; // pixels the table's shadow is offset

// The table's value column is as wide as this text at 10 points.
const QString valeurLaPlusLarge = u"WliquideW"_s;

// The next number of a structure " 2 8 1": leading blanks dropped, the
// number and its space taken, the space kept in front of the rest.
QString nombreSuivant(QString &reste)
{
    // With " 2 8 1", successive calls give "2 ", "8 " and "1", and the rest ends empty; after
    // that, every call gives an empty string.
    qsizetype debut = 0;
    while (debut < reste.size() && reste.at(debut) == u' ')
        ++debut;
    reste.remove(0, debut);
    const qsizetype espace = reste.indexOf(u' ');
    if (espace < 0)
        return std::exchange(reste, QString());
    const QString nombre = reste.first(espace + 1);
    reste.remove(0, espace);
    return nombre;
}

// One drawing of the sheet of element z on a surface.
class DessinFiche
{
    Q_DECLARE_TR_FUNCTIONS(DessinFiche)

public:
    DessinFiche(ui::Surface &support, int z)
        : s(support)
        , z(z)
        , L(partGauche * support.taille().width())
        , R(partDroite * support.taille().width())
        , W(partDescription * support.taille().width())
    { }

    void entete();
    // Gives ya, the top of both columns.
    int colonneGauche(diagramme::Angles &angles);
    void colonneDroite(int ya);

private:
    void ecritItalique(const QString &texte);
    // Half a line at the size last set on the surface, so the same call gives different values at
    // 36, 12 or 10 points.
    qreal demiLigne() const { return s.hauteurTexte() / 2; }
    void structureElectronique(int ys2);
    void rayonAtomique(int ys2);
    qreal corpsSimple(int ya);
    int tableauProprietes(qreal y);
    void description(int y3);

    // The padding spaces widen the label column, because x1 is measured from this text.
    static QString etiquetteEtat() { return tr("   État physique dans les CNTP   "); }

    ui::Surface &s;
    const int z;
    const qreal L;
    const qreal R;
    const qreal W;
    const QLocale &locale = ui::localeNombres();
};

void DessinFiche::ecritItalique(const QString &texte)
{
    s.setItalique(true);
    s.ecrit(texte);
    s.setItalique(false);
}

void DessinFiche::entete()
{
    s.setPosition({ L, s.taille().height() / partsAuDessusEntete });
    s.setFace(ui::Face::Arial);
    s.setTaille(tailleSymbole);
    s.setGras(true);
    s.setItalique(false);
    s.setCouleurTexte(ui::marine);
    // The name goes two wide letters right of the symbol, its bottom at the
    // symbol's half height.
    const int xs = ui::arrondi(s.largeurTexte(u"WW"_s) + L);
    // ys is measured with the symbol's 36-point line, before the size changes.
    const int ys = ui::arrondi(s.y() + demiLigne());
    s.ecrit(Elements::table()[z].symbole);
    s.finLigne();

    s.setTaille(tailleTitre);
    s.setCouleurTexte(ui::noir);
    // Lifting the name by one 12-point line puts its bottom on ys, where the number line then
    // starts.
    s.setPosition({ qreal(xs), ys - s.hauteurTexte() });
    s.ecrit(Elements::table()[z].nom);
    s.finLigne();

    s.setTaille(tailleTexte);
    s.setPosition({ qreal(xs), qreal(ys) });
    s.ecrit(tr("Numéro atomique : "));
    ecritItalique(u"Z"_s);
    s.ecrit(u" = "_s + ui::nombreSigne(z));
    s.finLigne();
    s.finLigne();
}

int DessinFiche::colonneGauche(diagramme::Angles &angles)
{
    s.setY(s.y() + demiLigne());
    s.setX(L);
    s.setCouleurTexte(carte::bleuTexte);
    s.setTaille(tailleTitre);
    // ya is the top of both columns: colonneDroite writes its title at this same y.
    const int ya = ui::arrondi(s.y());
    s.ecrit(tr("L'atome :"));
    s.finLigne();

    // The header left bold on, so the title above is bold; the text from here on is regular.
    s.setGras(false);
    s.setTaille(tailleTexte);
    s.setY(s.y() + demiLigne());
    s.setX(L);
    s.ecrit(tr("Masse molaire atomique : "));
    ecritItalique(u"M"_s);
    s.ecrit(u" = "_s + ui::masseMolaire(Elements::table()[z].masse) + tr(" g · mol"));
    // The exponent of mol⁻¹ is written at 8 points and raised 5 pixels, then the baseline is
    // restored for the full stop.
    s.setTaille(taillePetite);
    s.setY(s.y() - montee);
    s.ecrit(u"-1"_s);
    s.setTaille(tailleTexte);
    s.setY(s.y() + montee);
    s.ecrit(u"."_s);
    s.finLigne();

    s.setY(s.y() + demiLigne());
    s.setX(L);
    s.ecrit(tr("Diagramme circulaire des principaux"));
    s.finLigne();
    s.setX(L);
    s.ecrit(tr("isotopes naturels :"));
    s.finLigne();
    s.finLigne();

    // The chart gives ys2, the line below it, and leaves the font at 10 points, upright, not bold
    // and blue; the two blocks below rely on that.
    const int ys2 = diagramme::dessine(s, Elements::table()[z].isotopesNaturels, angles);
    structureElectronique(ys2);
    rayonAtomique(ys2);
    return ya;
}

// K, L, M... each followed by its number of electrons, raised.
void DessinFiche::structureElectronique(int ys2)
{
    s.setPosition({ L, qreal(ys2) });
    s.ecrit(tr("Structure électronique : "));
    QString reste = u' ' + Elements::table()[z].structure;
    for (const QChar couche : Elements::table()[z].couches) {
        // Each shell letter goes back to ys2 at 10 points, and its count is written 5 pixels
        // higher at 8 points, so the loop leaves the size at 8.
        s.setY(ys2);
        s.setTaille(tailleTexte);
        s.ecrit(couche);
        s.setTaille(taillePetite);
        s.setY(s.y() - montee);
        s.ecrit(nombreSuivant(reste));
    }
}

void DessinFiche::rayonAtomique(int ys2)
{
    // The size is set back to 10 points before the half lines are measured, so the line starts 1.5
    // text lines under ys2.
    s.setTaille(tailleTexte);
    s.setPosition({ L, ys2 + 3 * demiLigne() });
    s.ecrit(tr("Rayon atomique : "));
    // Without a radius, only the label is written.
    if (const std::optional<float> rayon = Elements::table()[z].rayon) {
        ecritItalique(u"r"_s);
        s.ecrit(u" = "_s + ui::nombreDecimales(*rayon, 3, 6, locale) + tr(" nm"));
    }
    s.finLigne();
}

void DessinFiche::colonneDroite(int ya)
{
    const qreal y = corpsSimple(ya);
    const int y3 = tableauProprietes(y);
    description(y3);
}

// The formula, the discovery and the "métal" label; gives the table's top.
qreal DessinFiche::corpsSimple(int ya)
{
    s.setPosition({ R, qreal(ya) });
    s.setGras(true);
    s.setTaille(tailleTitre);
    s.setCouleurTexte(ui::noir);
    s.ecrit(tr("Le corps simple : ") + Elements::table()[z].symbole);
    s.setTaille(tailleTexte);
    // The atom count goes half a line lower as a subscript, and only when it is above one.
    s.setY(ya + demiLigne());
    if (const int atomes = Elements::table()[z].atomesParMolecule; atomes > 1)
        s.ecrit(QString::number(atomes));
    s.setY(ya - demiLigne());
    s.finLigne();
    s.finLigne();
    s.setGras(false);
    s.setY(s.y() + demiLigne());

    s.setX(R);
    s.ecrit(tr("Découverte : "));
    const std::optional<int> annee = Elements::table()[z].decouverte;
    // Without a year, the discovery reads «avant J.-C.».
    s.ecrit(annee ? ui::nombreGeneral(float(*annee), locale) : tr("avant J.-C."));
    s.finLigne();

    // ym is the metal label's top, half a line under the discovery line.
    const int ym = ui::arrondi(s.y() + demiLigne());
    const int xm = ui::arrondi(R);
    if (Elements::table()[z].metal)
        s.peint(QPointF(xm, ym), ui::images::etiquetteMetal());
    // Metal or not, the table stands at the same height.
    return ym + hauteurImage2 + s.hauteurTexte();
}

// Boiling point, melting (or sublimation) point and state; gives its bottom.
int DessinFiche::tableauProprietes(qreal y)
{
    // The three rows are each one 10-point line high, measured before the text drops to 8 points,
    // which leaves a margin around it; x1 splits the labels from the values.
    const int y0 = ui::arrondi(y);
    const int x0 = ui::arrondi(R);
    const int x1 = ui::arrondi(x0 + s.largeurTexte(etiquetteEtat()));
    const int x2 = ui::arrondi(x1 + s.largeurTexte(valeurLaPlusLarge));
    const int y1 = ui::arrondi(y0 + s.hauteurTexte());
    const int y2 = ui::arrondi(y1 + s.hauteurTexte());
    const int y3 = ui::arrondi(y2 + s.hauteurTexte());

    // The shadow is filled first, 3 pixels down and right, so the white box covers all of it
    // except its offset edges.
    s.boitePleine(QPointF(x0 + ombre, y0 + ombre), QPointF(x2 + ombre, y3 + ombre), ui::grisClair);
    s.boitePleine(QPointF(x0, y0), QPointF(x2, y3), ui::blanc);

    s.setTaille(taillePetite);
    s.setCouleurTexte(ui::noir);
    auto rangee = [&](int haut, int bas, const QString &etiquette, const QString &valeur) {
        // Each row is centred vertically in its band, and its value is centred horizontally
        // between x1 and x2.
        s.setPosition({ qreal(x0), (haut + bas - s.hauteurTexte()) / 2 });
        s.ecrit(etiquette);
        s.setX((x1 + x2 - s.largeurTexte(valeur)) / 2);
        s.ecrit(valeur);
        s.finLigne();
    };
    // A missing temperature leaves the cell empty.
    auto temperature = [](std::optional<float> valeur) { return valeur ? ui::nombreGroupe(*valeur) : QString(); };
    // The rows go from bottom to top: state in y2..y3, melting or sublimation in y1..y2, boiling
    // in y0..y1.
    rangee(y2, y3, etiquetteEtat(), enMot(Elements::table()[z].etat));
    rangee(y1, y2,
        Elements::table()[z].sublime ? tr("  Température de sublimation (°C)") : tr("  Température de fusion (°C)"),
        temperature(Elements::table()[z].fusion));
    rangee(y0, y1, tr("  Température d'ébullition (°C)"), temperature(Elements::table()[z].ebullition));

    // The grid lines and the border are drawn after the text, so they lie over it.
    s.ligne(QPointF(x0, y1), QPointF(x2, y1), ui::jaune);
    s.ligne(QPointF(x0, y2), QPointF(x2, y2), ui::jaune);
    s.ligne(QPointF(x1, y0), QPointF(x1, y3), ui::bleu);
    s.boite(QPointF(x0, y0), QPointF(x2, y3), ui::bleu);
    return y3;
}

void DessinFiche::description(int y3)
{
    // The size is set to 10 points first, so the two-line gap above the title is measured at text
    // size, not at title size.
    s.setTaille(tailleTexte);
    s.setPosition({ R, y3 + 2 * s.hauteurTexte() });
    s.setTaille(tailleTitre);
    s.setGras(true);
    s.ecrit(tr("Pour en savoir plus :"));
    s.finLigne();
    s.setTaille(tailleTexte);
    s.setGras(false);
    s.setY(s.y() + demiLigne());

    // Measures in the surface's current font, 10 points regular, which is the font the lines are
    // written in.
    const auto mesure = [this](const QString &texte) { return s.largeurTexte(texte); };
    for (const QString &ligne : coupeLignes(Elements::table()[z].description, W, mesure)) {
        s.setX(R);
        s.ecrit(ligne);
        s.finLigne();
    }
}

} // namespace

void qecol(ui::Surface &support, int z, const ui::Vue &vue)
{
    cadre::dessine(support, ui::schema(vue)->teinteCadre(Elements::table()[z]));
}

void fiche(ui::Surface &support, int z, const ui::Vue &vue)
{
    // The surface is cleared before the check, so an unknown element leaves a blank surface.
    support.efface();
    if (!forme::connu(z))
        return;
    qecol(support, z, vue);
    DessinFiche trace(support, z);
    trace.entete();
    // Each drawing of the sheet starts with fresh angles.
    diagramme::Angles angles;
    // The header leaves the position below itself; the left column starts there and gives ya to
    // the right column.
    const int ya = trace.colonneGauche(angles);
    trace.colonneDroite(ya);
}

bool imprimeFiche(QPagedPaintDevice &page, int z, const ui::Vue &vue)
{
    QPainter peintre;
    if (!peintre.begin(&page))
        return false;
    // As wide on paper as on the reference screen: 730 × 477 pixels = 19.3 × 12.6 cm.
    const qreal facteurX = qreal(page.logicalDpiX()) / ui::pixelsParPouce;
    const qreal facteurY = qreal(page.logicalDpiY()) / ui::pixelsParPouce;
    // The painter's origin is the printable area's corner.
    const QSizeF zone = page.pageLayout().paintRectPixels(page.logicalDpiX()).size();
    // The offset is in device pixels and is applied before scaling, so the scaled sheet sits
    // centred in the printable area.
    peintre.translate(
        (zone.width() - tailleFiche.width() * facteurX) / 2, (zone.height() - tailleFiche.height() * facteurY) / 2);
    peintre.scale(facteurX, facteurY);
    // The frame's outer lines run along the sheet's far edges, just past it.
    peintre.setClipRect(QRect(QPoint(), tailleFiche));
    ui::Surface feuille(peintre, tailleFiche);
    fiche(feuille, z, vue);
    // True only when the painter also ends cleanly.
    return peintre.end();
}
