#pragma once

#include <QImage>
#include <QRect>

// Whether any pixel of the zone is far from white: something was drawn there.
inline bool encreDans(const QImage &image, QRect zone)
{
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}
