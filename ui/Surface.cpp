#include "Surface.h"

#include "Formats.h"
#include "Image.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace ui {

namespace {

constexpr qreal tailleParDefaut = 8.0; // points, the face of a new picture box

QPoint pixel(QPointF p)
{
    return QPoint(arrondi(p.x()), arrondi(p.y()));
}

// The box with both corners inclusive, whichever order they come in
// (QRect::normalized would drop a row and a column of a reversed box).
QRect boiteInclusive(QPointF coin1, QPointF coin2)
{
    const QPoint a = pixel(coin1);
    const QPoint b = pixel(coin2);
    return QRect(
        QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())), QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

} // namespace

Surface::Surface(QSize taille, qreal ratio, QColor fond)
    : m_fond(fond)
    , m_police(ui::police(Face::MSSansSerif, tailleParDefaut))
{
    redimensionne(taille, ratio);
}

Surface::Surface(QPainter &peintre, QSize taille, QColor fond)
    : m_taille(taille)
    , m_fond(fond)
    , m_peintreExterne(&peintre)
    , m_police(ui::police(Face::MSSansSerif, tailleParDefaut))
{ }

Surface::~Surface() = default;

void Surface::redimensionne(QSize taille, qreal ratio)
{
    termine();
    m_taille = taille;
    m_ratio = ratio;
    m_image = QImage(taille * ratio, m_fond.alpha() < 255 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(m_fond);
    m_position = QPointF();
}

const QImage &Surface::image()
{
    termine();
    return m_image;
}

void Surface::termine()
{
    if (m_peintrePropre)
        m_peintrePropre.reset();
}

QPainter &Surface::peintre()
{
    if (m_peintreExterne)
        return *m_peintreExterne;
    if (!m_peintrePropre) {
        m_peintrePropre = std::make_unique<QPainter>(&m_image);
        // At a pixel ratio of 1 the shapes fall on whole pixels, unsmoothed;
        // on a denser device they are smoothed like the text.
        m_peintrePropre->setRenderHint(QPainter::Antialiasing, m_ratio > 1.0);
        m_peintrePropre->setRenderHint(QPainter::TextAntialiasing);
    }
    return *m_peintrePropre;
}

QImage Surface::copie() const
{
    return m_image.copy();
}

void Surface::reprendEtat(const Surface &autre)
{
    setPolice(autre.m_police);
    m_couleurTexte = autre.m_couleurTexte;
    m_plein = autre.m_plein;
    m_couleurRemplissage = autre.m_couleurRemplissage;
}

void Surface::setPolice(const QFont &police)
{
    m_police = police;
    m_mesures.reset();
    m_clePolice.clear();
}

void Surface::setFace(Face face)
{
    QFont nouvelle = ui::police(face, 0, m_police.bold(), m_police.italic());
    nouvelle.setPixelSize(m_police.pixelSize());
    setPolice(nouvelle);
}

void Surface::setTaille(qreal points)
{
    setTaillePoints(m_police, points);
    m_mesures.reset();
    m_clePolice.clear();
}

void Surface::setGras(bool gras)
{
    m_police.setBold(gras);
    m_mesures.reset();
    m_clePolice.clear();
}

void Surface::setItalique(bool italique)
{
    m_police.setItalic(italique);
    m_mesures.reset();
    m_clePolice.clear();
}

const QFontMetricsF &Surface::mesures() const
{
    // Measuring happens at every step of a sheet; the metrics of the current
    // font are looked up once.
    if (!m_mesures)
        m_mesures.emplace(m_police);
    return *m_mesures;
}

const QTextLayout &Surface::texteMesure(const QString &texte) const
{
    constexpr qsizetype textesGardes = 4096;
    // What shapes a text here: the face, its size in pixels, bold and
    // italic. (QFont::key() says the same at ten times the cost.)
    if (m_clePolice.isEmpty())
        m_clePolice = m_police.family() + QChar(0x1f) + QString::number(m_police.pixelSize())
            + (m_police.bold() ? u'g' : u'n') + (m_police.italic() ? u'i' : u'd') + QChar(0x1f);
    const QString cle = m_clePolice + texte;
    auto trouve = m_textes.constFind(cle);
    if (trouve == m_textes.constEnd()) {
        if (m_textes.size() >= textesGardes)
            m_textes.clear();
        // One line, as wide as it needs, its top on the drawing position.
        auto mise = std::make_shared<QTextLayout>(texte, m_police);
        mise->setCacheEnabled(true);
        mise->beginLayout();
        QTextLine ligne = mise->createLine();
        ligne.setLeadingIncluded(true);
        ligne.setLineWidth(std::numeric_limits<int>::max());
        mise->endLayout();
        trouve = m_textes.insert(cle, std::move(mise));
    }
    return **trouve;
}

qreal Surface::largeurTexte(const QString &texte) const
{
    // With the spaces that end it: the next text goes after them.
    return texteMesure(texte).lineAt(0).horizontalAdvance();
}

qreal Surface::hauteurTexte(const QString &) const
{
    // One line of the font, whatever the text: the height a line of it takes.
    return mesures().height();
}

void Surface::ecrit(const QString &texte)
{
    QPainter &p = peintre();
    p.setPen(m_couleurTexte);
    const QTextLayout &mise = texteMesure(texte);
    mise.draw(&p, m_position);
    m_position.rx() += mise.lineAt(0).horizontalAdvance();
}

void Surface::finLigne()
{
    m_position = QPointF(0, m_position.y() + hauteurTexte());
}

void Surface::efface()
{
    QPainter &p = peintre();
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(QPoint(0, 0), m_taille), m_fond);
    p.restore();
    m_position = QPointF();
}

void Surface::appliqueCrayon(QColor contour)
{
    QPainter &p = peintre();
    QPen crayon(contour, 1.0);
    crayon.setCapStyle(Qt::SquareCap);
    crayon.setJoinStyle(Qt::MiterJoin);
    p.setPen(crayon);
    p.setBrush(m_plein ? QBrush(m_couleurRemplissage) : QBrush(Qt::NoBrush));
}

void Surface::point(QPointF ou, QColor couleur)
{
    QPainter &p = peintre();
    p.fillRect(QRect(pixel(ou), QSize(1, 1)), couleur);
    m_position = ou;
}

void Surface::ligne(QPointF de, QPointF a, QColor couleur)
{
    appliqueCrayon(couleur);
    peintre().drawLine(pixel(de), pixel(a));
    m_position = a;
}

void Surface::ligneVers(QPointF a, QColor couleur)
{
    ligne(m_position, a, couleur);
}

void Surface::boite(QPointF coin1, QPointF coin2, QColor contour)
{
    const QRect cadre = boiteInclusive(coin1, coin2);
    QPainter &p = peintre();
    if (m_plein)
        p.fillRect(cadre, m_couleurRemplissage);
    appliqueCrayon(contour);
    p.setBrush(Qt::NoBrush);
    // A 1-pixel outline of QRect(x, y, w, h) covers x..x+w: one less than the
    // inclusive box, so the right and bottom sides land on the second corner.
    p.drawRect(cadre.adjusted(0, 0, -1, -1));
    m_position = coin2;
}

void Surface::boitePleine(QPointF coin1, QPointF coin2, QColor couleur)
{
    peintre().fillRect(boiteInclusive(coin1, coin2), couleur);
    m_position = coin2;
}

void Surface::cercle(QPointF centre, qreal rayon, QColor contour)
{
    appliqueCrayon(contour);
    peintre().drawEllipse(centre, rayon, rayon);
    m_position = centre;
}

void Surface::secteur(QPointF centre, qreal rayon, QColor contour, double debut, double fin, bool finSiConfondus)
{
    constexpr double tour = 2 * std::numbers::pi;
    const double depart = std::abs(debut);
    const double arrivee = std::abs(fin);
    double etendue = arrivee - depart;
    if (etendue <= 0)
        etendue += tour;
    auto bout
        = [&](double angle) { return pixel(centre + QPointF(rayon * std::cos(angle), -rayon * std::sin(angle))); };
    const bool fermee = debut < 0 && fin < 0;
    if (!finSiConfondus && bout(depart) == bout(arrivee)) {
        if (fermee)
            cercle(centre, rayon, contour);
        else {
            const bool plein = m_plein;
            m_plein = false;
            cercle(centre, rayon, contour);
            m_plein = plein;
        }
        return;
    }
    const QRectF cadre(centre.x() - rayon, centre.y() - rayon, 2 * rayon, 2 * rayon);
    const qreal degres = 180.0 / std::numbers::pi;
    appliqueCrayon(contour);
    QPainter &p = peintre();
    if (fermee) {
        QPainterPath chemin(centre);
        chemin.arcTo(cadre, depart * degres, etendue * degres);
        chemin.closeSubpath();
        p.drawPath(chemin);
    } else {
        p.setBrush(Qt::NoBrush);
        QPainterPath arc;
        arc.arcMoveTo(cadre, depart * degres);
        arc.arcTo(cadre, depart * degres, etendue * degres);
        p.drawPath(arc);
        if (debut < 0)
            p.drawLine(pixel(centre), bout(depart));
        if (fin < 0)
            p.drawLine(pixel(centre), bout(arrivee));
    }
    m_position = centre;
}

void Surface::peint(QPointF coin, const QImage &image)
{
    peintre().drawImage(coin, image);
}

void Surface::peint(QPointF coin, const Image &image)
{
    // A retained image takes the picture's copy made at its own pixel
    // ratio; a printer or a vector file gets the drawing itself.
    if (m_peintreExterne)
        image.dessine(peintre(), QRectF(coin, QSizeF(image.taille())));
    else
        peintre().drawPixmap(coin, image.pixmap(m_ratio));
}

} // namespace ui
