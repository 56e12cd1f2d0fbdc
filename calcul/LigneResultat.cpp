#include "LigneResultat.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>

#include <cmath>

namespace {

using indices::Position;

constexpr qreal tailleIndices = 0.7; // of the line's face
// In ascents of the line's face: how far a subscript's baseline goes down and
// an exponent's up.
constexpr qreal baisseIndice = 0.2;
constexpr qreal hausseExposant = 0.4;

// Read by a screen reader as a label is: its name is the spoken result.
QAccessibleInterface *fabriqueAccessible(const QString &classe, QObject *objet)
{
    if (classe == QLatin1StringView(LigneResultat::staticMetaObject.className()) && objet && objet->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(objet), QAccessible::StaticText);
    return nullptr;
}

} // namespace

LigneResultat::LigneResultat(QWidget *parent)
    : QWidget(parent)
{
    static const bool fabriqueInstallee = (QAccessible::installFactory(fabriqueAccessible), true);
    Q_UNUSED(fabriqueInstallee);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    mesure();
}

void LigneResultat::setTexte(const QString &texte)
{
    if (texte == m_texte)
        return;
    m_texte = texte;
    mesure();
    updateGeometry();
    update();
}

void LigneResultat::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        mesure();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void LigneResultat::mesure()
{
    m_petite = font();
    // The program's faces are sized in pixels; a font from elsewhere may be in points.
    if (font().pixelSize() > 0)
        m_petite.setPixelSize(qMax(1, qRound(font().pixelSize() * tailleIndices)));
    else
        m_petite.setPointSizeF(font().pointSizeF() * tailleIndices);
    const QFontMetricsF normale(font());
    const QFontMetricsF petite(m_petite);
    m_morceaux.clear();
    for (const QChar c : m_texte) {
        const auto [position, surLigne] = indices::surLaLigne(c);
        if (m_morceaux.isEmpty() || m_morceaux.back().position != position || m_morceaux.back().coupure)
            m_morceaux.append({ {}, position, 0, false });
        Morceau &morceau = m_morceaux.back();
        morceau.texte += surLigne;
        morceau.coupure = surLigne.isSpace() && surLigne != QChar::Nbsp; // a number keeps its unit
    }
    for (qsizetype i = 0; i < m_morceaux.size(); ++i) {
        Morceau &morceau = m_morceaux[i];
        morceau.largeur = (morceau.position == Position::ligne ? normale : petite).horizontalAdvance(morceau.texte);
        // After a count, where the formula breaks best.
        if (morceau.position == Position::indice)
            morceau.coupure = true;
    }
}

QList<qsizetype> LigneResultat::debutsDeLignes(qreal largeur) const
{
    QList<qsizetype> debuts { 0 };
    qreal ligne = 0; // the width of the current line up to its last break
    qreal suite = 0; // the runs after that break
    qsizetype apresCoupure = 0;
    for (qsizetype i = 0; i < m_morceaux.size(); ++i) {
        suite += m_morceaux[i].largeur;
        if (ligne + suite > largeur && ligne > 0) {
            debuts.append(apresCoupure);
            ligne = 0;
        }
        if (m_morceaux[i].coupure) {
            ligne += suite;
            suite = 0;
            apresCoupure = i + 1;
        }
    }
    return debuts;
}

qreal LigneResultat::hauteurLigne() const
{
    // Whole pixels, so that every line's baseline falls on a pixel.
    const QFontMetricsF normale(font());
    return std::ceil(normale.height() + normale.ascent() * (baisseIndice + hausseExposant));
}

qreal LigneResultat::decalage(Position position) const
{
    const qreal ascent = QFontMetricsF(font()).ascent();
    switch (position) {
    case Position::indice:
        return ascent * baisseIndice;
    case Position::exposant:
        return -ascent * hausseExposant;
    case Position::ligne:
        break;
    }
    return 0;
}

QSize LigneResultat::sizeHint() const
{
    qreal largeur = 0;
    for (const Morceau &morceau : m_morceaux)
        largeur += morceau.largeur;
    return { qCeil(largeur), qCeil(hauteurLigne()) };
}

QSize LigneResultat::minimumSizeHint() const
{
    return { 0, qCeil(hauteurLigne()) };
}

int LigneResultat::heightForWidth(int largeur) const
{
    return qCeil(hauteurLigne() * qreal(debutsDeLignes(largeur).size()));
}

void LigneResultat::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.setPen(palette().color(foregroundRole()));
    const QList<qsizetype> debuts = debutsDeLignes(width());
    const qreal hauteur = hauteurLigne();
    const qreal ligneDeBase = QFontMetricsF(font()).ascent() * (1 + hausseExposant);
    for (qsizetype l = 0; l < debuts.size(); ++l) {
        const qsizetype fin = l + 1 < debuts.size() ? debuts[l + 1] : m_morceaux.size();
        qreal x = 0;
        for (qsizetype i = debuts[l]; i < fin; ++i) {
            const Morceau &morceau = m_morceaux[i];
            peintre.setFont(morceau.position == Position::ligne ? font() : m_petite);
            peintre.drawText(QPointF(x, hauteur * qreal(l) + ligneDeBase + decalage(morceau.position)), morceau.texte);
            x += morceau.largeur;
        }
    }
}
