/*
 * Draws a two-page worksheet: the questions under a blank table, then the key, where boxes carry
 * the numbers of the questions they answer. Each page calls genere with the sheet's settings. It
 * then lays out the header, the scaled table and one line per question, spaced by pas.
 * imprimeFiche scales the printer so both pages are drawn in the main window's pixel units. It
 * draws the key only if a second page could be started.
 */
#include "FicheExercices.h"

#include "CaseVierge.h"
#include "Couleurs.h"
#include "Forme.h"
#include "Generateur.h"
#include "GrilleCases.h"
#include "Polices.h"
#include "Surface.h"
#include "Textes.h"

#include <QHash>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace exercices {

namespace {

constexpr qreal marge = 40;
// The blank table: the boxes' area of the main window.
constexpr QRectF cadreTableau = ui::grille::cadreGrille;
constexpr qreal hauteurEnTete = 100;
constexpr qreal ecartSousTableau = 16;
constexpr qreal pasMaximum = 30; // between two questions, when the page has room
constexpr qreal largeurOuiNon = 90;
constexpr qreal yEleve = marge + 30; // the pupil's name line, under the title
constexpr qreal ecartReponse = 8; // between a question and its answer line
constexpr qreal yMarque = 20; // in a box of the key, where its symbol would stand

QString numeroEcrit(const FicheExercices &fiche)
{
    return Textes::tr("Fiche n° %1").arg(numeroFiche(fiche.reglage).value_or(0));
}

void ecritA(ui::Surface &page, QPointF position, const QString &texte)
{
    page.setPosition(position);
    page.ecrit(texte);
}

// The title, centred, and the sheet's number in the top right corner.
void dessineEnTete(ui::Surface &page, const QString &titre, const FicheExercices &fiche)
{
    const qreal largeur = page.taille().width();
    page.setFace(ui::Face::Arial);
    page.setCouleurTexte(ui::noir);
    page.setGras(false);
    page.setTaille(9);
    const QString numero = numeroEcrit(fiche);
    // The number's right edge sits at the right margin, half a margin from the top.
    ecritA(page, { largeur - marge - page.largeurTexte(numero), marge / 2 }, numero);
    page.setTaille(16);
    page.setGras(true);
    ecritA(page, { (largeur - page.largeurTexte(titre)) / 2, marge }, titre);
    page.setGras(false);
    // Callers write their later lines at this size 10, not bold, as left here.
    page.setTaille(10);
}

// The blank table below the header, as wide as the page allows; `marques`
// writes texts in some boxes. Returns the bottom of the table.
qreal dessineTableau(QPainter &peintre, QSizeF zone, const FicheExercices &fiche, const QHash<int, QString> &marques)
{
    // The table shrinks to fit between the side margins but is never enlarged. With a page 700
    // wide and a grid 1000 wide, the scale is (700 - 80) / 1000 = 0.62.
    const qreal echelle = std::min(1.0, (zone.width() - 2 * marge) / cadreTableau.width());
    const QPointF coin((zone.width() - cadreTableau.width() * echelle) / 2, hauteurEnTete);
    peintre.save();
    peintre.translate(coin);
    peintre.scale(echelle, echelle);
    // Scaling, then shifting by the grid's top-left, puts the grid's corner at `coin` instead of
    // at its place in the main window.
    peintre.translate(-cadreTableau.topLeft());
    // The surface covers the grid up to its bottom-right pixel, in grid coordinates.
    ui::Surface tableau(peintre, QSize(ui::grille::cadreGrille.right() + 1, ui::grille::cadreGrille.bottom() + 1));
    tableau.setFace(ui::Face::Arial);
    tableau.setTaille(10);
    tableau.setGras(true);
    tableau.setCouleurTexte(ui::rougeFonce);
    for (int z = forme::premierElement; z <= forme::dernierElement; ++z) {
        // dessineCaseVierge draws through the same painter, so it inherits the translation and
        // scale set above.
        dessineCaseVierge(peintre, z, fiche.numerosDansCases);
        const QString marque = marques.value(z);
        if (!marque.isEmpty()) {
            const QRect cadre = ui::grille::cadreCase(z);
            // A mark is centred across its box, yMarque below the box's top.
            ecritA(tableau, { cadre.center().x() - tableau.largeurTexte(marque) / 2, cadre.top() + yMarque }, marque);
        }
    }
    peintre.restore();
    // Returns the table's bottom in page units, after the scaling.
    return coin.y() + cadreTableau.height() * echelle;
}

QString enonceNumerote(const Question &question, int indice)
{
    return Textes::tr("%1. %2").arg(indice + 1).arg(question.enonce(Support::fiche, indice + 1));
}

// The distance between two questions, so that all of them fit under the table.
qreal pas(QSizeF zone, qreal haut, int lignes)
{
    // max(1, lignes) avoids dividing by zero when there are no questions. A height of 1100, a top
    // of 600 and 10 questions give min(30, 46) = 30; 25 questions give 18.4.
    return std::min(pasMaximum, (zone.height() - marge - haut) / std::max(1, lignes));
}

} // namespace

void dessinePageQuestions(QPainter &peintre, QSizeF zone, const FicheExercices &fiche)
{
    const QList<Question> questions = genere(fiche.reglage);
    ui::Surface page(peintre, zone.toSize());
    dessineEnTete(page, Textes::tr("Exercices sur la classification périodique"), fiche);
    const QString eleve = Textes::tr("Nom : ……………………………      Classe : …………      Date : …………");
    ecritA(page, { marge, yEleve }, eleve);
    const QString etendue = Textes::tr("Questions sur : %1").arg(libelle(fiche.reglage.etendue));
    ecritA(page, { zone.width() - marge - page.largeurTexte(etendue), yEleve }, etendue);

    const qreal haut = dessineTableau(peintre, zone, fiche, {}) + ecartSousTableau;
    const qreal ecart = pas(zone, haut, int(questions.size()));
    const qreal droite = zone.width() - marge;
    for (int i = 0; i < questions.size(); ++i) {
        const Question &question = questions.at(i);
        const qreal y = haut + i * ecart;
        ecritA(page, { marge, y }, enonceNumerote(question, i));
        // The answer line starts ecartReponse after the position page.x() gives once the statement
        // is written. It lies one text height below the top of the question's line.
        const qreal finTexte = page.x() + ecartReponse;
        const qreal ligne = y + page.hauteurTexte();
        // Questions answered in boxes get nothing here, since the pupil answers them on the blank
        // table.
        if (question.saisie() == Saisie::texte) {
            page.ligne({ finTexte, ligne }, { droite, ligne }, ui::gris);
        } else if (question.saisie() == Saisie::ouiNon) {
            const QString choix = Textes::tr("Oui        Non");
            ecritA(page, { droite - largeurOuiNon, y }, choix);
        }
    }
}

void dessinePageCorrige(QPainter &peintre, QSizeF zone, const FicheExercices &fiche)
{
    const QList<Question> questions = genere(fiche.reglage);
    ui::Surface page(peintre, zone.toSize());
    dessineEnTete(page, Textes::tr("Corrigé"), fiche);

    QHash<int, QString> marques;
    for (int i = 0; i < questions.size(); ++i) {
        if (questions.at(i).saisie() == Saisie::uneCase || questions.at(i).saisie() == Saisie::plusieursCases) {
            for (int z : questions.at(i).casesAttendues()) {
                QString &marque = marques[z];
                // A box expected by several questions collects all their numbers: if questions 2
                // and 5 expect it, it reads "2,5".
                marque += (marque.isEmpty() ? u""_s : u","_s) + QString::number(i + 1);
            }
        }
    }
    const qreal haut = dessineTableau(peintre, zone, fiche, marques) + ecartSousTableau;
    const qreal ecart = pas(zone, haut, int(questions.size()));
    for (int i = 0; i < questions.size(); ++i) {
        page.setGras(false);
        ecritA(page, { marge, haut + i * ecart }, enonceNumerote(questions.at(i), i));
        // The statement is plain, and the expected answer follows it in bold on the same line.
        page.setGras(true);
        page.ecrit(Textes::tr("  → %1").arg(questions.at(i).reponseAttendue()));
    }
}

bool imprimeFiche(QPrinter &imprimante, const FicheExercices &fiche)
{
    imprimante.setPageOrientation(QPageLayout::Portrait);
    imprimante.setDocName(numeroEcrit(fiche));
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return false;
    peintre.setRenderHint(QPainter::Antialiasing);
    // The factors take the main window's pixelsParPouce to the printer's resolution. The page's
    // size in those units is the printer's size divided by the same factors.
    const qreal kx = qreal(imprimante.logicalDpiX()) / ui::pixelsParPouce;
    const qreal ky = qreal(imprimante.logicalDpiY()) / ui::pixelsParPouce;
    peintre.scale(kx, ky);
    const QSizeF zone(imprimante.width() / kx, imprimante.height() / ky);
    dessinePageQuestions(peintre, zone, fiche);
    const bool suite = imprimante.newPage();
    if (suite)
        dessinePageCorrige(peintre, zone, fiche);
    // end() is called first, so the painter is closed even when no second page could be started.
    // Either failure returns false.
    return peintre.end() && suite;
}

} // namespace exercices
