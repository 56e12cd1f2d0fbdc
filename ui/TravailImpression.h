#pragma once

#include <QString>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// A print job, whole or told as failed: nothing prints half and says nothing.
namespace ui {

// Draws the document on the device; false when the painter could not begin
// or end.
using DessinDocument = std::function<bool(QPagedPaintDevice &)>;

// Prints on the printer that the print dialog set up. A PDF file is made in
// memory, then written beside its place and put there only once complete: a
// full disk leaves the file that was there, never a truncated one. Returns
// why it failed, or nothing once printed.
std::optional<QString> imprime(QPrinter &imprimante, const DessinDocument &dessin);

// The same, a failure told in a message box titled `titre` that names the
// file or the printer and the reason. Returns whether it printed.
bool imprimeOuSignale(QWidget *fenetre, const QString &titre, QPrinter &imprimante, const DessinDocument &dessin);

} // namespace ui
