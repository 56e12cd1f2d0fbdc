#pragma once

#include "Element.h"

#include <optional>

// The state of element e at a temperature in degrees Celsius, under normal
// pressure, read from its melting and boiling points: solid below the melting
// point, gas from the boiling point up, liquid between; an element that
// sublimes passes from solid to gas at its one point. None when the point
// that decides is missing (unknown in the element file).
std::optional<Etat> etatA(const Element &e, double celsius);
