#include "Polices.h"

#include "Formats.h"

#include <QFontDatabase>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

constexpr qreal pointsParPouce = 72.0;

// The first family of the list alone where it is installed, the whole list
// otherwise. A list of several families makes every new face and weight look
// up a sorted list of fallback fonts, which start-up would pay for glyphs
// that Liberation has anyway.
QStringList installees(const QStringList &familles)
{
    // (QFontDatabase::hasFamily would first ask fontconfig for aliases, at
    // the cost of a font match.)
    if (QFontDatabase::families().contains(familles.first()))
        return { familles.first() };
    return familles;
}

} // namespace

int pixelsDePoints(qreal points)
{
    return qMax(1, arrondi(points * pixelsParPouce / pointsParPouce));
}

void setTaillePoints(QFont &font, qreal points)
{
    font.setPixelSize(pixelsDePoints(points));
}

QFont police(Face face, qreal points, bool gras, bool italique)
{
    // Liberation first, for its metrics match the faces the layout was made
    // with; then the names themselves and a generic family of the same kind.
    static const QStringList serif
        = installees({ u"Liberation Serif"_s, u"Tinos"_s, u"Times New Roman"_s, u"DejaVu Serif"_s });
    static const QStringList sans = installees({ u"Liberation Sans"_s, u"Arimo"_s, u"Arial"_s, u"DejaVu Sans"_s });
    QFont font;
    if (face == Face::MSSerif) {
        font.setFamilies(serif);
        font.setStyleHint(QFont::Serif);
    } else {
        font.setFamilies(sans);
        font.setStyleHint(QFont::SansSerif);
    }
    setTaillePoints(font, points);
    font.setBold(gras);
    font.setItalic(italique);
    return font;
}

} // namespace ui
