#include "Polices.h"

#include "Formats.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

constexpr qreal pointsParPouce = 72.0;

// The families a face is looked for in: Liberation first, for its metrics
// match the faces the layout was made with; then the names themselves and a
// generic family of the same kind. Where Liberation is installed it is named
// alone: a list of several families makes every new face and weight look up
// a sorted list of fallback fonts, which start-up would pay for glyphs that
// Liberation has anyway. Without a GUI application there is no font database
// to ask, and nothing is drawn.
QStringList familles(Face face)
{
    static const QStringList serifs { u"Liberation Serif"_s, u"Tinos"_s, u"Times New Roman"_s, u"DejaVu Serif"_s };
    static const QStringList sans { u"Liberation Sans"_s, u"Arimo"_s, u"Arial"_s, u"DejaVu Sans"_s };
    if (!qGuiApp)
        return face == Face::MSSerif ? serifs : sans;
    // (QFontDatabase::hasFamily would first ask fontconfig for aliases, at
    // the cost of a font match.)
    static const QStringList installees = QFontDatabase::families();
    auto choisies = [](const QStringList &familles) {
        return installees.contains(familles.first()) ? QStringList { familles.first() } : familles;
    };
    static const QStringList serifsChoisies = choisies(serifs);
    static const QStringList sansChoisies = choisies(sans);
    return face == Face::MSSerif ? serifsChoisies : sansChoisies;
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
    QFont font;
    font.setFamilies(familles(face));
    font.setStyleHint(face == Face::MSSerif ? QFont::Serif : QFont::SansSerif);
    setTaillePoints(font, points);
    font.setBold(gras);
    font.setItalic(italique);
    return font;
}

} // namespace ui
