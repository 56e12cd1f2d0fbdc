/*
 * Tests picture export. A single drawing function is rendered in several ways: by ui::rendImage
 * into a bitmap at twice the logical size, by ui::enregistreImage into PNG, SVG or PDF files, by
 * ui::copieImage onto the clipboard, and through the ui::ActionsImage commands. The pixels, the
 * XML and the PDF objects are then checked. A failed save must return a French reason and leave
 * the files already there untouched. That holds when the target is a tube, a folder, a link to a
 * device, a link another user made or a loop of links, and also under a simulated full disk or
 * read-only folder. Dialog tests use repondAuProchain to script the next file dialog or message
 * box before the action that opens it.
 */
#include "ActionsImage.h"
#include "Couleurs.h"
#include "DisqueHostile.h"
#include "EcritureFichier.h"
#include "Encre.h"
#include "ExportImage.h"
#include "NomsPieges.h"
#include "ProchainModal.h"
#include "Surface.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace {

// A picture of the size of a card, drawn as the windows draw theirs: a
// surface over the painter, a red box, a blue line and a text.
constexpr QSize taille { 730, 477 };
// With corners inclusive, bottomRight is (19, 14), so the box covers 10 × 5 logical pixels.
const QRect boiteRouge { 10, 10, 10, 5 }; // logical pixels, corners inclusive
constexpr int yLigneBleue = 100;
const QString texte = u"Numéro atomique"_s;

// Every export path draws through this one function, so the bitmap, SVG, PDF and clipboard checks
// all test the same content.
void dessin(QPainter &peintre)
{
    ui::Surface surface(peintre, taille);
    surface.efface();
    surface.boitePleine(boiteRouge.topLeft(), boiteRouge.bottomRight(), ui::rouge);
    surface.ligne(QPointF(50, yLigneBleue), QPointF(300, yLigneBleue), ui::bleu);
    surface.setFace(ui::Face::Arial);
    surface.setTaille(10);
    surface.setPosition(QPointF(50, 200));
    surface.ecrit(texte);
}

// The red box and the blue line fall on their device pixels, twice as many
// as the logical ones, with white around them.
void verifiePixelsDoubles(const QImage &image)
{
    // Twice 730 × 477 is 1460 × 954 device pixels.
    QCOMPARE(image.size(), taille * 2);
    // The doubled box has its top-left at (20, 20) and measures 20 × 10, so its bottomRight is
    // (39, 29). The white pixels one step past its edges show that the box is neither blurred nor
    // shifted.
    const QRect boite(boiteRouge.topLeft() * 2, boiteRouge.size() * 2);
    QCOMPARE(image.pixelColor(boite.topLeft()), ui::rouge);
    QCOMPARE(image.pixelColor(boite.bottomRight()), ui::rouge);
    QCOMPARE(image.pixelColor(boite.bottomRight() + QPoint(1, 0)), ui::blanc);
    QCOMPARE(image.pixelColor(boite.bottomRight() + QPoint(0, 1)), ui::blanc);
    QCOMPARE(image.pixelColor(boite.topLeft() - QPoint(1, 0)), ui::blanc);
    // The line at logical y 100 lands on device row 200. The pixel three rows below must be white,
    // so the line has not spread that far.
    QCOMPARE(image.pixelColor(2 * 200, 2 * yLigneBleue), ui::bleu);
    QCOMPARE(image.pixelColor(2 * 200, 2 * yLigneBleue + 3), ui::blanc);
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), ui::blanc);
}

// Returns empty bytes for a missing or unreadable file, so the content checks fail instead of
// crashing.
QByteArray contenu(const QString &chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theBitmapIsDrawnAgainAtTwiceTheSize()
    {
        const QImage image = ui::rendImage(taille, dessin);
        QCOMPARE(image.devicePixelRatio(), 2.0);
        verifiePixelsDoubles(image);
        // 192 dots to the inch: the screen's size on paper.
        QCOMPARE(image.dotsPerMeterX(), 7559);
        // The text starts at logical (50, 200), near device (100, 400), so ink must appear in that
        // strip.
        QVERIFY(encreDans(image, QRect(100, 400, 200, 30)));

        // A picture of zero width gives a null image rather than a crash.
        QVERIFY(ui::rendImage(QSize(0, 10), dessin).isNull());
    }

    void theFormatComesFromTheExtension_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("format"); // -1 for none
        QTest::addColumn<QString>("complete"); // with the SVG filter chosen
        QTest::newRow("png") << u"carte.png"_s << int(ui::FormatImage::Png) << u"carte.png"_s;
        QTest::newRow("capitals") << u"CARTE.PNG"_s << int(ui::FormatImage::Png) << u"CARTE.PNG"_s;
        QTest::newRow("pdf") << u"/tmp/a.b/graphe.Pdf"_s << int(ui::FormatImage::Pdf) << u"/tmp/a.b/graphe.Pdf"_s;
        // avecExtension appends the chosen format's extension whenever the name does not already
        // end in a known one, hence "graphe.txt.svg" and "graphe..svg". A dot in a folder's name
        // does not count as an extension.
        QTest::newRow("no extension") << u"graphe"_s << -1 << u"graphe.svg"_s;
        QTest::newRow("a folder's dot") << u"/tmp/x.png/graphe"_s << -1 << u"/tmp/x.png/graphe.svg"_s;
        QTest::newRow("another extension") << u"graphe.txt"_s << -1 << u"graphe.txt.svg"_s;
        QTest::newRow("a trailing dot") << u"graphe."_s << -1 << u"graphe..svg"_s;
    }

    void theFormatComesFromTheExtension()
    {
        QFETCH(QString, nom);
        QFETCH(int, format);
        QFETCH(QString, complete);
        const std::optional<ui::FormatImage> lu = ui::formatDuFichier(nom);
        // An empty optional is compared as -1, matching the rows with no recognised format.
        QCOMPARE(lu ? int(*lu) : -1, format);
        QCOMPARE(ui::avecExtension(nom, ui::FormatImage::Svg), complete);
    }

    void aPngFileReadsBackAtTwiceTheSize()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(u"carte.png"_s);
        // enregistreImage returns nullopt on success and a reason on failure.
        QCOMPARE(ui::enregistreImage(chemin, taille, dessin), std::nullopt);
        QImage lue(chemin);
        QCOMPARE(lue.format() == QImage::Format_Invalid, false);
        verifiePixelsDoubles(lue.convertToFormat(QImage::Format_RGB32));
    }

    void anSvgFileIsVectorsOfTheLogicalSize()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(u"carte.svg"_s);
        QCOMPARE(ui::enregistreImage(chemin, taille, dessin), std::nullopt);
        const QByteArray svg = contenu(chemin);

        // Collects the names of all start elements in document order; the attributes of the first
        // one are the root's.
        QXmlStreamReader lecteur(svg);
        QStringList elements;
        QXmlStreamAttributes racine;
        while (!lecteur.atEnd())
            if (lecteur.readNext() == QXmlStreamReader::StartElement) {
                if (elements.isEmpty())
                    racine = lecteur.attributes();
                elements.append(lecteur.name().toString());
            }
        QVERIFY2(!lecteur.hasError(), qPrintable(lecteur.errorString()));
        QCOMPARE(elements.first(), u"svg"_s);
        QCOMPARE(racine.value(u"viewBox"_s), u"0 0 730 477"_s);
        // The logical pixel is a 96th of an inch.
        const QString largeur = racine.value(u"width"_s).toString();
        const QString hauteur = racine.value(u"height"_s).toString();
        QVERIFY(largeur.endsWith(u"mm"_s) && hauteur.endsWith(u"mm"_s));
        QVERIFY(qAbs(largeur.chopped(2).toDouble() - 730 * 25.4 / 96) < 0.001);
        QVERIFY(qAbs(hauteur.chopped(2).toDouble() - 477 * 25.4 / 96) < 0.001);
        // The text must stay text and the shapes must be vectors, with no embedded bitmap.
        QVERIFY(elements.contains(u"text"_s));
        QVERIFY(elements.contains(u"path"_s) || elements.contains(u"polyline"_s) || elements.contains(u"rect"_s));
        QVERIFY(!elements.contains(u"image"_s));
        QVERIFY(svg.contains(texte.toUtf8()));

        // Drawn back twice as large, it shows the picture as the bitmap does.
        QSvgRenderer rendu(svg);
        QVERIFY(rendu.isValid());
        QImage image(taille * 2, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter peintre(&image);
        // Rendered at twice the size, so the same doubled pixel checks as for the bitmap apply.
        rendu.render(&peintre, QRectF(QPointF(0, 0), taille * 2));
        peintre.end();
        verifiePixelsDoubles(image);
        QVERIFY(encreDans(image, QRect(100, 400, 200, 30)));
    }

    void aPdfFileIsOneVectorPageOfThePicturesSize()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(u"carte.pdf"_s);
        QCOMPARE(ui::enregistreImage(chemin, taille, dessin), std::nullopt);
        const QByteArray pdf = contenu(chemin);
        QVERIFY(pdf.startsWith("%PDF-"));
        // A page tree whose Count is 1 means the document has a single page.
        QVERIFY(QRegularExpression(u"/Type\\s*/Pages\\b[^>]*/Count 1\\b"_s).match(QString::fromLatin1(pdf)).hasMatch());
        // 730 × 477 pixels at 96 to the inch are 547.5 × 357.75 points; a
        // page is a whole number of points.
        const QRegularExpression boite(u"/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"_s);
        // Every MediaBox is collected, so a second page or a box of another size fails the
        // comparison below.
        const auto pages = boite.globalMatch(QString::fromLatin1(pdf));
        QList<QSizeF> tailles;
        for (auto it = pages; it.hasNext();) {
            const auto trouve = it.next();
            tailles.append(QSizeF(trouve.captured(1).toDouble(), trouve.captured(2).toDouble()));
        }
        // 547.5 points rounds to 548 and 357.75 to 358.
        QCOMPARE(tailles, QList<QSizeF> { QSizeF(548, 358) });
        QVERIFY(pdf.contains("/Font"));
        // A font but no image XObject: the text is kept as text and the drawing as vectors.
        QVERIFY(!pdf.contains("/Subtype /Image"));
    }

    void theClipboardGetsTheBitmapAtTwiceTheSize()
    {
        // Cleared first, so an image left over from before cannot pass the check.
        QGuiApplication::clipboard()->clear();
        ui::copieImage(taille, dessin);
        verifiePixelsDoubles(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32));
    }

    void aFailedSaveSaysWhyAndLosesNothing_data()
    {
        // Each row gives a path, with %1 standing for the temporary folder, a picture size, the
        // disk fault to simulate and the expected reason. /etc/hostname is a regular file, so a
        // path beneath it has no parent folder.
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QSize>("tailleImage");
        QTest::addColumn<int>("disque");
        QTest::addColumn<QString>("raisonAttendue");
        QTest::newRow("under a regular file")
            << u"/etc/hostname/graphe.png"_s << taille << int(DisqueHostile::Aucune) << u"Ce dossier n'existe pas."_s;
        QTest::newRow("into a missing folder")
            << u"%1/absent/graphe.pdf"_s << taille << int(DisqueHostile::Aucune) << u"Ce dossier n'existe pas."_s;
        QTest::newRow("an unknown extension") << u"%1/graphe.txt"_s << taille << int(DisqueHostile::Aucune)
                                              << u"l'extension du nom ne désigne aucun des formats PNG, SVG ou PDF"_s;
        QTest::newRow("an empty picture over a file")
            << u"%1/existe.png"_s << QSize(0, 0) << int(DisqueHostile::Aucune) << u"l'image est vide"_s;
        QTest::newRow("over a file on a full disk")
            << u"%1/existe.png"_s << taille << int(DisqueHostile::Plein) << u"Le disque est plein."_s;
        QTest::newRow("a PDF on a full disk")
            << u"%1/graphe.pdf"_s << taille << int(DisqueHostile::Plein) << u"Le disque est plein."_s;
        QTest::newRow("into a read-only folder") << u"%1/graphe.svg"_s << taille << int(DisqueHostile::DossierInterdit)
                                                 << u"Vous n'avez pas le droit d'écrire dans ce dossier."_s;
    }

    void aFailedSaveSaysWhyAndLosesNothing()
    {
        QFETCH(QString, chemin);
        QFETCH(QSize, tailleImage);
        QFETCH(int, disque);
        QFETCH(QString, raisonAttendue);
        QTemporaryDir dossier;
        chemin.replace(u"%1"_s, dossier.path());
        const QString existant = dossier.filePath(u"existe.png"_s);
        // The file already there must still read "ancien" after the failed save.
        QVERIFY(creeFichierAncien(existant));

        std::optional<QString> raison;
        {
            // The fault is scoped to this block, so it holds during the save only and is lifted
            // before the checks read the folder.
            const DisqueHostile hostile(DisqueHostile::Sorte(disque), dossier.path());
            raison = ui::enregistreImage(chemin, tailleImage, dessin);
        }
        QCOMPARE(raison, raisonAttendue);
        QCOMPARE(contenu(existant), QByteArray("ancien"));
        // The folder must hold only existe.png, with no partial or temporary file left behind.
        QCOMPARE(
            QDir(dossier.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList { u"existe.png"_s });
    }

    void nothingIsWrittenThroughATubeAFolderOrAnothersLink_data()
    {
        // Each row names a trap laid at image.png and the reason the save must give for refusing
        // it.
        QTest::addColumn<QString>("piege");
        QTest::addColumn<QString>("raison");
        const QString autreChose = u"Ce nom n'est pas celui d'un fichier ordinaire (un périphérique ou un tube)."_s;
        QTest::newRow("a tube in its place") << u"tube"_s << autreChose;
        QTest::newRow("a link to a tube") << u"lien vers un tube"_s << autreChose;
        QTest::newRow("a link to a device") << u"lien vers un périphérique"_s << autreChose;
        QTest::newRow("a folder in its place") << u"dossier"_s << u"Ce nom est celui d'un dossier."_s;
        QTest::newRow("a link another user made")
            << u"lien d'un autre"_s << u"Ce nom est un lien que vous n'avez pas créé."_s;
        QTest::newRow("a loop of links") << u"boucle"_s << u"Ce nom est un lien qui ne mène à aucun fichier."_s;
    }
    void nothingIsWrittenThroughATubeAFolderOrAnothersLink()
    {
        QFETCH(QString, piege);
        QFETCH(QString, raison);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(u"image.png"_s);
        const QString ancien = dossier.filePath(u"ancien.png"_s);
        QVERIFY(creeFichierAncien(ancien));
        const QString tube = dossier.filePath(u"tube"_s);
        // A real tube is made in every row; after the save it must still be a tube.
        QVERIFY(creeTube(tube));
        if (piege == u"tube"_s)
            QVERIFY(creeTube(chemin));
        else if (piege == u"lien vers un tube"_s)
            QVERIFY(creeLien(tube, chemin));
        else if (piege == u"lien vers un périphérique"_s)
            QVERIFY(creeLien(u"/dev/zero"_s, chemin));
        else if (piege == u"dossier"_s)
            QVERIFY(QDir(dossier.path()).mkdir(u"image.png"_s));
        else if (piege == u"lien d'un autre"_s)
            QVERIFY(creeLien(ancien, chemin, true));
        else
            QVERIFY(creeLien(u"image.png"_s, chemin));

        QCOMPARE(ui::enregistreImage(chemin, taille, dessin), raison);
        QCOMPARE(contenu(ancien), QByteArray("ancien"));
        QVERIFY(estTube(tube));
        // Three entries remain: ancien.png, the tube and the trap at image.png. QDir::System is
        // needed so that tubes are counted.
        QCOMPARE(QDir(dossier.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size(), 3);
    }

    // A link the user made is followed: the file it points to is rewritten with a PNG, and the
    // link stays a link.
    void aLinkOfTheUsersOwnLeadsToItsFile()
    {
        // Dotfiles kept in a folder of their own, say.
        QTemporaryDir dossier;
        const QString cible = dossier.filePath(u"ailleurs.png"_s);
        QVERIFY(creeFichierAncien(cible));
        const QString lien = dossier.filePath(u"image.png"_s);
        QVERIFY(creeLien(u"ailleurs.png"_s, lien));
        QCOMPARE(ui::enregistreImage(lien, taille, dessin), std::nullopt);
        QVERIFY(QFileInfo(lien).isSymbolicLink());
        // "\x89PNG" is the start of the PNG signature.
        QVERIFY(contenu(cible).startsWith("\x89PNG"));
    }

    void theReasonsOfAFailedWriteAreFrench_data()
    {
        // errno values map to French sentences; ENOSPC and EDQUOT both read as a full disk.
        QTest::addColumn<int>("erreur");
        QTest::addColumn<QString>("raison");
        QTest::newRow("ENOSPC") << ENOSPC << u"Le disque est plein."_s;
        QTest::newRow("EDQUOT") << EDQUOT << u"Le disque est plein."_s;
        QTest::newRow("EROFS") << EROFS << u"Ce dossier est en lecture seule."_s;
        QTest::newRow("EACCES") << EACCES << u"Vous n'avez pas le droit d'écrire dans ce dossier."_s;
    }
    void theReasonsOfAFailedWriteAreFrench()
    {
        QFETCH(int, erreur);
        QFETCH(QString, raison);
        QCOMPARE(ui::raisonEchecEcriture(erreur), raison);
    }

    void aTypedNameIsSavedExactlyAsTyped()
    {
        QTemporaryDir dossier;
        QWidget fenetre;
        ui::ActionsImage actions(&fenetre, [] { return ui::ImageAExporter { taille, dessin, u"tableau"_s }; });
        // The name holds an apostrophe, double quotes, an accent, an en dash and a Greek letter;
        // the folder must end up holding exactly this name, as a PNG.
        const QString nom = u"Tableau d'été \"copie\" n°2 – Ω.png"_s;
        // The answer is set up before enregistre opens the dialog; the callback receives that
        // dialog, points it at the temporary folder and types the name.
        repondAuProchain<QFileDialog>([&](QFileDialog *dialogue) {
            dialogue->setDirectory(dossier.path());
            auto *saisie = dialogue->findChild<QLineEdit *>(u"fileNameEdit"_s);
            QVERIFY(saisie);
            saisie->clear();
            for (QChar lettre : nom) // keyClicks knows only ASCII letters
                QTest::sendKeyEvent(QTest::Click, saisie, Qt::Key_unknown, QString(lettre), Qt::NoModifier);
            QTest::keyClick(saisie, Qt::Key_Return);
        });
        actions.enregistre();
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList { nom });
        QVERIFY(contenu(dossier.filePath(nom)).startsWith("\x89PNG"));
    }

    void aWindowCopiesOnCtrlCAndOffersBothCommands()
    {
        QWidget fenetre;
        // Counts calls to the image factory: none when the actions are built, one for each copy.
        int dessins = 0;
        auto *actions = new ui::ActionsImage(&fenetre, [&dessins] {
            ++dessins;
            return ui::ImageAExporter { taille, dessin, u"carte"_s };
        });
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowActive(&fenetre));
        QCOMPARE(dessins, 0);

        QGuiApplication::clipboard()->clear();
        // Ctrl+C asks the factory once and puts a bitmap at twice the size on the clipboard.
        QTest::keySequence(&fenetre, QKeySequence::Copy);
        QCOMPARE(dessins, 1);
        QCOMPARE(QGuiApplication::clipboard()->image().size(), taille * 2);

        QStringList textes;
        for (const QAction *action : actions->menu()->actions())
            textes.append(action->text());
        QCOMPARE(textes, (QStringList { u"Copier l'image"_s, u"Enregistrer l'image\u2026"_s }));
        // The menu is shown at a global point, waited for until exposed, then closed so it does
        // not stay open.
        actions->montreMenu(fenetre.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(actions->menu()));
        actions->menu()->close();
    }

    // The dialog proposes the picture's suggested name with .png. With the SVG filter chosen and
    // "fer" given without an extension, the file is saved as fer.svg.
    void theSaveDialogCompletesTheNameFromTheChosenFilter()
    {
        QTemporaryDir dossier;
        QWidget fenetre;
        ui::ActionsImage actions(&fenetre, [] { return ui::ImageAExporter { taille, dessin, u"carte-fer"_s }; });
        QString propose;
        repondAuProchain<QFileDialog>([&](QFileDialog *dialogue) {
            // Read before anything is changed, so it holds the name the dialog proposed.
            propose = dialogue->selectedFiles().value(0);
            QCOMPARE(dialogue->nameFilters(), ui::filtresImage());
            dialogue->selectNameFilter(ui::filtresImage().at(int(ui::FormatImage::Svg)));
            dialogue->selectFile(dossier.filePath(u"fer"_s));
            static_cast<QDialog *>(dialogue)->accept(); // as the Save button does
        });
        actions.enregistrer()->trigger();
        QCOMPARE(QFileInfo(propose).fileName(), u"carte-fer.png"_s);
        QVERIFY(contenu(dossier.filePath(u"fer.svg"_s)).contains("<svg"));
    }

    // Even with a file name selected, rejecting the dialog must leave the folder empty.
    void aCancelledSaveDialogWritesNothing()
    {
        QTemporaryDir dossier;
        QWidget fenetre;
        int dessins = 0;
        ui::ActionsImage actions(&fenetre, [&dessins] {
            ++dessins;
            return ui::ImageAExporter { taille, dessin, u"carte"_s };
        });
        repondAuProchain<QFileDialog>([&](QFileDialog *dialogue) {
            dialogue->selectFile(dossier.filePath(u"carte.png"_s));
            dialogue->reject();
        });
        actions.enregistre();
        QVERIFY(QDir(dossier.path()).isEmpty());
    }

    // The completed name fer.png already exists, so a question naming its full path between « »
    // must be asked; answering No keeps the old content.
    void aCompletedNameAsksBeforeReplacingAFile()
    {
        QTemporaryDir dossier;
        const QString existant = dossier.filePath(u"fer.png"_s);
        QVERIFY(creeFichierAncien(existant));
        QWidget fenetre;
        ui::ActionsImage actions(&fenetre, [] { return ui::ImageAExporter { taille, dessin, u"carte"_s }; });
        QString question;
        repondAuProchain<QFileDialog>([&](QFileDialog *dialogue) {
            // Set up inside the file dialog's callback, so it applies to the message box that
            // comes after the name is accepted.
            repondAuProchain<QMessageBox>([&](QMessageBox *boite) {
                question = boite->text();
                boite->button(QMessageBox::No)->click();
            });
            dialogue->selectFile(dossier.filePath(u"fer"_s));
            static_cast<QDialog *>(dialogue)->accept(); // as the Save button does
        });
        actions.enregistre();
        QVERIFY2(question.contains(u"« %1 »"_s.arg(existant)), qPrintable(question));
        QCOMPARE(contenu(existant), QByteArray("ancien"));
    }

    // /etc/hostname is a regular file, so the save fails; the warning must name the file between «
    // » and give a reason after it.
    void aFailedSaveIsToldNamingTheFileAndTheReason()
    {
        QWidget fenetre;
        ui::ActionsImage actions(&fenetre, [] { return ui::ImageAExporter { taille, dessin, u"carte"_s }; });
        const QString chemin = u"/etc/hostname/carte.png"_s;
        QString message;
        repondAuProchain<QFileDialog>([&](QFileDialog *dialogue) {
            repondAuProchain<QMessageBox>([&](QMessageBox *boite) {
                message = boite->text();
                QCOMPARE(boite->icon(), QMessageBox::Warning);
                boite->accept();
            });
            dialogue->selectFile(chemin);
            static_cast<QDialog *>(dialogue)->accept(); // as the Save button does
        });
        actions.enregistre();
        QVERIFY2(message.contains(u"« /etc/hostname/carte.png »"_s), qPrintable(message));
        // section('\n', 1) takes everything after the first line break, where the reason must be.
        QVERIFY2(message.section(u'\n', 1).size() > 0, qPrintable(message));
    }
};

// QTEST_MAIN creates a full application, which the clipboard, the dialogs and the menus need.
QTEST_MAIN(TestExport)
#include "tst_export.moc"
