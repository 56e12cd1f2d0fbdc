/*
 * Reads the custom link schemes of the pages. The path is split at its first slash. Names are
 * turned into modes and graph numbers through fixed tables, and element parts go through
 * numeroElement. litAction and litImage give nothing for any link with an unexpected query,
 * fragment, kind or object, so callers can ignore what they cannot use.
 */
#include "Liens.h"

#include "ValeursElements.h"

#include <QUrl>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace aide {

namespace {

// Linear scan with an exact, case-sensitive match; the first entry wins. "rayon" gives
// ui::Mode::rayonAtomique in the mode table and 2 in the graph table.
template<typename T, std::size_t N>
std::optional<T> cherche(const std::pair<QStringView, T> (&noms)[N], const QString &nom)
{
    for (const auto &[texte, valeur] : noms)
        if (texte == nom)
            return valeur;
    return std::nullopt;
}

// "carte/11" -> {"carte", "11"}; "mendeleiev" -> {"mendeleiev", ""}.
std::pair<QString, QString> coupe(const QUrl &lien)
{
    const QString chemin = lien.path();
    // Only the first slash splits: "carte/11/x" gives kind "carte" and object "11/x".
    const qsizetype barre = chemin.indexOf(u'/');
    if (barre < 0)
        return { chemin, QString() };
    return { chemin.first(barre), chemin.sliced(barre + 1) };
}

} // namespace

std::optional<ui::Mode> modeNomme(const QString &nom)
{
    static constexpr std::pair<QStringView, ui::Mode> noms[] = {
        { u"aucun", ui::Mode::aucun },
        { u"metaux", ui::Mode::metaux },
        { u"etat", ui::Mode::etatPhysique },
        { u"radioactifs", ui::Mode::radioactifs },
        { u"familles", ui::Mode::familles },
        { u"rayon", ui::Mode::rayonAtomique },
    };
    return cherche(noms, nom);
}

std::optional<int> grapheNomme(const QString &nom)
{
    // The order of the graph menu, which is choixgraphe.
    static constexpr std::pair<QStringView, int> noms[] = {
        { u"nucleons", 1 },
        { u"rayon", 2 },
        { u"fusion", 3 },
        { u"ebullition", 4 },
    };
    return cherche(noms, nom);
}

std::optional<Action> litAction(const QUrl &lien)
{
    // Action links never carry a query or a fragment.
    if (lien.scheme() != schemaAction || lien.hasQuery() || lien.hasFragment())
        return std::nullopt;
    const auto [genre, objet] = coupe(lien);
    std::optional<int> valeur;
    if (genre == u"carte"_s) {
        // The element part, as a number or a symbol, goes to numeroElement.
        if ((valeur = numeroElement(objet)))
            return Action { Action::Genre::carte, *valeur };
    } else if (genre == u"mode"_s) {
        if (const std::optional<ui::Mode> mode = modeNomme(objet))
            return Action { Action::Genre::mode, int(*mode) };
    } else if (genre == u"graphe"_s) {
        if ((valeur = grapheNomme(objet)))
            return Action { Action::Genre::graphe, *valeur };
    } else if (genre == u"mendeleiev"_s && objet.isEmpty()) {
        return Action { Action::Genre::mendeleiev, 0 };
    }
    return std::nullopt;
}

std::optional<ImageDemandee> litImage(const QUrl &lien)
{
    // Image links may carry a query (the mode) but never a fragment.
    if (lien.scheme() != schemaImage || lien.hasFragment())
        return std::nullopt;
    const auto [genre, objet] = coupe(lien);
    const QUrlQuery requete(lien);
    // Only a box and a legend take a mode, and they need one.
    const bool avecMode = genre == u"case"_s || genre == u"legende"_s;
    // A query must be present exactly when the kind takes a mode: "image:case/11" and
    // "image:cle?mode=etat" are both rejected.
    if (requete.isEmpty() == avecMode)
        return std::nullopt;
    std::optional<ui::Mode> mode;
    if (avecMode) {
        // Exactly one item, named mode, with a known name: "?mode=etat&x=1" and "?m=etat" both
        // fail.
        if (requete.queryItems().size() != 1 || !(mode = modeNomme(requete.queryItemValue(u"mode"_s))))
            return std::nullopt;
    }
    // The key and the legend take no object. "image:cle/11" falls through, and is rejected at the
    // end because it is neither a box nor a card.
    if (genre == u"cle"_s && objet.isEmpty())
        return ImageDemandee { ImageDemandee::Genre::cle };
    if (genre == u"legende"_s && objet.isEmpty())
        return ImageDemandee { ImageDemandee::Genre::legende, 0, *mode };
    if (genre == u"graphe"_s) {
        if (const auto choix = grapheNomme(objet))
            return ImageDemandee { ImageDemandee::Genre::graphe, 0, ui::Mode::aucun, *choix };
        return std::nullopt;
    }
    // Only the box and the card remain, and both need an element.
    const auto z = numeroElement(objet);
    if (!z)
        return std::nullopt;
    if (genre == u"case"_s)
        return ImageDemandee { ImageDemandee::Genre::caseElement, *z, *mode };
    if (genre == u"carte"_s)
        return ImageDemandee { ImageDemandee::Genre::carte, *z };
    return std::nullopt;
}

} // namespace aide
