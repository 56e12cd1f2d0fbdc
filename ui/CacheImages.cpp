#include "CacheImages.h"

#include <QPixmapCache>

namespace ui {

namespace {

constexpr int kilooctetsCacheImages = 0; // nothing kept, so no name kept either

} // namespace

void limiteCacheImages()
{
    QPixmapCache::setCacheLimit(kilooctetsCacheImages);
}

} // namespace ui
