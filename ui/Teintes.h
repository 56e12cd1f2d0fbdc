#pragma once

#include <QColor>

// The colours that the element boxes take in the tinted modes; the legend
// and the mode buttons' pictures show the same.
namespace ui::teintes {
inline const QColor metal { 200, 235, 255 };
inline const QColor nonMetal { 255, 150, 100 };
inline const QColor solide { 240, 240, 200 };
inline const QColor gaz { 100, 255, 255 };
inline const QColor liquide { 100, 100, 255 };
// An element whose state at the temperature shown is not known: neutral.
inline const QColor inconnue { 210, 210, 210 };
inline const QColor alcalins { 250, 210, 180 };
inline const QColor alcalinoTerreux { 250, 180, 210 };
inline const QColor halogenes { 100, 250, 180 };
inline const QColor gazNobles { 100, 180, 250 };
} // namespace ui::teintes
