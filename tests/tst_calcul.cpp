/*
 * Tests the molar-mass window `CalculMasse` by finding its child widgets by object name, typing
 * formulas key by key and checking what the window shows. The checks cover the result line, the
 * constituents table, the error label, the copy button, the clipboard, the `carteDemandee` signal
 * and the accessible texts. The helpers scan rendered images for red or dark pixels, so the
 * drawing of `LigneResultat` is checked by where the ink falls rather than by exact pixels. Each
 * test slot builds its own window, so no state passes from one test to the next.
 */
#include "CalculMasse.h"
#include "LigneResultat.h"
#include "Polices.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Finds a child of the given type and object name. A missing control stops the whole run with its
// name through qFatal, so callers never get null and use the pointer directly.
template<typename T> T *controle(CalculMasse &fenetre, const QString &nom)
{
    T *trouve = fenetre.findChild<T *>(nom);
    if (!trouve)
        qFatal("no control %s", qPrintable(nom));
    return trouve;
}

// Types into the field as the pupil does, after emptying it.
void tape(CalculMasse &fenetre, const QString &texte)
{
    auto *champ = controle<QLineEdit>(fenetre, u"champFormule"_s);
    champ->setFocus();
    // Selecting all and then pressing Delete empties any earlier formula, so each call starts from
    // an empty field.
    champ->selectAll();
    QTest::keyClick(champ, Qt::Key_Delete);
    // keyClicks sends one key event per character, so the window sees every intermediate text, as
    // it would during real typing.
    QTest::keyClicks(champ, texte);
}

// Returns the cell texts of one row in column order, so a row can be compared whole with a
// QStringList.
QStringList ligne(QTableWidget *tableau, int rang)
{
    QStringList cellules;
    for (int colonne = 0; colonne < tableau->columnCount(); ++colonne)
        cellules.append(tableau->item(rang, colonne)->text());
    return cellules;
}

// The columns of the field's picture that hold red, as the error mark draws it.
QList<int> colonnesRouges(QLineEdit *champ)
{
    // grab paints the field as it currently looks, so the window must already be shown for the red
    // mark to appear.
    const QImage image = champ->grab().toImage();
    QList<int> colonnes;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as red only when it is strongly red with little green or blue, which
            // skips the black text and pale anti-aliased edges.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
                colonnes.append(x);
                // Stopping at the first red pixel records each column once, in ascending x, so
                // front() and back() give the leftmost and rightmost marked columns.
                break;
            }
        }
    }
    return colonnes;
}

// The rows of an image that hold ink, between two columns.
std::pair<int, int> rangeesEncrees(const QImage &image, int gauche, int droite)
{
    // haut starts past the last row and bas at -1, so an image region with no ink returns bas ==
    // -1, which the tests use as "nothing drawn".
    int haut = image.height();
    int bas = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = gauche; x < droite; ++x) {
            // Ink means a gray level under 128; columns run from gauche included to droite
            // excluded.
            if (qGray(image.pixel(x, y)) < 128) {
                haut = qMin(haut, y);
                bas = qMax(bas, y);
            }
        }
    }
    return { haut, bas };
}

// The line drawn at this size, on an image wider by `marge` to catch ink past its edge.
QImage dessine(LigneResultat &ligne, QSize taille, int marge = 0)
{
    // The widening is on the right only, and the white fill makes any glyph drawn past the
    // widget's width show up as dark pixels there.
    QImage image(taille + QSize(marge, 0), QImage::Format_RGB32);
    image.fill(Qt::white);
    // Resizing before rendering makes the line lay itself out, and wrap, at this size.
    ligne.resize(taille);
    ligne.render(&image);
    return image;
}

} // namespace

class TestCalcul : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typingShowsTheMassAndTheTable()
    {
        CalculMasse fenetre;
        fenetre.show();
        tape(fenetre, u"H2SO4"_s);
        auto *resultat = controle<LigneResultat>(fenetre, u"ligneResultat"_s);
        // The mass uses a decimal comma and a non-breaking space before the unit; 2,0 + 32,1 +
        // 64,0 gives 98,1.
        QCOMPARE(resultat->texte(), u"M(H₂SO₄) = 98,1\u00a0g·mol⁻¹"_s);
        auto *tableau = controle<QTableWidget>(fenetre, u"tableConstituants"_s);
        // Rows follow the order in which elements first appear in the formula: H, S, then O.
        QCOMPARE(tableau->rowCount(), 3);
        QCOMPARE(
            ligne(tableau, 0), (QStringList { u"H"_s, u"hydrogène"_s, u"2"_s, u"1,0"_s, u"2,0"_s, u"2,1\u00a0%"_s }));
        QCOMPARE(
            ligne(tableau, 1), (QStringList { u"S"_s, u"soufre"_s, u"1"_s, u"32,1"_s, u"32,1"_s, u"32,7\u00a0%"_s }));
        QCOMPARE(
            ligne(tableau, 2), (QStringList { u"O"_s, u"oxygène"_s, u"4"_s, u"16,0"_s, u"64,0"_s, u"65,3\u00a0%"_s }));
        QVERIFY(controle<QLabel>(fenetre, u"messageErreur"_s)->text().isEmpty());

        // Each keystroke recomputes: one more character, another substance.
        QTest::keyClick(controle<QLineEdit>(fenetre, u"champFormule"_s), Qt::Key_Backspace);
        // Backspace removes the 4, leaving H2SO: 2,0 + 32,1 + 16,0 = 50,1.
        QCOMPARE(resultat->texte(), u"M(H₂SO) = 50,1\u00a0g·mol⁻¹"_s);
        QCOMPARE(tableau->rowCount(), 3);
    }

    // The error is said under the field and its characters are marked in red
    // in the field; the mark and the message go when the formula is right again.
    void errorsAreToldAndMarkedWhereTheyAre()
    {
        CalculMasse fenetre;
        fenetre.resize(600, 380);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        auto *champ = controle<QLineEdit>(fenetre, u"champFormule"_s);
        auto *erreur = controle<QLabel>(fenetre, u"messageErreur"_s);
        // Before anything is typed, the window already reports the empty formula.
        QCOMPARE(erreur->text(), u"La formule est vide"_s);

        tape(fenetre, u"H2SO4Xy"_s);
        QCOMPARE(erreur->text(), u"«\u00a0Xy\u00a0» n'est pas un symbole d'élément"_s);
        QVERIFY(controle<LigneResultat>(fenetre, u"ligneResultat"_s)->texte().isEmpty());
        QCOMPARE(controle<QTableWidget>(fenetre, u"tableConstituants"_s)->rowCount(), 0);
        QVERIFY(!controle<QPushButton>(fenetre, u"boutonCopier"_s)->isEnabled());
        const QList<int> rouges = colonnesRouges(champ);
        QVERIFY(!rouges.isEmpty());
        const QFontMetrics mesure(champ->font());
        // The red mark starts no further left than the width of the valid part "H2SO4".
        QVERIFY2(rouges.front() >= mesure.horizontalAdvance(u"H2SO4"_s), qPrintable(QString::number(rouges.front())));
        // The right bound allows for the frame on both sides plus 8 pixels of slack for the text
        // margins.
        QVERIFY(rouges.back() <= mesure.horizontalAdvance(u"H2SO4Xy"_s)
                + 2 * champ->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);

        // One Backspace leaves H2SO4X, so the message now names only X.
        QTest::keyClick(champ, Qt::Key_Backspace);
        QCOMPARE(erreur->text(), u"«\u00a0X\u00a0» n'est pas un symbole d'élément"_s);
        QTest::keyClick(champ, Qt::Key_Backspace);
        // A second Backspace brings back the valid H2SO4, which clears the message and the red
        // mark and enables copying again.
        QVERIFY(erreur->text().isEmpty());
        QVERIFY(colonnesRouges(champ).isEmpty());
        QVERIFY(controle<QPushButton>(fenetre, u"boutonCopier"_s)->isEnabled());
    }

    // Counts are drawn below the line and the charge above it, in the line's
    // own face; a long formula wraps after a count, within the width given.
    void theResultLineDrawsSubscriptsAndWraps()
    {
        // A bare widget with no parent, never shown, is drawn through render alone.
        LigneResultat ligne(nullptr);
        ligne.setFont(ui::police(ui::Face::Arial, 14, true));
        // The H occupies columns 0 to h-1. Scanning stops one column short of that, and the next
        // glyph is scanned from h+1, so the two regions do not overlap.
        const int h = QFontMetrics(ligne.font()).horizontalAdvance(u"H"_s);
        auto apresH = [&](const QString &texte) {
            ligne.setTexte(texte);
            const QImage image = dessine(ligne, ligne.sizeHint());
            return std::pair { rangeesEncrees(image, 0, h - 1), rangeesEncrees(image, h + 1, image.width()) };
        };
        const auto [lettre, indice] = apresH(u"H₂"_s);
        QVERIFY(lettre.second > lettre.first);
        QVERIFY2(indice.second > lettre.second, "the count goes below the line");
        QVERIFY2(indice.second - indice.first < lettre.second - lettre.first, "the count is smaller");
        const auto [lettre2, exposant] = apresH(u"H⁻"_s);
        // The charge's lowest ink must sit above the vertical middle of the H.
        QVERIFY2(
            exposant.second < lettre2.first + (lettre2.second - lettre2.first) / 2, "the charge goes above the line");

        // Forty repetitions of CH₂ make a line far wider than the test width, so it must wrap.
        ligne.setTexte(u"M("_s + u"CH₂"_s.repeated(40) + u") = 562,0\u00a0g·mol⁻¹"_s);
        const int largeur = ligne.sizeHint().width() / 3;
        const int hauteur = ligne.heightForWidth(largeur);
        // At a third of the natural width, the height must be at least three single-line heights.
        QVERIFY(hauteur >= 3 * ligne.heightForWidth(ligne.sizeHint().width()));
        constexpr int marge = 20;
        const QImage enveloppe = dessine(ligne, { largeur, hauteur }, marge);
        // No ink in the margin columns means nothing is drawn past the given width.
        QCOMPARE(rangeesEncrees(enveloppe, largeur, largeur + marge).second, -1);
        // Ink reaches the last quarter of the height, so the wrapped lines really use the height
        // asked for.
        QVERIFY(rangeesEncrees(enveloppe, 0, largeur).second > hauteur * 3 / 4);
    }

    void copyPutsTheResultAndItsTableOnTheClipboard()
    {
        CalculMasse fenetre;
        fenetre.show();
        tape(fenetre, u"CuSO4.5H2O"_s);
        // Clearing the clipboard first stops stale text from matching the expected text.
        QApplication::clipboard()->clear();
        QTest::mouseClick(controle<QPushButton>(fenetre, u"boutonCopier"_s), Qt::LeftButton);
        // The water's atoms merge with the salt's: O is 4 + 5 = 9 and H is 5 × 2 = 10. Each line
        // ends with a newline and its cells are tab-separated.
        QCOMPARE(QApplication::clipboard()->text(),
            u"M(CuSO₄·5H₂O) = 249,7\u00a0g·mol⁻¹\n"
            "Symbole\tNom\tNombre d'atomes\tM (g·mol⁻¹)\tContribution (g·mol⁻¹)\t% en masse\n"
            "Cu\tcuivre\t1\t63,5\t63,5\t25,5\u00a0%\n"
            "S\tsoufre\t1\t32,1\t32,1\t12,8\u00a0%\n"
            "O\toxygène\t9\t16,0\t144,0\t57,7\u00a0%\n"
            "H\thydrogène\t10\t1,0\t10,1\t4,0\u00a0%\n"_s);
    }

    // A fractional hydrate's counts keep their decimals; whole counts stay whole.
    void fractionalCountsAreShownWithTheirDecimals()
    {
        CalculMasse fenetre;
        fenetre.show();
        // The ½ takes half a water: O is 4 + 0,5 = 4,5 and H is 2 × 0,5 = 1, shown without
        // decimals.
        tape(fenetre, u"CaSO4·½H2O"_s);
        auto *tableau = controle<QTableWidget>(fenetre, u"tableConstituants"_s);
        QCOMPARE(tableau->rowCount(), 4);
        QCOMPARE(tableau->item(0, 2)->text(), u"1"_s);
        QCOMPARE(tableau->item(2, 2)->text(), u"4,5"_s);
        QCOMPARE(tableau->item(3, 2)->text(), u"1"_s);
        QCOMPARE(
            controle<LigneResultat>(fenetre, u"ligneResultat"_s)->texte(), u"M(CaSO₄·½H₂O) = 145,1\u00a0g·mol⁻¹"_s);
    }

    void aClickedRowAsksForItsCard()
    {
        CalculMasse fenetre;
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        tape(fenetre, u"[Cu(NH3)4]SO4"_s);
        // The spy is attached after typing, so only the click below is counted.
        QSignalSpy demandes(&fenetre, &CalculMasse::carteDemandee);
        auto *tableau = controle<QTableWidget>(fenetre, u"tableConstituants"_s);
        // Row 1, column 1 is the name cell of the second element to appear in the formula.
        const QRect cellule = tableau->visualItemRect(tableau->item(1, 1));
        QTest::mouseClick(tableau->viewport(), Qt::LeftButton, {}, cellule.center());
        QCOMPARE(demandes.size(), 1);
        QCOMPARE(demandes.takeFirst().at(0).toInt(), 7);
    }

    // From the field to a card with the keyboard alone: Tab to the table,
    // arrows to the row, Enter.
    void theKeyboardAloneReachesACard()
    {
        CalculMasse fenetre;
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        // Making the window active gives QApplication a focus widget to send keys to.
        QApplication::setActiveWindow(&fenetre);
        tape(fenetre, u"NaCl"_s);
        QSignalSpy demandes(&fenetre, &CalculMasse::carteDemandee);
        auto *tableau = controle<QTableWidget>(fenetre, u"tableConstituants"_s);
        // Two Tabs from the field reach the table, so exactly one focusable control lies between
        // them.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), tableau);
        // NaCl gives only two rows, so these presses end on the second row, the last one.
        QTest::keyClick(tableau, Qt::Key_Down);
        QTest::keyClick(tableau, Qt::Key_Down);
        QTest::keyClick(tableau, Qt::Key_Return);
        QCOMPARE(demandes.size(), 1);
        QCOMPARE(demandes.takeFirst().at(0).toInt(), 17);

        // Alt+F comes back to the formula.
        QTest::keyClick(&fenetre, Qt::Key_F, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), controle<QLineEdit>(fenetre, u"champFormule"_s));
    }

    // What a screen reader reads of the result, of the error, and of the
    // field where the pupil types.
    void resultAndErrorsAreReadByScreenReaders()
    {
        CalculMasse fenetre;
        fenetre.show();
        // Reads the text that assistive tools get for a widget through its accessible interface.
        auto lu = [](QWidget *controle, QAccessible::Text quoi) {
            return QAccessible::queryAccessibleInterface(controle)->text(quoi);
        };
        auto *resultat = controle<LigneResultat>(fenetre, u"ligneResultat"_s);
        auto *erreur = controle<QLabel>(fenetre, u"messageErreur"_s);
        auto *champ = controle<QLineEdit>(fenetre, u"champFormule"_s);

        tape(fenetre, u"SO4 2-"_s);
        // The spoken name spells the unit out in words and writes the charge with a true minus
        // sign.
        QCOMPARE(lu(resultat, QAccessible::Name), u"Masse molaire de SO4 2−\u00a0: 96,1 grammes par mole"_s);
        // The field's description repeats the result, so it is heard while focus stays in the
        // field.
        QCOMPARE(lu(champ, QAccessible::Description), lu(resultat, QAccessible::Name));
        QCOMPARE(lu(champ, QAccessible::Name), u"Formule\u00a0:"_s);

        tape(fenetre, u"Ca(OH2"_s);
        QCOMPARE(
            lu(erreur, QAccessible::Name), u"«\u00a0(\u00a0» n'est pas refermée\u00a0: «\u00a0)\u00a0» attendue"_s);
        // When there is an error, the field's description follows the error message instead of the
        // result.
        QCOMPARE(lu(champ, QAccessible::Description), lu(erreur, QAccessible::Name));
    }
};

// QTEST_MAIN creates the application object and runs the slots in order; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCalcul)
#include "tst_calcul.moc"
