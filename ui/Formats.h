#pragma once

#include <QString>

class QLocale;

// Rounding and the number formats that the windows write on their surfaces
// and labels. Every function takes the locale explicitly so that it can be
// tested; `ui::localeNombres()` is the one the program uses.
namespace ui {

// The locale whose decimal separator the program writes: French, whatever
// the user's.
const QLocale &localeNombres();

// Between the thousands of a number: a no-break space, which keeps a number
// on one line. Not French typography's narrow one: the Liberation faces have
// no such glyph, and a borrowed face would lower the whole number.
inline constexpr char16_t separateurMilliers = u'\u00A0';

// Nearest integer, a value exactly halfway going to the even neighbour.
int arrondi(double valeur);

// A whole number with a blank in the place of a plus sign: " 26", "-3".
QString nombreSigne(int valeur);

// The shortest decimal text that reads back as the single-precision value,
// with the locale's separator and no grouping: 55.8f -> "55,8".
QString nombreGeneral(float valeur, const QLocale &locale);

// The same for a double-precision value, written as on a drawing surface:
// a blank in the place of the sign before it and a blank after it (" 99,76 ").
QString nombreImprime(double valeur, const QLocale &locale);

// Fixed patterns: at least `min` and at most `max` decimals, at least one
// digit before the separator, no grouping ("##0.0#" is 1..2, "0.000###" 3..6).
QString nombreDecimales(double valeur, int minDecimales, int maxDecimales, const QLocale &locale);

// A molar mass as a teacher writes it, to one decimal: 22.990 -> "23,0",
// 35.45 -> "35,5". The calculator sums the full masses before it rounds.
QString masseMolaire(double masse);

// "### ### ### ###": rounded to a whole number, digits grouped by three with
// separateurMilliers, no leading blanks: 1538 -> "1 538", -259.2 -> "-259".
QString nombreGroupe(double valeur);

} // namespace ui
