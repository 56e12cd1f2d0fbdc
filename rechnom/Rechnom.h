#pragma once

#include <QDialog>

class ListeNoms;

// Search by name: the sorted list of the element names. Choosing a name
// opens that element's card as a click on its box does, and closes the window;
// Escape closes it as "Annuler" does.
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

private:
    void Form_Load(QWidget *principale);
    void Command1_Click();
    void Command2_Click();

    ListeNoms *Liste = nullptr;
};
