#pragma once

#include <QImage>
#include <QRect>

// Whether the zone of an image holds ink: a pixel darker than mid-grey.
inline bool encreDans(const QImage &image, QRect zone)
{
    for (int x = zone.left(); x <= zone.right(); ++x)
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}
