#pragma once

#include <QPixmap>
#include <QWidget>

// An element box P(z): shows the picture that the table drawing gives it,
// inside a flat one-pixel frame, and reports pointer moves and clicks.
class CaseElement : public QWidget
{
    Q_OBJECT

public:
    CaseElement(int z, QWidget *parent);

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
    QPixmap m_image;
    bool m_enfonce = false;
};
