#pragma once

class QPainter;

namespace exercices {

// Draws box z of a blank table where the table puts it, in the main window's
// pixels: its frame and, when asked, its number as the table writes it. The
// one place where the worksheet calls the table's box renderer.
void dessineCaseVierge(QPainter &peintre, int z, bool avecNumero);

} // namespace exercices
