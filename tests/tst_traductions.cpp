#include "Carte.h"
#include "ExportImage.h"
#include "ImpressionVersFichier.h"
#include "OptionsZoom.h"
#include "ProchainModal.h"
#include "Schemas.h"
#include "TableauOuvert.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <utility>

using namespace Qt::Literals::StringLiterals;

// A translator finds a text by its context and its source: a text marked in
// a way that lupdate does not read, or asked under another context than the
// one lupdate gives it, can never be translated. The program is driven here
// as a pupil drives it while every text it asks for is noted, and each one
// must be among those that lupdate extracts from the sources.

namespace {

using Texte = std::pair<QString, QString>; // context, source

// Notes every text asked for and leaves it untranslated.
class TraducteurEspion : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(const char *contexte, const char *source, const char *, int) const override
    {
        // Qt's own texts (its dialogs, the names of keys) come under its
        // classes' names, which all begin with a Q; the program's never do.
        const QString nom = QString::fromUtf8(contexte);
        if (!(nom.size() > 1 && nom.at(0) == u'Q' && nom.at(1).isUpper()))
            demandes.insert({ nom, QString::fromUtf8(source) });
        return {};
    }

    mutable QSet<Texte> demandes;
};

// The texts lupdate extracts from the program's folders.
QSet<Texte> textesExtraits(QString &erreur)
{
    QTemporaryDir dossier;
    const QString ts = dossier.filePath(u"classification.ts"_s);
    QStringList arguments { u"-silent"_s, u"-locations"_s, u"none"_s, u"-extensions"_s, u"cpp,h"_s };
    for (const QString &source : QStringLiteral(DOSSIERS_PROGRAMME).split(u'|'))
        arguments.append(source);
    arguments << u"-ts"_s << ts;
    QProcess lupdate;
    lupdate.start(QStringLiteral(LUPDATE), arguments);
    if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0) {
        erreur = u"lupdate failed: "_s + QString::fromLocal8Bit(lupdate.readAllStandardError());
        return {};
    }
    QFile fichier(ts);
    if (!fichier.open(QIODevice::ReadOnly)) {
        erreur = u"lupdate wrote no "_s + ts;
        return {};
    }
    QSet<Texte> extraits;
    QXmlStreamReader xml(&fichier);
    QString contexte;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name"_s)
            contexte = xml.readElementText();
        else if (xml.name() == u"source"_s)
            extraits.insert({ contexte, xml.readElementText() });
    }
    return extraits;
}

// Runs `ouvre`, which shows a modal window, hands that window to `regarde`,
// then closes it.
void pendantLaFenetreModale(const std::function<void()> &ouvre, const std::function<void(QWidget &)> &regarde)
{
    repondAuProchain<QDialog>([regarde](QDialog *fenetre) {
        regarde(*fenetre);
        fenetre->close();
    });
    ouvre();
}

} // namespace

class TestTraductions : public QObject
{
    Q_OBJECT

    TraducteurEspion espion;
    QSet<Texte> extraits;
    TableauOuvert ouvert;

    QToolButton *bouton(const char *nom) { return ouvert.controle<QToolButton>(nom); }

    // Every text asked for since the last look is one that lupdate extracts.
    void verifieExtraits()
    {
        QVERIFY2(!espion.demandes.isEmpty(), "no text was asked for: the driving reached nothing");
        QStringList absents;
        for (const Texte &texte : std::as_const(espion.demandes))
            if (!extraits.contains(texte))
                absents.append(texte.first + u" / "_s + texte.second);
        absents.sort();
        QVERIFY2(absents.isEmpty(), qPrintable(u"not extracted by lupdate:\n"_s + absents.join(u'\n')));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString erreur;
        extraits = textesExtraits(erreur);
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
        QVERIFY(!extraits.isEmpty());
        QCoreApplication::installTranslator(&espion);
    }

    void init() { espion.demandes.clear(); }

    void cleanupTestCase() { QCoreApplication::removeTranslator(&espion); }

    void theTableOpens()
    {
        ouvert.ouvre();
        verifieExtraits();
        QVERIFY(espion.demandes.contains({ u"Tableau"_s, u"&Imprimer"_s }));
    }

    void everyModeWithItsLegend()
    {
        for (const char *nom :
            { "boutonMetaux", "boutonFamilles", "boutonRayonAtomique", "boutonRadioactifs", "boutonEtatPhysique" })
            QTest::mouseClick(bouton(nom), Qt::LeftButton);
        QTest::mouseClick(bouton("boutonTemperature"), Qt::LeftButton);
        ouvert.session.setMode(ui::modeTemperature(20));
        ouvert.session.setMode(ui::modeEtatPhysique);
        verifieExtraits();
    }

    void thePrintedTable()
    {
        QTemporaryDir dossier;
        QString message;
        imprimeraDansLeFichier(dossier.filePath(u"tableau.pdf"_s), message);
        QTest::mouseClick(bouton("boutonImprimer"), Qt::LeftButton);
        QVERIFY(message.isEmpty());
        verifieExtraits();
    }

    void theZoom()
    {
        ouvert.tableau->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ouvert.tableau.get()));
        QTest::keyClick(ouvert.tableau.get(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(ouvert.tableau.get(), Qt::Key_0, Qt::ControlModifier);
        verifieExtraits();
        QVERIFY(espion.demandes.contains({ u"ui::Zoom"_s, u"%1 %"_s }));
    }

    void theCommandLineOptions()
    {
        for (const QStringList &arguments : { QStringList { u"classification"_s, u"--help"_s },
                 QStringList { u"classification"_s, u"--zoom"_s, u"beaucoup"_s },
                 QStringList { u"classification"_s, u"--zoom"_s, u"9000"_s } })
            ui::litOptions(arguments);
        verifieExtraits();
    }

    void theImageOfTheTableAndItsErrors()
    {
        QTest::keyClick(ouvert.tableau.get(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(ui::enregistreImage(u"image.txt"_s, QSize(10, 10), [](QPainter &) {}));
        QString erreur;
        ui::encodeImage(
            ui::FormatImage::Png, QSize(), [](QPainter &) {}, &erreur);
        verifieExtraits();
    }

    void aCardPrintedAndCopied()
    {
        QTemporaryDir dossier;
        pendantLaFenetreModale([this] { ouvert.session.ouvreCarte(11); },
            [&dossier](QWidget &fenetre) {
                QTest::keyClick(&fenetre, Qt::Key_Right);
                QTest::keyClick(&fenetre, Qt::Key_C, Qt::ControlModifier);
                QPrinter imprimante(QPrinter::HighResolution);
                imprimante.setOutputFormat(QPrinter::PdfFormat);
                imprimante.setOutputFileName(dossier.filePath(u"carte.pdf"_s));
                qobject_cast<Carte *>(&fenetre)->imprime(imprimante);
            });
        verifieExtraits();
    }

    void everyGraphWithItsReadOut()
    {
        for (int choix = 1; choix <= 4; ++choix) {
            pendantLaFenetreModale([this, choix] { ouvert.session.ouvreGraphe(choix); },
                [](QWidget &fenetre) {
                    for (int x = 100; x < fenetre.width(); x += 100)
                        QTest::mouseMove(&fenetre, QPoint(x, fenetre.height() / 2));
                });
        }
        verifieExtraits();
    }
};

QTEST_MAIN(TestTraductions)
#include "tst_traductions.moc"
