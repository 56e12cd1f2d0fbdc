#pragma once

#include <QWidget>

namespace ui {
class Image;
}

// A picture on the card that the pupil clicks (the printer and the arrows):
// drawn sharp at the window's pixel ratio, under the pointing hand, and
// reporting where a mouse button is let go.
class ImageCarte : public QWidget
{
    Q_OBJECT

public:
    ImageCarte(const ui::Image &image, const QString &nom, const QRect &place, QWidget *parent);

    // Whether a point relative to the picture lies on it, edges included.
    bool contient(QPointF point) const;

Q_SIGNALS:
    // A button pressed on the picture was let go at `point` (relative to the
    // picture, which may lie outside it).
    void relache(Qt::MouseButton bouton, QPointF point);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const ui::Image &m_image;
};
