#pragma once

#include "Couleurs.h"
#include "Polices.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QTextLayout>

#include <memory>
#include <optional>

class QPainter;

namespace ui {

class Image;

// An immediate-mode drawing surface with a current text position, as the
// windows' drawing routines expect: write text and end the line, measure,
// box, line, circle, pie sector, paint a picture, clear. Coordinates are
// logical pixels, origin top-left, y downwards.
//
// A surface either owns a retained image (a window's sheet, the table's
// hidden canvas, a test's image), drawn at a pixel ratio, or draws through a
// painter that somebody else holds (a printer, a PDF or SVG file), whose
// transform maps the logical pixels onto the device. The same routine thus
// draws the screen, the page and the exported file.
class Surface
{
public:
    // A transparent ground gives an image with an alpha channel.
    explicit Surface(QSize taille, qreal ratio = 1.0, QColor fond = blanc);
    Surface(QPainter &peintre, QSize taille, QColor fond = blanc);
    ~Surface();
    Surface(const Surface &) = delete;
    Surface &operator=(const Surface &) = delete;

    QSize taille() const { return m_taille; }
    qreal ratio() const { return m_ratio; }
    // Whether the surface keeps its own image (rather than drawing on a
    // printer or into a file).
    bool retenue() const { return !m_peintreExterne; }

    // A new retained image of another size or pixel ratio; the drawing state
    // (font, colours, fill) is kept, the drawing is not.
    void redimensionne(QSize taille, qreal ratio);
    // The retained image (owning surfaces only), tagged with its pixel ratio.
    const QImage &image();
    // A copy of it taken while drawing goes on, cheaper than finishing the drawing.
    QImage copie() const;

    // Takes over another surface's drawing state (font, colours, fill style).
    void reprendEtat(const Surface &autre);

    // Drawing state.
    qreal x() const { return m_position.x(); }
    qreal y() const { return m_position.y(); }
    QPointF position() const { return m_position; }
    void setX(qreal x) { m_position.setX(x); }
    void setY(qreal y) { m_position.setY(y); }
    void setPosition(QPointF position) { m_position = position; }

    const QFont &police() const { return m_police; }
    void setPolice(const QFont &police);
    void setFace(Face face);
    void setTaille(qreal points);
    void setGras(bool gras);
    void setItalique(bool italique);

    QColor couleurTexte() const { return m_couleurTexte; }
    void setCouleurTexte(QColor couleur) { m_couleurTexte = couleur; }
    bool remplissagePlein() const { return m_plein; }
    void setRemplissagePlein(bool plein) { m_plein = plein; }
    void setCouleurRemplissage(QColor couleur) { m_couleurRemplissage = couleur; }

    // Text.
    qreal largeurTexte(const QString &texte) const;
    qreal hauteurTexte(const QString &texte = QStringLiteral("W")) const;
    void ecrit(const QString &texte);
    void finLigne();

    // Shapes. Pixel corners are inclusive; a line also moves the position
    // to its end, as a point does.
    void efface();
    void point(QPointF ou, QColor couleur);
    void ligne(QPointF de, QPointF a, QColor couleur);
    void ligneVers(QPointF a, QColor couleur);
    // Outline of the box in `contour`, filled with the fill colour when the
    // fill style is solid.
    void boite(QPointF coin1, QPointF coin2, QColor contour);
    // Outline and inside in one colour, whatever the fill style.
    void boitePleine(QPointF coin1, QPointF coin2, QColor couleur);
    // A circle filled when the fill style is solid.
    void cercle(QPointF centre, qreal rayon, QColor contour);
    // An arc counterclockwise from `debut` to `fin` (radians from 3 o'clock);
    // a negative angle stands for its absolute value and also draws the
    // radius to that end, and with both radii the sector is closed and filled
    // when the fill style is solid. When the two ends of the arc fall on one
    // pixel the complete circle is drawn, which is how a whole disc is asked
    // for; `finSiConfondus` draws such a sector as the hairline it is
    // instead, for a tiny share of a pie chart.
    void secteur(QPointF centre, qreal rayon, QColor contour, double debut, double fin, bool finSiConfondus = false);
    void peint(QPointF coin, const Image &image);
    // A raster copy made earlier, at its own size (its pixel ratio counted).
    void peint(QPointF coin, const QImage &image);

private:
    QPainter &peintre();
    void termine();
    void appliqueCrayon(QColor contour);
    const QFontMetricsF &mesures() const;
    // A text shaped once in the current font, for its width and its drawing.
    const QTextLayout &texteMesure(const QString &texte) const;

    QSize m_taille;
    qreal m_ratio = 1.0;
    QColor m_fond;
    QImage m_image;
    std::unique_ptr<QPainter> m_peintrePropre;
    QPainter *m_peintreExterne = nullptr;

    QPointF m_position;
    QFont m_police;
    mutable std::optional<QFontMetricsF> m_mesures; // of m_police
    mutable QString m_clePolice; // of m_police, empty until asked
    // Shaping text is most of the cost of a drawing; the same few texts come
    // back at every pass, so their layouts are kept.
    mutable QHash<QString, std::shared_ptr<const QTextLayout>> m_textes;
    QColor m_couleurTexte = noir;
    bool m_plein = false;
    QColor m_couleurRemplissage = noir;
};

} // namespace ui
