#include "Polices.h"

#include "Formats.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

constexpr qreal pointsParPouce = 72.0;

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
    QFont font;
    // Liberation first, for its metrics match the faces the layout was made
    // with; then the names themselves and a generic family of the same kind.
    if (face == Face::MSSerif) {
        font.setFamilies({ u"Liberation Serif"_s, u"Tinos"_s, u"Times New Roman"_s, u"DejaVu Serif"_s });
        font.setStyleHint(QFont::Serif);
    } else {
        font.setFamilies({ u"Liberation Sans"_s, u"Arimo"_s, u"Arial"_s, u"DejaVu Sans"_s });
        font.setStyleHint(QFont::SansSerif);
    }
    setTaillePoints(font, points);
    font.setBold(gras);
    font.setItalic(italique);
    return font;
}

} // namespace ui
