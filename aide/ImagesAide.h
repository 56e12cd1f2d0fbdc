#pragma once

#include "Liens.h"

#include <QImage>

#include <functional>

// The pictures of the pages. The program's renderers draw them; until they
// are plugged in, or when one gives nothing, the page still shows a framed
// caption in their place, never a hole.
namespace aide {

// Draws the picture a page asks for at a pixel ratio; a null image when it cannot.
using FournisseurImage = std::function<QImage(const ImageDemandee &demande, qreal ratio)>;

// A plain frame around a caption that names what will be drawn there.
QImage imageProvisoire(const ImageDemandee &demande, qreal ratio);

// A picture that says, in French, why the real one is missing.
QImage imageMessage(const QString &message, qreal ratio);

} // namespace aide
