#pragma once

#include <QDialog>

namespace ui {
class VueRetenue;
}

// The graph of one property against Z, chosen by `Module1::choixgraphe`,
// drawn once when the window is created. Moving the pointer over the plot
// area joins it to both axes with two guide lines.
class Graphe : public QDialog
{
    Q_OBJECT

public:
    // `principale` is the main window, whose place and size the graph takes.
    explicit Graphe(QWidget *principale);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void Form_Load();
    // The pointer at (x, y) in the client area.
    void Form_MouseMove(double x, double y);

    ui::VueRetenue *vue;
    // The guides, drawn over the graph and never into it: `Line1` from the
    // vertical axis to the pointer, `Line2` from the pointer to the Z axis.
    QWidget *Line1;
    QWidget *Line2;
    int yorigine = 0;
};
