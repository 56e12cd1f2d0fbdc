#pragma once

struct Element;

namespace ui {

class Surface;

// The atom of the radius mode on an element's 41 x 49 canvas: six discs in
// proportion to the element's radius, each lighter one smaller and shifted
// up and to the left, outlined in the colour of the boxes' names.
void dessineSphere(Surface &canevas, const Element &e);

} // namespace ui
