#pragma once

#include "Surface.h"

#include <QWidget>

namespace ui {

// A widget that shows the retained image of its surface. Exposures repaint
// from the image and never redraw; when the widget comes to a screen of
// another pixel ratio, or its window to another zoom, the image is rebuilt at
// the ratio times the zoom (its logical size unchanged) and `aRedessiner`
// asks the owner to draw it again.
class VueRetenue : public QWidget
{
    Q_OBJECT

public:
    VueRetenue(QSize taille, QWidget *parent = nullptr);

    Surface &surface() { return m_surface; }

Q_SIGNALS:
    void aRedessiner();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Surface m_surface;
};

} // namespace ui
