#pragma once

#include <QDialog>
#include <QPoint>

class Session;

namespace ui {
class ActionsImage;
struct ImageAExporter;
class VueRetenue;
} // namespace ui

// The graph of one property against Z, the session's `choixgraphe`,
// drawn once when the window is created. Moving the pointer over the plot
// area joins it to both axes with two guide lines and names, in a tool-tip,
// the nearest element and its value. Ctrl+C or a right-click exports the
// graph as an image.
class Graphe : public QDialog
{
    Q_OBJECT

public:
    // `principale` is the main window, whose place and size the graph
    // takes; from a full-screen main window, the graph fills the screen too.
    Graphe(const Session &session, QWidget *principale);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Draws the session's graph and takes its title.
    void traceChoix();
    // The pointer at (x, y) in the client area.
    void suitPointeur(double x, double y);
    // The graph drawn again at its size, without the guides.
    ui::ImageAExporter image() const;

    const Session &m_session;
    ui::VueRetenue *vue = nullptr;
    // The guides, drawn over the graph and never into it: `guideHorizontal` from the
    // vertical axis to the pointer, `guideVertical` from the pointer to the Z axis.
    QWidget *guideHorizontal;
    QWidget *guideVertical;
    ui::ActionsImage *actionsImage;
    int choixTrace = 0; // the graph drawn
    int yorigine = 0;
    QPoint m_origine; // of the drawing in the window: centred in full screen
};
