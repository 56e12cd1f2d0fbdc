#pragma once

#include <QTableWidget>

class Elements;
struct Formule;

// The calculator's table: one row per element of the formula. A row is
// chosen by a click or by Enter, and says which element it is.
class TableConstituants : public QTableWidget
{
    Q_OBJECT

public:
    explicit TableConstituants(QWidget *parent);

    // Rewrites the rows in place, so that a keystroke costs the cells that change.
    void remplit(const Formule &formule, const Elements &elements);

Q_SIGNALS:
    void elementChoisi(int z);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void choisit(int ligne);
};
