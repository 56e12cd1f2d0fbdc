#pragma once

#include <QDialog>

// Search by name: the sorted list of the element names.
class Rechnom : public QDialog
{
    Q_OBJECT

public:
    // `principale` is the main window, whose top-left corner the window takes.
    explicit Rechnom(QWidget *principale);

Q_SIGNALS:
    // The pupil chose element z: the main window shows it in its key box and
    // opens its card, and returns when the card is closed.
    void elementChoisi(int z);
};
