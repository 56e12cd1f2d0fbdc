/*
 * Qt Test checks for exercise sheets and their dialog. Sheets are printed to PDF files in a
 * temporary folder, then read back with the external pdfinfo and pdftotext tools. The read text is
 * compared with a fresh generation of the same questions. The question page is also painted into
 * images whose pixels are probed. The dialog is driven through child widgets found by object name,
 * with QSignalSpy recording the commence signal. Modal print and message boxes are answered by
 * zero-delay timers, which fire once their event loop runs.
 */
#include "DialogueExercices.h"
#include "Encre.h"
#include "FicheExercices.h"
#include "Generateur.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace exercices;

// Lets Reglage travel inside QVariant, so the arguments QSignalSpy records from commence can be
// read back with value<Reglage>().
Q_DECLARE_METATYPE(exercices::Reglage)

namespace {

// The text of one page of a PDF, its lines with their blanks simplified.
QString textePage(const QString &pdf, int page)
{
    // Runs pdftotext in layout mode with -f and -l both set to the same page, and "-" sends the
    // text to standard output.
    QProcess pdftotext;
    pdftotext.start(
        u"pdftotext"_s, { u"-layout"_s, u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), pdf, u"-"_s });
    // A missing tool, timeout or nonzero exit yields an empty string, so every later contains()
    // check fails instead of passing by chance.
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0)
        return {};
    QStringList lignes;
    // simplified() collapses the runs of blanks that layout mode uses for alignment, so expected
    // lines can be written with single spaces.
    for (const QString &ligne : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\n'))
        lignes.append(ligne.simplified());
    return lignes.join(u'\n');
}

int nombreDePages(const QString &pdf)
{
    QProcess pdfinfo;
    pdfinfo.start(u"pdfinfo"_s, { pdf });
    pdfinfo.waitForFinished();
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    // Takes what follows "Pages:" up to the end of that line; if pdfinfo fails the output is empty
    // and toInt() gives 0, failing the page-count check.
    return info.section(u"Pages:"_s, 1).section(u'\n', 0, 0).trimmed().toInt();
}

} // namespace

class TestFiche : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;

    // Prints an A4 high-resolution PDF into the temporary folder and returns its path, or an empty
    // string when imprimeFiche reports failure.
    QString imprimeEnPdf(const FicheExercices &fiche, const QString &nom)
    {
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(dossier.filePath(nom));
        imprimante.setPageSize(QPageSize(QPageSize::A4));
        return imprimeFiche(imprimante, fiche) ? imprimante.outputFileName() : QString();
    }

private slots:
    // Runs before every test; without a usable folder each PDF written by imprimeEnPdf would fail.
    void initTestCase() { QVERIFY(dossier.isValid()); }

    void theAnswerKeyGivesEachQuestionsAnswer_data()
    {
        QTest::addColumn<int>("sortes");
        // etendue is an index into toutesLesEtendues rather than the value itself.
        QTest::addColumn<int>("etendue");
        QTest::addColumn<int>("nombre");
        QTest::newRow("toutes les sortes, 103 éléments, 20 questions") << 0x7f << 2 << 20;
        QTest::newRow("familles et métaux, 20 éléments, 10 questions") << int(famille | metal | symboleDe) << 0 << 10;
        QTest::newRow("structures, 36 éléments") << int(structureElectronique) << 1 << 15;
    }

    void theAnswerKeyGivesEachQuestionsAnswer()
    {
        QFETCH(int, sortes);
        QFETCH(int, etendue);
        QFETCH(int, nombre);
        // The same fiche.reglage is given to genere below, so the questions read from the PDF are
        // checked against a new generation from identical settings.
        const FicheExercices fiche { { Sortes::fromInt(sortes), toutesLesEtendues[etendue], nombre, 427 }, true };
        const QString pdf = imprimeEnPdf(fiche, QTest::currentDataTag() + u".pdf"_s);
        QVERIFY(!pdf.isEmpty());
        // Page 1 holds the pupil's questions and page 2 the answer key.
        QCOMPARE(nombreDePages(pdf), 2);

        const QString numero = u"Fiche n° %1"_s.arg(*numeroFiche(fiche.reglage));
        const QString questionsLues = textePage(pdf, 1);
        const QString corrigeLu = textePage(pdf, 2);
        QVERIFY2(questionsLues.contains(numero), qPrintable(questionsLues));
        QVERIFY(corrigeLu.contains(numero));
        QVERIFY(corrigeLu.contains(u"Corrigé"_s));
        // The arrow only joins a statement to its answer on key lines, so finding it on page 1
        // would mean answers leaked onto the pupil's page.
        QVERIFY2(!questionsLues.contains(u"→"_s), "no answer on the pupil's page");

        const QList<Question> questions = genere(fiche.reglage);
        QCOMPARE(questions.size(), nombre);
        for (int i = 0; i < questions.size(); ++i) {
            const QString rang = QString::number(i + 1);
            QVERIFY2(questionsLues.contains(rang + u". "_s + questions[i].enonce(Support::fiche, i + 1)),
                qPrintable(questions[i].enonce(Support::fiche, i + 1)));
            // The key's line of question i holds question i's answer.
            const QString ligne = rang + u". "_s + questions[i].enonce(Support::fiche, i + 1) + u" → "_s
                + questions[i].reponseAttendue();
            // On failure the message shows the expected line followed by the whole key page as
            // read.
            QVERIFY2(corrigeLu.contains(ligne), qPrintable(ligne + u"\n---\n"_s + corrigeLu));
        }
    }

    void boxesShowTheirNumberOrNothingAsChosen()
    {
        // 794 by 1123 pixels is roughly A4 at 96 dots per inch.
        QImage avec(794, 1123, QImage::Format_RGB32);
        QImage sans(avec.size(), avec.format());
        // Both images are painted with identical settings except the numbers flag, so any ink
        // difference in the number band comes from that flag.
        for (auto [image, numeros] : { std::pair { &avec, true }, std::pair { &sans, false } }) {
            image->fill(Qt::white);
            QPainter peintre(image);
            dessinePageQuestions(peintre, image->size(), { { ouEstNom, Etendue::vingtPremiers, 10, 0 }, numeros });
        }
        // Sodium's box, its top band where the number stands and its middle
        // where the symbol would: found from the frames drawn.
        const int largeur = 721;
        // With a 721-pixel table and 40-pixel margins on each side, echelle = min(1, 714 / 721) ≈
        // 0.990, and gauche = round((794 − 714) / 2) = 40.
        const qreal echelle = std::min(1.0, (794 - 80.0) / largeur);
        const int gauche = qRound((794 - largeur * echelle) / 2);
        // Worked through: y = 100 + round(96 × 0.990) = 100 + 95 = 195, so coin is (40, 195).
        const QPoint coin(gauche, 100 + qRound((184 - 88) * echelle)); // box 11: period 3, group 1
        const QRect cadreNumero(coin + QPoint(3, 2), QSize(20, 8));
        const QRect milieu(coin + QPoint(6, 15), QSize(26, 28));
        QVERIFY(encreDans(avec, cadreNumero));
        QVERIFY(!encreDans(sans, cadreNumero));
        // The middle of the box stays empty because, with these question settings, no symbol is
        // drawn there.
        QVERIFY(!encreDans(avec, milieu));
        // A thin strip straddling the box's left edge must catch the frame line, proving the
        // computed corner really lies on a drawn box.
        QVERIFY(encreDans(avec, QRect(coin - QPoint(1, 1), QSize(3, 40))));
    }

    void aSheetNumberThatIsNotANumberIsRefused()
    {
        DialogueExercices dialogue;
        dialogue.show();
        QSignalSpy commence(&dialogue, &DialogueExercices::commence);
        auto *numero = dialogue.findChild<QLineEdit *>(u"numeroFiche"_s);
        auto *message = dialogue.findChild<QLabel *>(u"message"_s);
        // "42a1" holds a letter, so Commencer must be refused: no signal, the message shown and
        // the dialog kept open.
        QTest::keyClicks(numero, u"42a1"_s);
        QTest::mouseClick(dialogue.findChild<QPushButton *>(u"commencer"_s), Qt::LeftButton);
        QCOMPARE(commence.count(), 0);
        QVERIFY(message->isVisible());
        QVERIFY2(message->text().contains(u"n'est pas un numéro de fiche"_s), qPrintable(message->text()));
        QVERIFY(dialogue.isVisible());

        // A right number brings its settings back into the dialog and starts them.
        const Reglage choisi { ouEstSymbole | metal, Etendue::trenteSixPremiers, 12, 7 };
        // Selecting all first makes the typed digits replace the rejected text.
        numero->selectAll();
        QTest::keyClicks(numero, QString::number(*numeroFiche(choisi)));
        QVERIFY(!message->isVisible());
        QTest::keyClick(numero, Qt::Key_Return);
        QCOMPARE(commence.count(), 1);
        // Typing a valid number loads its settings back; all of choisi must come out equal, not
        // only the two fields checked next.
        QCOMPARE(commence.at(0).at(0).value<Reglage>(), choisi);
        QCOMPARE(dialogue.findChild<QSpinBox *>(u"nombre"_s)->value(), 12);
        QCOMPARE(dialogue.findChild<QComboBox *>(u"etendue"_s)->currentText(), u"Les 36 premiers"_s);
        QVERIFY(!dialogue.isVisible());
    }

    void everyMnemonicOfTheDialogIsDifferent()
    {
        DialogueExercices dialogue;
        QStringList textes;
        // The letter after the first '&' of each button or label text is its mnemonic; labels
        // count because they carry shortcuts for their buddy fields.
        for (auto *bouton : dialogue.findChildren<QAbstractButton *>())
            textes.append(bouton->text());
        for (auto *etiquette : dialogue.findChildren<QLabel *>())
            textes.append(etiquette->text());
        QSet<QChar> lettres;
        for (const QString &texte : textes) {
            const qsizetype et = texte.indexOf(u'&');
            // A text without '&', or ending with one, has no mnemonic and is skipped.
            if (et < 0 || et + 1 >= texte.size())
                continue;
            const QChar lettre = texte.at(et + 1).toLower();
            QVERIFY2(!lettres.contains(lettre), qPrintable(texte));
            lettres.insert(lettre);
        }
        // The lower bound guards against the scan silently finding too few texts.
        QVERIFY(lettres.size() >= 12);
    }

    void withoutAnyKindOfQuestionNothingStarts()
    {
        DialogueExercices dialogue;
        dialogue.show();
        QSignalSpy commence(&dialogue, &DialogueExercices::commence);
        for (auto *sorte : dialogue.findChildren<QCheckBox *>(QRegularExpression(u"^sorte"_s)))
            QTest::mouseClick(sorte, Qt::LeftButton, {}, QPoint(5, sorte->height() / 2));
        QTest::mouseClick(dialogue.findChild<QPushButton *>(u"commencer"_s), Qt::LeftButton);
        QCOMPARE(commence.count(), 0);
        QCOMPARE(dialogue.findChild<QLabel *>(u"message"_s)->text(), u"Choisis au moins une sorte de questions."_s);
    }

    void changingASettingClearsTheNumberThatNoLongerMatches()
    {
        DialogueExercices dialogue;
        auto *numero = dialogue.findChild<QLineEdit *>(u"numeroFiche"_s);
        numero->setText(u"4271"_s);
        const auto lu = dialogue.reglageChoisi();
        QVERIFY(lu);
        QCOMPARE(numero->text(), u"4271"_s);
        // The new value always differs from the one read (19 when it was 20), so the change is
        // really made and the number must be cleared.
        dialogue.findChild<QSpinBox *>(u"nombre"_s)->setValue(lu->nombre == 20 ? 19 : 20);
        QVERIFY(numero->text().isEmpty());
    }

    void cancellingThePrintDialogPrintsNothing()
    {
        const QString pdf = dossier.filePath(u"annulee.pdf"_s);
        DialogueExercices dialogue;
        dialogue.show();
        // The click below blocks in the print dialog's modal loop; this timer runs inside that
        // loop and cancels it.
        QTimer::singleShot(0, this, [&] {
            if (auto *choix = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
                // Were the sheet printed all the same, it would land here.
                choix->printer()->setOutputFormat(QPrinter::PdfFormat);
                choix->printer()->setOutputFileName(pdf);
                choix->reject();
            }
        });
        QTest::mouseClick(dialogue.findChild<QPushButton *>(u"fiche"_s), Qt::LeftButton);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(dialogue.isVisible());
        // The new sheet's number stays in the dialog, to be typed again later.
        QVERIFY(lisNumeroFiche(dialogue.findChild<QLineEdit *>(u"numeroFiche"_s)->text()));
    }

    void aFailedPrintIsTold()
    {
        DialogueExercices dialogue;
        QPrinter imprimante;
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        // The subfolders do not exist, so writing the PDF fails and imprimeSur must report it in a
        // modal message box.
        imprimante.setOutputFileName(dossier.filePath(u"pas/de/dossier/fiche.pdf"_s));
        QString signale;
        QTimer::singleShot(0, this, [&] {
            if (auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                signale = boite->text();
                // If no box appears, signale stays empty and the check below fails.
                boite->accept();
            }
        });
        dialogue.imprimeSur(imprimante, { ouEstNom, Etendue::vingtPremiers, 10, 0 });
        QVERIFY2(signale.contains(u"n'a pas pu être imprimée"_s), qPrintable(signale));
    }
};

QTEST_MAIN(TestFiche)
#include "tst_fiche.moc"
