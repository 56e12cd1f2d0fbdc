/*
 * Tests the help window and its pages. File tests check that every page file is listed and that
 * every address in a page resolves: to an action, a picture, one of the page's answers, or a file
 * beside it. Table tests check that `classification:` and `image:` links are read into requests or
 * refused, and that `{{…}}` placeholders are filled from the element data while no page types a
 * value by hand. The remaining tests drive aide::FenetreAide, alone or inside the whole Navigateur
 * application, through clicks and keys. They cover answers opening in place, contents and history,
 * the find bar, PDF saving and printing onto failing disks, zoom, F1 routing, and the main window
 * carrying out what the links ask.
 */
#include "AccesAide.h"
#include "CalculMasse.h"
#include "Disposition.h"
#include "DisqueHostile.h"
#include "Encre.h"
#include "FenetreAide.h"
#include "ImageCase.h"
#include "ImagesPages.h"
#include "ImpressionVersFichier.h"
#include "Liens.h"
#include "Mendel.h"
#include "NomsPieges.h"
#include "Navigateur.h"
#include "Pages.h"
#include "ProchainModal.h"
#include "Session.h"
#include "Surface.h"
#include "Tableau.h"
#include "ValeursElements.h"
#include "Zoom.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

// Lets std::optional<aide::Action> be a QTest data column, which linksAreReadOrRefused fetches
// with QFETCH.
Q_DECLARE_METATYPE(std::optional<aide::Action>)

namespace {

// Page names without their extension, the help's contents first and then the course's; the first
// test adds ".html" to match them against the folder's files.
QStringList toutesLesPages()
{
    return aide::pages::sommaireAide() + aide::pages::sommaireCours();
}

// Goes from the page name to its address and then to its file, and returns the raw HTML with its
// placeholders still unfilled, which valeursTapees relies on.
QString texteDePage(const QString &page)
{
    const aide::pages::Lecture lecture
        = aide::pages::lit(aide::pages::fichierDe(aide::pages::adresse(aide::pages::dossierRessources, page)));
    return lecture.html;
}

// The element values that a page text types by hand: a number followed by a
// unit of the element data, outside the placeholders.
QStringList valeursTapees(const QString &html)
{
    // Each placeholder becomes "#", so "{{masse:Na}} g/mol" reads "# g/mol": no digit stands
    // before the unit, so nothing inside a placeholder ever counts as typed.
    static const QRegularExpression marque(u"\\{\\{[^}]*\\}\\}"_s);
    // Tags are dropped after the placeholders, so "23,0 g·mol<sup>-1</sup>" reads "23,0 g·mol-1"
    // and still matches; entities stay undecoded, which is why &nbsp; is allowed as a space below.
    static const QRegularExpression balise(u"<[^>]*>"_s);
    // A number, with an optional decimal part after a comma or dot, then any spaces (plain,
    // &nbsp;, no-break or narrow no-break), then a unit. "-38,9&nbsp;°C" matches on
    // "38,9&nbsp;°C"; "2 électrons" and "en 1869" have no unit, and "(g/mol)" has no number.
    static const QRegularExpression valeur(
        u"\\d+(?:[.,]\\d+)?(?:\\s|&nbsp;|\u00a0|\u202f)*(?:g\\s*/\\s*mol|g\\s*[·.]\\s*mol|°\\s*C|nm|pm|%)"_s);
    // A copy is edited, leaving the caller's HTML as it was.
    QString texte = html;
    texte.replace(marque, u"#"_s).replace(balise, QString());
    QStringList trouvees;
    for (auto it = valeur.globalMatch(texte); it.hasNext();)
        trouvees.append(it.next().captured(0));
    return trouvees;
}

// Every address a page points at: links, pictures and its style sheet.
QStringList adressesDe(const QString &html)
{
    // Only double-quoted href and src values are collected; group 1 is the address without its
    // quotes.
    static const QRegularExpression attribut(u"(?:href|src)=\"([^\"]*)\""_s);
    QStringList adresses;
    for (auto it = attribut.globalMatch(html); it.hasNext();)
        adresses.append(it.next().captured(1));
    return adresses;
}

// The page view is found by its object name "page", which the other helpers and tests go through.
QTextBrowser *navigateur(aide::FenetreAide &fenetre)
{
    return fenetre.findChild<QTextBrowser *>(u"page"_s);
}

QString texteAffiche(aide::FenetreAide &fenetre)
{
    // Plain text of the shown document, so checks see filled values and open answers but not
    // markup.
    return navigateur(fenetre)->document()->toPlainText();
}

// Clicks the first link whose text is `texte`, as the pupil does.
void cliqueLien(QTextBrowser *page, const QString &texte)
{
    // A null cursor means the text is not on the page; the check then fails, naming the text
    // sought.
    const QTextCursor trouve = page->document()->find(texte);
    QVERIFY2(!trouve.isNull(), qPrintable(texte));
    page->setTextCursor(trouve);
    // Brings the match into the viewport first, so cursorRect gives a point the click can reach.
    page->ensureCursorVisible();
    QTextCursor milieu(page->document());
    // Aims at the middle character of the match rather than an edge, so the click lands inside the
    // link. For example, a match from 100 to 124 gives position 112.
    milieu.setPosition((trouve.selectionStart() + trouve.selectionEnd()) / 2);
    const QPoint point = page->cursorRect(milieu).center();
    // cursorRect is in viewport coordinates, hence the click goes to the viewport and not to the
    // browser widget itself.
    QTest::mouseClick(page->viewport(), Qt::LeftButton, {}, point);
}

} // namespace

class TestAide : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPageIsListedAndEveryAddressResolves()
    {
        // Files on disk and listed pages are compared as sets: a stray file or a listed page with
        // no file fails, while order is ignored.
        const QStringList fichiers = QDir(aide::pages::dossierRessources).entryList({ u"*.html"_s });
        QStringList listees = toutesLesPages();
        for (QString &page : listees)
            page += u".html"_s;
        QCOMPARE(QSet(fichiers.begin(), fichiers.end()), QSet(listees.begin(), listees.end()));

        for (const QString &page : toutesLesPages()) {
            const QString html = texteDePage(page);
            // Every page must carry a non-empty title.
            QVERIFY2(!aide::pages::titre(html).isEmpty(), qPrintable(page));
            const QUrl ici = aide::pages::adresse(aide::pages::dossierRessources, page);
            const QStringList reponses = aide::pages::reponses(html);
            // Answer ids are unique within a page: the set would be smaller than the list if one
            // were repeated.
            QCOMPARE(QSet(reponses.begin(), reponses.end()).size(), reponses.size());
            // Addresses are read after prepare, with an empty set of answers, so links that the
            // preparation writes are checked as well as those typed in the page.
            for (const QString &texte : adressesDe(aide::pages::prepare(html, {}))) {
                const QUrl adresse(texte);
                const QString ou = page + u": "_s + texte;
                // Every address falls into one of four kinds: an action, a picture, an answer of
                // this page, or a file.
                if (adresse.scheme() == aide::schemaAction) {
                    QVERIFY2(aide::litAction(adresse), qPrintable(ou));
                } else if (adresse.scheme() == aide::schemaImage) {
                    QVERIFY2(aide::litImage(adresse), qPrintable(ou));
                } else if (adresse.scheme() == aide::pages::schemaReponse) {
                    // An answer link must name one of the answers that this same page declares.
                    QVERIFY2(reponses.contains(aide::pages::reponseDe(adresse).value_or(QString())), qPrintable(ou));
                } else {
                    // Nothing is fetched from the network: every other address is a file beside the page.
                    QVERIFY2(adresse.isRelative(), qPrintable(ou));
                    // Resolved against this page's own address, so "aide-carte.html#corps" means
                    // the file beside it in the resource folder.
                    const QUrl cible = ici.resolved(adresse);
                    const QString fichier = aide::pages::fichierDe(cible);
                    QVERIFY2(QFile::exists(fichier), qPrintable(ou));
                    // A fragment must name an anchor in the target page's raw HTML, searched for
                    // literally as id="…".
                    if (cible.hasFragment()) {
                        const QString ancre = u"id=\""_s + cible.fragment() + u'"';
                        QVERIFY2(texteDePage(aide::pages::nomDePage(cible)).contains(ancre), qPrintable(ou));
                    }
                }
            }
        }
    }

    void eachChapterEndsWithTwoOrThreeQuestions()
    {
        // Every course page after the first must end with two or three questions, counted by its
        // answer ids.
        for (const QString &page : aide::pages::sommaireCours().sliced(1)) {
            const qsizetype questions = aide::pages::reponses(texteDePage(page)).size();
            QVERIFY2(questions >= 2 && questions <= 3, qPrintable(page));
        }
    }

    void linksAreReadOrRefused_data()
    {
        using G = aide::Action::Genre;
        QTest::addColumn<QString>("lien");
        QTest::addColumn<std::optional<aide::Action>>("action");
        // A card can be named by number or by symbol, and Cl reads as 17; 103 is the last element
        // accepted.
        QTest::newRow("card by number") << u"classification:carte/11"_s << std::optional(aide::Action { G::carte, 11 });
        QTest::newRow("card by symbol") << u"classification:carte/Cl"_s << std::optional(aide::Action { G::carte, 17 });
        QTest::newRow("last element") << u"classification:carte/103"_s << std::optional(aide::Action { G::carte, 103 });
        QTest::newRow("mode") << u"classification:mode/familles"_s
                              << std::optional(aide::Action { G::mode, int(ui::Mode::familles) });
        QTest::newRow("plain table") << u"classification:mode/aucun"_s
                                     << std::optional(aide::Action { G::mode, int(ui::Mode::aucun) });
        // Graph names read as numbers: fusion is 3 here, and later tests show ebullition as 4 and
        // rayon as 2.
        QTest::newRow("graph") << u"classification:graphe/fusion"_s << std::optional(aide::Action { G::graphe, 3 });
        QTest::newRow("Mendeleev") << u"classification:mendeleiev"_s
                                   << std::optional(aide::Action { G::mendeleiev, 0 });
        // An empty optional: each row below must be refused outright.
        const std::optional<aide::Action> rien;
        QTest::newRow("unknown symbol") << u"classification:carte/Xx"_s << rien;
        // Both bounds are refused: 0 below the first element, 104 past the last.
        QTest::newRow("Z = 0") << u"classification:carte/0"_s << rien;
        QTest::newRow("Z = 104") << u"classification:carte/104"_s << rien;
        // Symbols are case-sensitive, so "na" is not sodium.
        QTest::newRow("symbol in lower case") << u"classification:carte/na"_s << rien;
        QTest::newRow("unknown mode") << u"classification:mode/couleurs"_s << rien;
        QTest::newRow("unknown graph") << u"classification:graphe/pression"_s << rien;
        // Mendeleev takes no argument; an extra path segment is refused.
        QTest::newRow("Mendeleev with a number") << u"classification:mendeleiev/1"_s << rien;
        QTest::newRow("unknown action") << u"classification:ouvre/11"_s << rien;
        // Only the program's own scheme is read; the same path under http is refused.
        QTest::newRow("another scheme") << u"http://exemple.org/carte/11"_s << rien;
    }
    void linksAreReadOrRefused()
    {
        QFETCH(QString, lien);
        QFETCH(std::optional<aide::Action>, action);
        QCOMPARE(aide::litAction(QUrl(lien)), action);
    }

    void picturesAreReadOrRefused_data()
    {
        using G = aide::ImageDemandee::Genre;
        QTest::addColumn<QString>("lien");
        QTest::addColumn<bool>("lue");
        QTest::addColumn<aide::ImageDemandee>("demande");
        // A box needs both an element and a mode, as the refused rows below show; "familles" reads
        // as ui::Mode::familles.
        QTest::newRow("box") << u"image:case/Na?mode=familles"_s << true
                             << aide::ImageDemandee { G::caseElement, 11, ui::Mode::familles };
        QTest::newRow("key box") << u"image:cle"_s << true << aide::ImageDemandee { G::cle };
        QTest::newRow("legend") << u"image:legende?mode=rayon"_s << true
                                << aide::ImageDemandee { G::legende, 0, ui::Mode::rayonAtomique };
        QTest::newRow("card") << u"image:carte/17"_s << true << aide::ImageDemandee { G::carte, 17 };
        // A graph picture takes its number from its name; here nucleons is 1, with element 0 and
        // no mode.
        QTest::newRow("graph") << u"image:graphe/nucleons"_s << true
                               << aide::ImageDemandee { G::graphe, 0, ui::Mode::aucun, 1 };
        // Never compared: it is only fetched because every row needs a value in the column, and
        // lue is false.
        const aide::ImageDemandee rien { G::cle };
        QTest::newRow("box without a mode") << u"image:case/11"_s << false << rien;
        QTest::newRow("box in an unknown mode") << u"image:case/11?mode=vert"_s << false << rien;
        // A card takes no mode, so adding one is refused rather than ignored.
        QTest::newRow("card with a mode") << u"image:carte/11?mode=etat"_s << false << rien;
        QTest::newRow("card of no element") << u"image:carte/Zz"_s << false << rien;
        QTest::newRow("unknown picture") << u"image:portrait"_s << false << rien;
    }
    void picturesAreReadOrRefused()
    {
        QFETCH(QString, lien);
        QFETCH(bool, lue);
        QFETCH(aide::ImageDemandee, demande);
        const auto lu = aide::litImage(QUrl(lien));
        QCOMPARE(lu.has_value(), lue);
        if (lue)
            QCOMPARE(*lu, demande);
    }

    void valuesComeFromTheElementTable_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("rempli");
        QTest::addColumn<int>("erreurs");
        // Placeholders name a field and an element, by number or by symbol; "Nom" gives the name
        // with a capital.
        QTest::newRow("name by Z") << u"le {{nom:11}}"_s << u"le sodium"_s << 0;
        QTest::newRow("name with a capital") << u"{{Nom:Na}}"_s << u"Sodium"_s << 0;
        // Masses keep one decimal with a comma: 23,0 for sodium, 55,8 for iron.
        QTest::newRow("whole mass") << u"{{masse:Na}} g/mol"_s << u"23,0 g/mol"_s << 0;
        QTest::newRow("decimal comma") << u"{{masse:Fe}}"_s << u"55,8"_s << 0;
        // Thousands are grouped with a no-break space: 1535 becomes "1 535".
        QTest::newRow("temperature grouped") << u"{{tfus:Fe}} °C"_s << u"1\u00a0535 °C"_s << 0;
        // A negative value is written with the minus sign, not a hyphen.
        QTest::newRow("negative temperature") << u"{{tfus:Hg}}"_s << u"−39"_s << 0;
        QTest::newRow("radius") << u"{{rayon:Na}}"_s << u"0,154"_s << 0;
        QTest::newRow("known of old") << u"{{decouverte:Fe}}"_s << u"avant J.-C."_s << 0;
        // Isotopes are listed with superscript mass numbers and their abundances, joined by "et".
        QTest::newRow("isotopes") << u"{{isotopes:Cl}}"_s
                                  << u"<sup>35</sup>Cl (75,77\u00a0%) et <sup>37</sup>Cl (24,23\u00a0%)"_s << 0;
        QTest::newRow("no stable isotope") << u"{{isotopes:Tc}}"_s << u"aucun isotope stable"_s << 0;
        // A third part picks one isotope: Cl:37 gives its abundance alone.
        QTest::newRow("one abundance") << u"{{abondance:Cl:37}}"_s << u"24,23"_s << 0;
        QTest::newRow("shells") << u"{{structure:Na}}"_s << u"K<sup>2</sup> L<sup>8</sup> M<sup>1</sup>"_s << 0;
        // A formula's molar mass is rounded to one decimal as well: 18,0 for water, 58,4 for salt.
        QTest::newRow("formula") << u"{{masseMolaire:H2O}}"_s << u"18,0"_s << 0;
        QTest::newRow("formula with a decimal") << u"{{masseMolaire:NaCl}}"_s << u"58,4"_s << 0;
        QTest::newRow("two in a row") << u"{{symbole:26}}{{z:Fe}}"_s << u"Fe26"_s << 0;
        // A placeholder that cannot be filled is left visible as [field:arguments], and is counted
        // once in the error list.
        QTest::newRow("unknown element") << u"{{masse:Xx}}"_s << u"[masse:Xx]"_s << 1;
        QTest::newRow("unknown field") << u"{{couleur:Na}}"_s << u"[couleur:Na]"_s << 1;
        QTest::newRow("no such value") << u"{{tfus:Md}}"_s << u"[tfus:Md]"_s << 1;
        QTest::newRow("no such isotope") << u"{{abondance:Cl:36}}"_s << u"[abondance:Cl:36]"_s << 1;
        QTest::newRow("unknown atom in a formula") << u"{{masseMolaire:H2Q}}"_s << u"[masseMolaire:H2Q]"_s << 1;
    }
    void valuesComeFromTheElementTable()
    {
        QFETCH(QString, texte);
        QFETCH(QString, rempli);
        QFETCH(int, erreurs);
        QStringList trouvees;
        // The list collects one entry for each placeholder that could not be filled.
        QCOMPARE(aide::remplitValeurs(texte, &trouvees), rempli);
        QCOMPARE(trouvees.size(), erreurs);
    }

    void theValueCheckCatchesValuesTypedByHand_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("tapee");
        QTest::newRow("mass") << u"M(Na) = 23 g/mol"_s << true;
        QTest::newRow("mass with a dot") << u"23,0 g·mol<sup>-1</sup>"_s << true;
        QTest::newRow("temperature") << u"fond à -38,9&nbsp;°C"_s << true;
        QTest::newRow("radius") << u"0,154 nm"_s << true;
        QTest::newRow("abundance") << u"75,77 %"_s << true;
        QTest::newRow("placeholder") << u"{{masse:Na}} g/mol et {{tfus:Fe}} °C"_s << false;
        QTest::newRow("count") << u"2 électrons sur la couche K, en 1869"_s << false;
        QTest::newRow("unit alone") << u"en grammes par mole (g/mol)"_s << false;
    }
    void theValueCheckCatchesValuesTypedByHand()
    {
        QFETCH(QString, texte);
        QFETCH(bool, tapee);
        // Only whether any value was found matters, not how many.
        QCOMPARE(!valeursTapees(texte).isEmpty(), tapee);
    }

    void noPageTypesAnElementValueOrNamesAnUnknownElement()
    {
        for (const QString &page : toutesLesPages()) {
            const QString html = texteDePage(page);
            QStringList erreurs;
            QSet<QString> toutes;
            // The page's answer ids are gathered into the set that prepare takes.
            for (const QString &id : aide::pages::reponses(html))
                toutes.insert(id);
            aide::pages::prepare(html, toutes, &erreurs);
            // Any placeholder that prepare cannot fill fails the test, naming the page and each
            // error.
            QVERIFY2(erreurs.isEmpty(), qPrintable(page + u": "_s + erreurs.join(u", "_s)));
            // The check runs on the raw HTML: once the placeholders were filled, every value would
            // look typed by hand.
            const QStringList tapees = valeursTapees(html);
            QVERIFY2(tapees.isEmpty(), qPrintable(page + u": "_s + tapees.join(u", "_s)));
        }
    }

    void theShownPageCarriesTheValues()
    {
        aide::FenetreAide fenetre;
        fenetre.montre(aide::pages::principale);
        // Iron's mass with its unit proves the shown page was filled, and no "{{" may remain
        // anywhere in it.
        QVERIFY(texteAffiche(fenetre).contains(u"55,8 g·mol⁻¹"_s));
        QVERIFY(!texteAffiche(fenetre).contains(u"{{"_s));
        // The window title joins the page's title to the help's name.
        QCOMPARE(fenetre.windowTitle(), u"La fenêtre principale — Aide de la classification"_s);
    }

    void actingLinksEmitTheirSignals()
    {
        aide::FenetreAide fenetre;
        fenetre.montre(aide::pages::principale);
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        // Each spy records every emission with its arguments; argument 0 of carteDemandee is the
        // element number.
        QSignalSpy cartes(&fenetre, &aide::FenetreAide::carteDemandee);
        QSignalSpy modes(&fenetre, &aide::FenetreAide::modeDemande);
        QSignalSpy graphes(&fenetre, &aide::FenetreAide::grapheDemande);
        QSignalSpy mendeleiev(&fenetre, &aide::FenetreAide::mendeleievDemande);

        // Clicked as the pupil clicks it, through the page's own link text, before the others are
        // followed directly.
        cliqueLien(navigateur(fenetre), u"ouvrir la carte du sodium"_s);
        QCOMPARE(cartes.size(), 1);
        QCOMPARE(cartes.at(0).at(0).toInt(), 11);

        fenetre.suitLien(QUrl(u"classification:mode/metaux"_s));
        fenetre.suitLien(QUrl(u"classification:graphe/ebullition"_s));
        fenetre.suitLien(QUrl(u"classification:mendeleiev"_s));
        QCOMPARE(modes.size(), 1);
        QCOMPARE(modes.at(0).at(0).value<ui::Mode>(), ui::Mode::metaux);
        QCOMPARE(graphes.size(), 1);
        // The ebullition graph is emitted as number 4.
        QCOMPARE(graphes.at(0).at(0).toInt(), 4);
        QCOMPARE(mendeleiev.size(), 1);

        // A link to nothing known does nothing, and stays on its page.
        fenetre.suitLien(QUrl(u"classification:carte/Xx"_s));
        fenetre.suitLien(QUrl(u"classification:mode/couleurs"_s));
        fenetre.suitLien(QUrl(u"http://exemple.org/"_s));
        // The total is still 4: the refused links emitted nothing.
        QCOMPARE(cartes.size() + modes.size() + graphes.size() + mendeleiev.size(), 4);
        QCOMPARE(fenetre.page(), aide::pages::principale);
    }

    void linksLeadOnlyToTheHelpsOwnPages_data()
    {
        QTest::addColumn<QString>("lien");
        QTest::addColumn<QString>("pageAttendue");
        QTest::newRow("a page of its own") << u"aide-carte.html"_s << aide::pages::carte;
        QTest::newRow("a page of its own, at a heading") << u"aide-carte.html#corps"_s << aide::pages::carte;
        QTest::newRow("a file of the computer") << u"file:///etc/hostname"_s << aide::pages::principale;
        // "%1" is replaced by the path of the tube made below; rows without it are left as
        // written. Opening a tube blocks, so a window that tried to read it would hang the test.
        QTest::newRow("a tube") << u"file://%1"_s << aide::pages::principale;
        // A relative path climbing out of the resource folder is refused like any other outside
        // file.
        QTest::newRow("out of its folder") << u"../../etc/passwd"_s << aide::pages::principale;
        QTest::newRow("another resource")
            << u"qrc:/qt-project.org/qmime/freedesktop.org.xml"_s << aide::pages::principale;
        QTest::newRow("the web") << u"https://exemple.org/aide-carte.html"_s << aide::pages::principale;
    }
    void linksLeadOnlyToTheHelpsOwnPages()
    {
        QFETCH(QString, lien);
        QFETCH(QString, pageAttendue);
        QTemporaryDir dossier;
        const QString tube = dossier.filePath(u"tube.html"_s);
        // The tube is made for every row, so each row has the same setup.
        QVERIFY(creeTube(tube));
        aide::FenetreAide fenetre;
        fenetre.montre(aide::pages::principale);
        const QString avant = texteAffiche(fenetre);
        fenetre.suitLien(QUrl(lien.arg(tube)));
        QCOMPARE(fenetre.page(), pageAttendue);
        // A refused link also leaves the shown text as it was, not only the page name.
        if (pageAttendue == aide::pages::principale)
            QCOMPARE(texteAffiche(fenetre), avant);
    }

    void answersOpenAndCloseInPlace()
    {
        aide::FenetreAide fenetre;
        // A short window makes the chapter scroll, which the scroll position checks below need.
        fenetre.resize(700, 300);
        fenetre.montre(u"cours-atome"_s);
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QTextBrowser *page = navigateur(fenetre);
        const QString reponse = u"les neutrons ne sont pas chargés"_s;
        QVERIFY(!texteAffiche(fenetre).contains(reponse));
        // This chapter has three questions, each with its own "Voir la réponse" link.
        QCOMPARE(texteAffiche(fenetre).count(u"Voir la réponse"_s), 3);

        // The first link opens the first answer; its link then reads "Cacher la réponse", leaving
        // two to open.
        cliqueLien(page, u"Voir la réponse"_s);
        QVERIFY(texteAffiche(fenetre).contains(reponse));
        QCOMPARE(texteAffiche(fenetre).count(u"Voir la réponse"_s), 2);
        // The click scrolled the page to reach the link; this place is kept to check that closing
        // the answer keeps it.
        const int position = page->verticalScrollBar()->value();
        QVERIFY(position > 0);

        cliqueLien(page, u"Cacher la réponse"_s);
        QVERIFY(!texteAffiche(fenetre).contains(reponse));
        // Closing the answer neither jumps back to the top nor leaves the page.
        QCOMPARE(page->verticalScrollBar()->value(), position);
        QCOMPARE(fenetre.page(), u"cours-atome"_s);
    }

    void contentsBackAndForward()
    {
        aide::FenetreAide fenetre;
        fenetre.montre(aide::pages::accueilAide);
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        auto *sommaire = fenetre.findChild<QTreeWidget *>(u"sommaire"_s);
        // The chapter is found anywhere in the tree by its exact text, and must be there just
        // once.
        const QList<QTreeWidgetItem *> trouves = sommaire->findItems(u"4. La masse molaire"_s, Qt::MatchRecursive);
        QCOMPARE(trouves.size(), 1);
        // Scrolled into view first, so its rectangle lies inside the viewport where the click
        // lands.
        sommaire->scrollToItem(trouves.first());
        QTest::mouseClick(sommaire->viewport(), Qt::LeftButton, {}, sommaire->visualItemRect(trouves.first()).center());
        QCOMPARE(fenetre.page(), u"cours-masse-molaire"_s);

        auto *precedent = fenetre.findChild<QAction *>(u"precedent"_s);
        auto *suivant = fenetre.findChild<QAction *>(u"suivant"_s);
        // After one move, back is possible and forward is not.
        QVERIFY(precedent->isEnabled());
        QVERIFY(!suivant->isEnabled());
        // Alt+Left goes back, and the contents follow: the current item's UserRole holds the page
        // name.
        QTest::keyClick(&fenetre, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(fenetre.page(), aide::pages::accueilAide);
        QCOMPARE(sommaire->currentItem()->data(0, Qt::UserRole).toString(), aide::pages::accueilAide);
        suivant->trigger();
        QCOMPARE(fenetre.page(), u"cours-masse-molaire"_s);
        // Forward selects the chapter's item again, checked by its shown text.
        QCOMPARE(sommaire->currentItem()->text(0), u"4. La masse molaire"_s);
    }

    void findInPageAndEscape()
    {
        aide::FenetreAide fenetre;
        fenetre.montre(u"cours-isotopes"_s);
        // An active window is needed for Ctrl+F to reach the window's shortcut.
        QVERIFY(QTest::qWaitForWindowActive(&fenetre));
        auto *barre = fenetre.findChild<QWidget *>(u"barreRecherche"_s);
        auto *texte = fenetre.findChild<QLineEdit *>(u"texteCherche"_s);
        auto *introuvable = fenetre.findChild<QLabel *>(u"introuvable"_s);
        QVERIFY(!barre->isVisible());
        QTest::keyClick(&fenetre, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(barre->isVisible());
        // Opening the bar puts the keyboard in its field, so the pupil can type at once.
        QVERIFY(texte->hasFocus());

        QTest::keyClicks(texte, u"abondance"_s);
        QTest::keyClick(texte, Qt::Key_Return);
        const QTextCursor premier = navigateur(fenetre)->textCursor();
        // Return selects the next match in the page itself.
        QCOMPARE(premier.selectedText(), u"abondance"_s);
        QVERIFY(!introuvable->isVisible());
        // Past the last one, the search starts again from the top.
        for (int i = 0; i < 20 && navigateur(fenetre)->textCursor().position() >= premier.position(); ++i)
            QTest::keyClick(texte, Qt::Key_Return);
        // After wrapping, the cursor is back on the first match.
        QCOMPARE(navigateur(fenetre)->textCursor().position(), premier.position());

        texte->clear();
        QTest::keyClicks(texte, u"zirconium"_s);
        QTest::keyClick(texte, Qt::Key_Return);
        // A word missing from the page shows the "introuvable" label.
        QVERIFY(introuvable->isVisible());
        // Escape closes one layer at a time: in the field, the bar only.
        QTest::keyClick(texte, Qt::Key_Escape);
        QVERIFY(!barre->isVisible());
        QVERIFY(fenetre.isVisible());
        // In the page, with the bar already closed, Escape closes the window.
        QTest::keyClick(navigateur(fenetre), Qt::Key_Escape);
        QVERIFY(!fenetre.isVisible());
    }

    void aChapterSavedAsPdfHoldsItsText()
    {
        aide::FenetreAide fenetre;
        fenetre.montre(u"cours-isotopes"_s);
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(u"isotopes.pdf"_s);
        // The chapter is written straight to a file, without any dialog.
        QVERIFY(fenetre.enregistreEnPdf(fichier));
        QProcess texte;
        // The PDF's text goes to standard output ("-") in UTF-8, and is simplified so that line
        // breaks in the PDF do not split the heading.
        texte.start(u"pdftotext"_s, { u"-enc"_s, u"UTF-8"_s, fichier, u"-"_s });
        QVERIFY(texte.waitForFinished());
        const QString lu = QString::fromUtf8(texte.readAllStandardOutput()).simplified();
        // On failure, the first 200 characters show what was read instead.
        QVERIFY2(lu.contains(u"3. Les isotopes et leur abondance"_s), qPrintable(lu.left(200)));
        QVERIFY(lu.contains(u"75,77"_s));
    }

    void aPageSavedOrPrintedToPdfIsWholeOrToldWhy_data()
    {
        QTest::addColumn<bool>("parImpression");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("disque");
        QTest::addColumn<QString>("raison");
        // Each disk failure is tried twice, once saved and once printed; the row name tells which.
        for (const bool impression : { false, true }) {
            const char *par = impression ? "printed: " : "saved: ";
            // The name is that of the old file, which must come through whole.
            QTest::addRow("%sover a file on a full disk", par)
                << impression << u"ancien.pdf"_s << int(DisqueHostile::Plein) << u"Le disque est plein."_s;
            QTest::addRow("%sa new name on a full disk", par)
                << impression << u"cours.pdf"_s << int(DisqueHostile::Plein) << u"Le disque est plein."_s;
            QTest::addRow("%sa new name in a read-only folder", par)
                << impression << u"cours.pdf"_s << int(DisqueHostile::DossierInterdit)
                << u"Vous n'avez pas le droit d'écrire dans ce dossier."_s;
            // The subfolders in the name are never made, so the folder is missing.
            QTest::addRow("%sa missing folder", par)
                << impression << u"pas/de/cours.pdf"_s << int(DisqueHostile::Aucune) << u"Ce dossier n'existe pas."_s;
        }
        // Only printing has a success row; the previous test already covers a successful save.
        QTest::newRow("printed: room on the disk") << true << u"cours.pdf"_s << int(DisqueHostile::Aucune) << QString();
    }
    void aPageSavedOrPrintedToPdfIsWholeOrToldWhy()
    {
        QFETCH(bool, parImpression);
        QFETCH(QString, nom);
        QFETCH(int, disque);
        QFETCH(QString, raison);
        aide::FenetreAide fenetre;
        fenetre.montre(u"cours-isotopes"_s);
        QTemporaryDir dossier;
        const QString ancien = dossier.filePath(u"ancien.pdf"_s);
        // An existing file beside the new one, so each row can show that it is left whole.
        QVERIFY(creeFichierAncien(ancien));
        const QString fichier = dossier.filePath(nom);

        QString message;
        bool ecrit = false;
        {
            // The disk's trouble lasts only to the closing brace, so the checks after it run on a
            // normal disk.
            const DisqueHostile hostile(DisqueHostile::Sorte(disque), dossier.path());
            if (parImpression) {
                // Set up before the trigger: the print dialog is modal and holds the trigger until
                // it is answered, and the queued answer runs inside its event loop.
                imprimeraDansLeFichier(fichier, message);
                fenetre.findChild<QAction *>(u"imprimer"_s)->trigger();
            } else {
                // Saving reports failure in a message box, waited for every 10 ms, whose text is
                // kept before it is closed.
                repondAuProchain<QMessageBox>([&message](QMessageBox *boite) {
                    message = boite->text();
                    boite->close();
                });
                ecrit = fenetre.enregistreEnPdf(fichier);
            }
        }
        // Only a successful save returns true; printing leaves ecrit false.
        QCOMPARE(ecrit, raison.isEmpty() && !parImpression);
        // The expected folder listing: both files after a success, otherwise the old one alone.
        verifieEcritureEntiere(message, fichier, raison, ancien,
            raison.isEmpty() ? QStringList { u"ancien.pdf"_s, nom } : QStringList { u"ancien.pdf"_s });
    }

    void theZoomScalesTheText()
    {
        aide::FenetreAide fenetre;
        // The size before zooming, to compare with after.
        const int taille = navigateur(fenetre)->font().pixelSize();
        fenetre.setZoom(2);
        // Whole pixels of a size in points: within one of twice the size.
        QVERIFY(qAbs(navigateur(fenetre)->font().pixelSize() - 2 * taille) <= 1);
    }

    void theHelpWindowFollowsTheProgramsZoomAndChangesIt()
    {
        Navigateur application;
        Session &session = application.session();
        Tableau &tableau = application.tableau();
        tableau.show();
        QVERIFY(QTest::qWaitForWindowActive(&tableau));
        QTest::keyClick(&tableau, Qt::Key_F1);
        auto *fenetre = tableau.findChild<aide::FenetreAide *>();
        QVERIFY(fenetre);
        // Read before the zoom changes, from the help window that F1 opened as a child of the
        // table.
        const int taille = navigateur(*fenetre)->font().pixelSize();
        // The level asked for, and the factor that the screen allows it.
        session.zoom().setNiveau(200);
        // Both the level and the factor are set, as the program's zoom sets them when the screen
        // allows the level.
        session.zoom().setFacteur(2);
        QVERIFY(qAbs(navigateur(*fenetre)->font().pixelSize() - 2 * taille) <= 1);
        fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre));
        // Ctrl+0 in the help window resets the program's own zoom, not only the help's.
        QTest::keyClick(fenetre, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(session.zoom().niveau(), 100);
    }

    void aMissingOrDamagedPageOrPictureIsToldInFrench()
    {
        QTemporaryDir dossier;
        // Writes a page under name.html in the temporary folder, which the window below reads its
        // pages from.
        auto ecrit = [&dossier](const QString &nom, const QByteArray &contenu) {
            QFile fichier(dossier.filePath(nom + u".html"_s));
            QVERIFY(fichier.open(QIODevice::WriteOnly));
            fichier.write(contenu);
        };
        // The home page's content cannot be read as a page, and must be reported as damaged.
        ecrit(aide::pages::accueilAide, "<html><body>\xff\xfe d\xe9j\xe0 vu</body></html>");
        // Four pictures: an unknown kind, a box, a card and a file missing beside the page.
        ecrit(aide::pages::principale,
            "<html><head><title>Images</title></head><body><img src=\"image:portrait\">"
            "<img src=\"image:case/Na?mode=familles\"><img src=\"image:carte/Na\"><img "
            "src=\"absente.png\"></body></html>");

        // The card's page was never written, so it is missing.
        aide::FenetreAide fenetre(nullptr, dossier.path());
        fenetre.montre(aide::pages::carte);
        QVERIFY(texteAffiche(fenetre).contains(u"Cette page est introuvable."_s));
        fenetre.montre(aide::pages::accueilAide);
        QVERIFY(texteAffiche(fenetre).contains(u"Cette page est abîmée"_s));

        QList<aide::ImageDemandee> demandes;
        // The provider records each request; it draws a provisional picture for everything except
        // cards, which get a null image.
        fenetre.setFournisseurImage([&demandes](const aide::ImageDemandee &demande, qreal ratio) {
            demandes.append(demande);
            // The card cannot be drawn: the page says so in its place.
            return demande.genre == aide::ImageDemandee::Genre::carte ? QImage()
                                                                      : aide::imageProvisoire(demande, ratio);
        });
        fenetre.montre(aide::pages::principale);
        QTextDocument *document = navigateur(fenetre)->document();
        auto image = [document](const char *adresse) {
            return document->resource(QTextDocument::ImageResource, QUrl(QLatin1StringView(adresse))).value<QImage>();
        };
        // Only two requests reach the provider, the box and then the card: the unknown kind is
        // refused when read, and the missing file is no picture request.
        QCOMPARE(demandes.size(), 2);
        QCOMPARE(
            demandes.at(0), (aide::ImageDemandee { aide::ImageDemandee::Genre::caseElement, 11, ui::Mode::familles }));
        // The "?" message at ratio 1 stands for every picture that could not be had, so all three
        // share its size.
        const QImage message = aide::imageMessage(u"?"_s, 1);
        QCOMPARE(image("image:case/Na?mode=familles").size(), QSize(82, 98));
        for (const char *manquante : { "image:portrait", "image:carte/Na", "absente.png" })
            QCOMPARE(image(manquante).size(), message.size());
    }

    void f1OpensThePageOfTheWidgetItIsPressedIn()
    {
        QWidget fenetre;
        auto *cadre = new QWidget(&fenetre);
        auto *champ = new QLineEdit(cadre);
        auto *autre = new QLineEdit(&fenetre);
        // With nothing attached anywhere, the help opens at its home page.
        QCOMPARE(aide::pageDe(champ), aide::pages::accueilAide);
        aide::rattache(&fenetre, aide::pages::graphe);
        aide::rattache(cadre, aide::pages::recherche);
        // The nearest attached ancestor wins: the field sits in the frame, attached to search,
        // while the other field sits straight in the window, attached to the graph page.
        QCOMPARE(aide::pageDe(champ), aide::pages::recherche);
        QCOMPARE(aide::pageDe(autre), aide::pages::graphe);

        Session session;
        // The access is made before showing, so F1 in any child of the window reaches it.
        aide::AccesAide acces(&fenetre, session);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowActive(&fenetre));
        QTest::keyClick(champ, Qt::Key_F1);
        // No help window exists until F1 is pressed.
        QVERIFY(acces.fenetre());
        QCOMPARE(acces.fenetre()->page(), aide::pages::recherche);
        // F1 inside the help opens the help's page about its own window.
        QTest::keyClick(acces.fenetre()->findChild<QTextBrowser *>(), Qt::Key_F1);
        QCOMPARE(acces.fenetre()->page(), aide::pages::fenetreAide);
    }

    void theMainWindowDoesWhatTheLinksSay()
    {
        Navigateur application;
        Session &session = application.session();
        Tableau &tableau = application.tableau();
        tableau.show();
        QVERIFY(QTest::qWaitForWindowActive(&tableau));
        QTest::keyClick(&tableau, Qt::Key_F1);
        aide::FenetreAide *fenetre = tableau.findChild<aide::FenetreAide *>();
        QVERIFY(fenetre);

        fenetre->suitLien(QUrl(u"classification:mode/familles"_s));
        // A mode link changes the session's view and checks the matching toolbar button; "aucun"
        // then unchecks it.
        QCOMPARE(session.vue(), ui::Vue(ui::Mode::familles));
        QVERIFY(tableau.findChild<QToolButton *>(u"boutonFamilles"_s)->isChecked());
        fenetre->suitLien(QUrl(u"classification:mode/aucun"_s));
        QCOMPARE(session.vue(), ui::Vue(ui::Mode::aucun));
        QVERIFY(!tableau.findChild<QToolButton *>(u"boutonFamilles"_s)->isChecked());

        QString ouverte;
        // Card and graph open as modal windows; this records which class opened and closes it, so
        // that suitLien returns.
        auto ferme = [&ouverte](QWidget *modal) {
            ouverte = QLatin1StringView(modal->metaObject()->className());
            modal->close();
        };
        // Queued before the link is followed, because the modal window's own event loop is what
        // runs it.
        repondAuProchainModal(ferme);
        fenetre->suitLien(QUrl(u"classification:carte/Cl"_s));
        QCOMPARE(ouverte, u"Carte"_s);
        // The card was opened on chlorine, 17, and the graph on choice 2.
        QCOMPARE(session.numero(), 17);
        repondAuProchainModal(ferme);
        fenetre->suitLien(QUrl(u"classification:graphe/rayon"_s));
        QCOMPARE(ouverte, u"Graphe"_s);
        QCOMPARE(session.choixgraphe(), 2);

        // suitLien returns with nobody closing Mendeleev's window, which is then found still
        // shown.
        fenetre->suitLien(QUrl(u"classification:mendeleiev"_s));
        QVERIFY(tableau.findChild<Mendel *>());
        QVERIFY(tableau.findChild<Mendel *>()->isVisible());
    }

    void thePagesShowTheProgramsOwnDrawingsSharp()
    {
        Navigateur application;
        Tableau &tableau = application.tableau();
        // The key box's content is given as sodium's number, mass, symbol and name.
        const aide::FournisseurImage images = imagesDesPages([] {
            return ui::cle::Contenu { u" 11"_s, u"23,0"_s, u"Na"_s, u"sodium"_s };
        });
        using G = aide::ImageDemandee::Genre;

        // Drawn afresh at twice the pixels, not enlarged: the box's colour is
        // the table's, and its number and symbol are there.
        const QImage boite = images({ G::caseElement, 17, ui::Mode::etatPhysique }, 2);
        // The box at ratio 2 has four times tailleCase in pixels, so the table's pixel (35, 3) is
        // found at (140, 12) with the same colour.
        QCOMPARE(boite.devicePixelRatio(), 2.0);
        QCOMPARE(boite.size(), disposition::tailleCase * 4);
        ui::Surface table(disposition::tailleCase);
        ui::dessineCase(table, 17, ui::Mode::etatPhysique);
        QCOMPARE(boite.pixel(35 * 4, 3 * 4), table.image().pixel(35, 3));
        QVERIFY(encreDans(boite, QRect(8, 8, 40, 30)));

        // The key, a legend, a card and a graph must each have ink, and must differ from the
        // provisional picture.
        const aide::ImageDemandee autres[] = { { G::cle }, { G::legende, 0, ui::Mode::familles },
            { G::carte, 11, ui::Mode::aucun }, { G::graphe, 0, ui::Mode::aucun, 2 } };
        for (const aide::ImageDemandee &demande : autres) {
            const QImage image = images(demande, 2);
            QCOMPARE(image.devicePixelRatio(), 2.0);
            QVERIFY(encreDans(image, image.rect()));
            QVERIFY(image != aide::imageProvisoire(demande, 2));
        }

        // The table's help window shows them, not the framed captions.
        tableau.show();
        QVERIFY(QTest::qWaitForWindowActive(&tableau));
        QTest::keyClick(&tableau, Qt::Key_F1);
        auto *fenetre = tableau.findChild<aide::FenetreAide *>();
        QCOMPARE(fenetre->page(), aide::pages::principale);
        const QImage montree = navigateur(*fenetre)
                                   ->document()
                                   ->resource(QTextDocument::ImageResource, QUrl(u"image:case/Na?mode=aucun"_s))
                                   .value<QImage>();
        // The help shows exactly what the provider draws at the window's own pixel ratio.
        QCOMPARE(montree, images({ G::caseElement, 11, ui::Mode::aucun }, fenetre->devicePixelRatioF()));
    }

    void f1OpensThePageOfEachWindowAndTheHelpTakesInput_data()
    {
        QTest::addColumn<QString>("ouverte");
        QTest::addColumn<QString>("page");
        QTest::newRow("card") << u"carte"_s << aide::pages::carte;
        QTest::newRow("graph") << u"graphe"_s << aide::pages::graphe;
        QTest::newRow("search") << u"recherche"_s << aide::pages::recherche;
        QTest::newRow("Mendeleev page") << u"mendeleiev"_s << aide::pages::mendeleiev;
        QTest::newRow("molar-mass calculator") << u"boutonMasseMolaire"_s << aide::pages::masseMolaire;
        QTest::newRow("temperature slider") << u"boutonTemperature"_s << aide::pages::temperature;
        QTest::newRow("exercise dialog") << u"boutonExercices"_s << aide::pages::exercices;
    }
    void f1OpensThePageOfEachWindowAndTheHelpTakesInput()
    {
        QFETCH(QString, ouverte);
        QFETCH(QString, page);
        Navigateur application;
        Session &session = application.session();
        Tableau &tableau = application.tableau();
        tableau.show();
        QVERIFY(QTest::qWaitForWindowActive(&tableau));
        QString montree;
        bool modale = false;
        // F1 where the pupil's focus is in that window.
        auto f1Dans = [&](QWidget *fenetre) {
            QWidget *focus = QApplication::focusWidget();
            // F1 goes to the focus widget when it lies inside that window, otherwise to the window
            // itself.
            QTest::keyClick(focus && fenetre->isAncestorOf(focus) ? focus : fenetre, Qt::Key_F1);
            auto *aide = tableau.findChild<aide::FenetreAide *>();
            montree = aide->page();
            // The help's modality is read before both windows are closed.
            modale = QApplication::activeModalWidget() == aide;
            aide->close();
            fenetre->close();
        };
        if (ouverte == u"mendeleiev"_s) {
            // Mendeleev, the calculator and the slider's panel return at once, so F1 is sent
            // directly once they are shown.
            QTest::mouseClick(tableau.findChild<QLabel *>(u"lienMendeleiev"_s), Qt::LeftButton);
            auto *mendel = tableau.findChild<Mendel *>();
            QVERIFY(QTest::qWaitForWindowActive(mendel));
            f1Dans(mendel);
        } else if (ouverte == u"boutonMasseMolaire"_s) {
            QTest::mouseClick(tableau.findChild<QToolButton *>(ouverte), Qt::LeftButton);
            auto *calcul = tableau.findChild<CalculMasse *>();
            QVERIFY(QTest::qWaitForWindowActive(calcul));
            f1Dans(calcul);
        } else if (ouverte == u"boutonTemperature"_s) {
            // The slider takes the keyboard; F1 there opens its page, not the table's.
            QTest::mouseClick(tableau.findChild<QToolButton *>(ouverte), Qt::LeftButton);
            f1Dans(tableau.findChild<QWidget *>(u"reglageTemperature"_s));
        } else {
            // Card, graph, exercises and search open through a modal loop, so F1 is queued first
            // and runs inside it.
            repondAuProchainModal(f1Dans);
            // A click on the table's element 26 opens its card.
            if (ouverte == u"carte"_s)
                tableau.choisitCase(26);
            else if (ouverte == u"graphe"_s)
                session.ouvreGraphe(2);
            else if (ouverte == u"boutonExercices"_s)
                QTest::mouseClick(tableau.findChild<QToolButton *>(ouverte), Qt::LeftButton);
            else
                QTest::mouseClick(tableau.findChild<QToolButton *>(u"listenom"_s), Qt::LeftButton);
        }
        // Each window's own page opens, not the table's.
        QCOMPARE(montree, page);
        // Over a modal window the help comes modal on top, or it could take no input.
        QCOMPARE(modale,
            ouverte == u"carte"_s || ouverte == u"graphe"_s || ouverte == u"recherche"_s
                || ouverte == u"boutonExercices"_s);

        // Opened from the table again, it blocks nothing.
        QTest::keyClick(&tableau, Qt::Key_F1);
        // After the closings above, F1 on the table shows the table's page.
        auto *fenetre = tableau.findChild<aide::FenetreAide *>();
        QCOMPARE(fenetre->page(), aide::pages::principale);
        QVERIFY(fenetre->isVisible());
        // Opened from the table, the help is non-modal and no modal window is left.
        QCOMPARE(fenetre->windowModality(), Qt::NonModal);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void theMainWindowOpensHelpAndCourse_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::newRow("mouse") << u"souris"_s;
        QTest::newRow("mnemonic") << u"mnémonique"_s;
    }
    void theMainWindowOpensHelpAndCourse()
    {
        QFETCH(QString, comment);
        Navigateur application;
        Tableau &tableau = application.tableau();
        tableau.show();
        QVERIFY(QTest::qWaitForWindowActive(&tableau));
        // With a mnemonic, Alt and the letter go to the window's handle rather than to a widget.
        auto appuie = [&](const char *bouton, Qt::Key lettre) {
            if (comment == u"souris"_s)
                QTest::mouseClick(tableau.findChild<QToolButton *>(QLatin1StringView(bouton)), Qt::LeftButton);
            else
                QTest::keyClick(tableau.windowHandle(), lettre, Qt::AltModifier);
        };
        // All help windows under the table, to check that a single one is reused.
        auto ouvertes = [&tableau] { return tableau.findChildren<aide::FenetreAide *>(); };

        // Before the course, F1 opens the help at the table's page.
        QTest::keyClick(&tableau, Qt::Key_F1);
        // F1 opens exactly one help window.
        QCOMPARE(ouvertes().size(), 1);
        aide::FenetreAide *fenetre = ouvertes().first();
        QCOMPARE(fenetre->page(), aide::pages::principale);
        QVERIFY(fenetre->isVisible());

        tableau.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tableau));
        // A mnemonic presses the button after a short animation.
        appuie("boutonAide", Qt::Key_A);
        // QTRY waits for the mnemonic's animation to press the button, and then for the help
        // window to take the focus.
        QTRY_COMPARE(fenetre->page(), aide::pages::accueilAide);
        QTRY_COMPARE(QApplication::activeWindow(), fenetre);

        tableau.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tableau));
        appuie("boutonCours", Qt::Key_V);
        QTRY_COMPARE(fenetre->page(), aide::pages::accueilCours);
        // The course opens in that same window, not in a second one.
        QCOMPARE(ouvertes().size(), 1);

        // From then on, F1 opens the course, from the help window too.
        fenetre->montre(aide::pages::carte);
        tableau.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tableau));
        QTest::keyClick(&tableau, Qt::Key_F1);
        QCOMPARE(fenetre->page(), aide::pages::accueilCours);
        // The table stays enabled: the help blocks nothing.
        QVERIFY(tableau.isEnabled());
    }
};

QTEST_MAIN(TestAide)
#include "tst_aide.moc"
