#pragma once

#include <QString>

namespace ui {
class Surface;
}

// What the graph window keeps of a drawing: its caption and where its Z axis lies.
struct Trace {
    QString titre; // empty for a choice that is not a graph
    int yorigine;
};

// Draws the graph `choixgraphe` (1..4) against Z on a surface: the screen's
// retained image, a test's image or an exported file. Any other choice draws
// the Z axis alone.
Trace tracegraphe(ui::Surface &surface, int choixgraphe);
