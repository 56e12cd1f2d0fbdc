#pragma once

#include <QColor>
#include <QImage>

// Colours compared without their alpha.
inline QRgb rgb(const QColor &c)
{
    return c.rgb() & 0xffffff;
}

inline QRgb pixel(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xffffff;
}
