#pragma once

#include "Indices.h"

#include <QList>
#include <QWidget>

// The calculator's result line, "M(H₂SO₄) = 98,1 g·mol⁻¹": its subscripts and
// exponents are drawn in the window's own face at a smaller size (the face
// has no subscript characters), and a long formula wraps after a count.
// Drawn here rather than as rich text, whose layout loads a font for every
// subscript again at every keystroke.
class LigneResultat : public QWidget
{
    Q_OBJECT

public:
    explicit LigneResultat(QWidget *parent);

    // The text with Unicode subscripts and superscripts.
    void setTexte(const QString &texte);
    const QString &texte() const { return m_texte; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int largeur) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A run of characters on the line, in subscript or in exponent.
    struct Morceau {
        QString texte;
        indices::Position position;
        qreal largeur;
        bool coupure; // a line may end after it
    };

    void mesure();
    // The index of the run that begins each line, for lines of this width.
    QList<qsizetype> debutsDeLignes(qreal largeur) const;
    qreal hauteurLigne() const;
    qreal decalage(indices::Position position) const;

    QString m_texte;
    QList<Morceau> m_morceaux;
    QFont m_petite;
};
