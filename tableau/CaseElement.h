#pragma once

#include <QPixmap>
#include <QWidget>

// The frame every box draws around its picture. It is the same lines for
// all 103 boxes at a zoom and pixel ratio: stroked once, then copied, for a
// thick line is slow to stroke.
class CadreCase
{
public:
    const QPixmap &pixmap(qreal facteur, qreal ratio) const;

private:
    mutable QPixmap m_pixmap;
    mutable qreal m_facteur = 0;
};

// An element box P(z): shows the picture that the table drawing gives it,
// inside a flat one-pixel frame, and reports pointer moves and clicks.
class CaseElement : public QWidget
{
    Q_OBJECT

public:
    CaseElement(int z, const CadreCase &cadre, QWidget *parent);

    int z() const { return m_z; }
    const QPixmap &image() const { return m_image; }
    void setImage(const QPixmap &image);

Q_SIGNALS:
    void survol(int z);
    void clic(int z);
    // Keyboard use: an arrow, Enter or Space pressed on the box, and the box
    // taking or losing the focus.
    void touche(int z, Qt::Key touche);
    void focusChange(int z, bool focalise, Qt::FocusReason raison);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_z;
    const CadreCase &m_cadre;
    QPixmap m_image;
    bool m_enfonce = false;
};
