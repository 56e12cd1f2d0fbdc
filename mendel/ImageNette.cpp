#include "ImageNette.h"

#include "Echelonne.h"

#include "Image.h"

#include <QPainter>

ImageNette::ImageNette(const ui::Image &image, QWidget *parent)
    : QWidget(parent)
    , m_image(image)
{
    setFixedSize(image.taille());
}

void ImageNette::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    // The copy at this ratio is made once and kept by the picture.
    peintre.drawPixmap(0, 0, ui::nette(m_image, this));
}
