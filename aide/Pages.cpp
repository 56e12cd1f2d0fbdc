/*
 * Lists the pages of the two contents parts and converts between page names, URLs and file paths,
 * for both resources (":" paths, "qrc:" URLs) and local files. It reads a page as UTF-8 and
 * requires a body. It also rewrites answer markers into toggle links before element values are
 * filled in. The help window chains adresse, fichierDe, lit and prepare for each page it shows.
 */
#include "Pages.h"

#include "ValeursElements.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

using namespace Qt::Literals::StringLiterals;

// The pages are compiled into a static library: their resources are
// registered as soon as anything here is used.
static int enregistreRessources()
{
    Q_INIT_RESOURCE(pages);
    return 0;
}
// A static initializer calls enregistreRessources so the registration runs when the library loads.
static const int ressourcesEnregistrees = enregistreRessources();

namespace aide::pages {

namespace {

const QRegularExpression &marqueReponse()
{
    // Matches {{reponse:id}}...{{/reponse}}. The lazy .*? ends each answer at the nearest closing
    // marker, and DotMatchesEverything lets an answer span lines. Ids are word characters and
    // hyphens.
    static const QRegularExpression marque(
        u"\\{\\{reponse:([\\w-]+)\\}\\}(.*?)\\{\\{/reponse\\}\\}"_s, QRegularExpression::DotMatchesEverythingOption);
    return marque;
}

// The translation context of the pages' own texts.
class Pages
{
    Q_DECLARE_TR_FUNCTIONS(aide::Pages)
};

} // namespace

const QStringList &sommaireAide()
{
    // Display order of the contents; the first page is the one the part's heading opens.
    static const QStringList pages { accueilAide, principale, u"aide-modes"_s, carte, graphe, recherche, mendeleiev,
        exercices, masseMolaire, temperature, u"aide-zoom"_s, u"aide-clavier"_s, u"aide-impression"_s, fenetreAide };
    return pages;
}

const QStringList &sommaireCours()
{
    static const QStringList pages { accueilCours, u"cours-atome"_s, u"cours-numeros"_s, u"cours-isotopes"_s,
        u"cours-masse-molaire"_s, u"cours-electrons"_s, u"cours-classification"_s, u"cours-familles"_s,
        u"cours-metaux-etat"_s, u"cours-rayon"_s, u"cours-radioactivite"_s, u"cours-histoire"_s };
    return pages;
}

QUrl adresse(const QString &dossier, const QString &page)
{
    const QString fichier = dossier + u'/' + page + u".html"_s;
    // A resource folder gives a qrc URL: ":/d" and "carte" give "qrc:/d/carte.html".
    if (fichier.startsWith(u':'))
        return QUrl(u"qrc"_s + fichier);
    return QUrl::fromLocalFile(fichier);
}

QString nomDePage(const QUrl &adresse)
{
    // "carte.html" gives "carte"; any other extension is kept.
    QString nom = adresse.fileName();
    if (nom.endsWith(u".html"_s))
        nom.chop(5);
    return nom;
}

QString fichierDe(const QUrl &adresse)
{
    if (adresse.scheme() == u"qrc"_s)
        return u':' + adresse.path();
    // The inverse of adresse. Any other URL gives an empty path, which lit reports as not found.
    return adresse.isLocalFile() ? adresse.toLocalFile() : QString();
}

Lecture lit(const QString &fichier)
{
    QFile page(fichier);
    if (fichier.isEmpty() || !page.open(QIODevice::ReadOnly))
        return { {}, Pages::tr("Cette page est introuvable.") };
    auto decode = QStringDecoder(QStringDecoder::Utf8);
    QString html = decode(page.readAll());
    // Invalid UTF-8 or no <body tag means a damaged page rather than a missing one.
    if (decode.hasError() || !html.contains(u"<body"_s))
        return { {}, Pages::tr("Cette page est abîmée : elle ne peut pas être affichée.") };
    return { html, {} };
}

QString prepare(const QString &html, const QSet<QString> &visibles, QStringList *erreurs)
{
    QString plie;
    qsizetype depuis = 0;
    // Text between markers is copied as is. Each marker becomes a toggle link, followed by the
    // answer only when its id is visible.
    for (auto trouve = marqueReponse().globalMatch(html); trouve.hasNext();) {
        const QRegularExpressionMatch m = trouve.next();
        plie += QStringView(html).sliced(depuis, m.capturedStart() - depuis);
        const QString id = m.captured(1);
        const bool visible = visibles.contains(id);
        // The link "schemaReponse:id" is what reponseDe reads back when it is clicked.
        plie += u"<p class=\"bascule\"><a href=\"%1:%2\">%3</a></p>"_s.arg(
            schemaReponse, id, visible ? Pages::tr("Cacher la réponse") : Pages::tr("Voir la réponse"));
        if (visible)
            plie += u"<div class=\"reponse\">"_s + m.captured(2) + u"</div>"_s;
        depuis = m.capturedEnd();
    }
    plie += QStringView(html).sliced(depuis);
    return remplitValeurs(plie, erreurs);
}

std::optional<QString> reponseDe(const QUrl &lien)
{
    // An answer link needs a non-empty id.
    if (lien.scheme() != schemaReponse || lien.path().isEmpty())
        return std::nullopt;
    return lien.path();
}

QStringList reponses(const QString &html)
{
    // Ids in the order they appear, duplicates kept.
    QStringList ids;
    for (auto trouve = marqueReponse().globalMatch(html); trouve.hasNext();)
        ids.append(trouve.next().captured(1));
    return ids;
}

QString titre(const QString &html)
{
    static const QRegularExpression balise(u"<title>(.*?)</title>"_s, QRegularExpression::DotMatchesEverythingOption);
    // The first title, with whitespace collapsed; empty when there is none.
    return balise.match(html).captured(1).simplified();
}

QString pageErreur(const QString &message)
{
    // The message is escaped. The link is relative, so it resolves in the failed page's folder.
    return u"<html><head><title>%1</title></head><body><h1>%1</h1><p>%2</p>"
           "<p><a href=\"%3.html\">%4</a></p></body></html>"_s.arg(Pages::tr("Page indisponible"),
               message.toHtmlEscaped(), accueilAide, Pages::tr("Revenir au début de l'aide"));
}

} // namespace aide::pages
