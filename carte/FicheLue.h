#pragma once

class QString;
class QWidget;

// The card's sheet is a picture; to assistive technologies it is also text,
// a static text whose content the screen reader reads line by line.
namespace ficheLue {

// Gives `feuille` the text its picture shows, and tells assistive tools
// when it changes.
void setTexte(QWidget *feuille, const QString &texte);

} // namespace ficheLue
