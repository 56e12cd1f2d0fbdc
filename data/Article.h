#pragma once

#include <QString>

// French articles before an element's name. Every element name is masculine;
// the article is elided before a vowel or a mute h.
namespace article {

// "le fer", "l'oxygène", "l'hélium", "le hafnium".
QString avecArticle(const QString &nom);
// "du fer", "de l'oxygène".
QString avecDe(const QString &nom);
// The first letter in capitals, for the start of a sentence.
QString majusculeInitiale(const QString &texte);

} // namespace article
