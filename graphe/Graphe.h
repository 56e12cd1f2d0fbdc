#pragma once

#include <QDialog>

// The graph of one property against Z, chosen by `Module1::choixgraphe`.
class Graphe : public QDialog
{
    Q_OBJECT

public:
    // `principale` is the main window, whose place and size the graph takes.
    explicit Graphe(QWidget *principale);
};
