#pragma once

#include <QWidget>

namespace ui {
class Image;
}

// A picture resource shown at its natural size, sharp at the screen's pixel ratio.
class ImageNette : public QWidget
{
    Q_OBJECT

public:
    ImageNette(const ui::Image &image, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const ui::Image &m_image;
};
