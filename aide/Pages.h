#pragma once

#include "PageAide.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The help and course pages: their names, where they lie, and how a page's
// text becomes what the window shows.
namespace aide::pages {

// The pages in the order of the contents list.
const QStringList &sommaireAide();
const QStringList &sommaireCours();

// The pages shipped inside the program.
inline const QString dossierRessources = QStringLiteral(":/aide/pages");

// The address of a page of a folder (a resource folder or a folder on disk),
// the page an address shows, and the file it reads.
QUrl adresse(const QString &dossier, const QString &page);
QString nomDePage(const QUrl &adresse);
QString fichierDe(const QUrl &adresse);

// The text of a page file, or a French message saying why there is none:
// the file is missing, or empty, or not UTF-8 HTML.
struct Lecture {
    QString html;
    QString erreur;
};
Lecture lit(const QString &fichier);

// A page as the pupil sees it: each answer `{{reponse:id}}...{{/reponse}}`
// folded behind a "Voir la réponse" link unless its id is in `visibles`, and
// then every element value filled in (see ValeursElements.h).
QString prepare(const QString &html, const QSet<QString> &visibles, QStringList *erreurs = nullptr);

// The link that shows or hides an answer, and the answer it names.
inline const QString schemaReponse = QStringLiteral("reponse");
std::optional<QString> reponseDe(const QUrl &lien);
// The ids of the answers of a page text.
QStringList reponses(const QString &html);

// The page's <title>.
QString titre(const QString &html);

// A page that tells the pupil, in French, what went wrong.
QString pageErreur(const QString &message);

} // namespace aide::pages
