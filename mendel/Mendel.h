#pragma once

#include <QDialog>

// A short page on Mendeleev, shown without blocking the main window.
class Mendel : public QDialog
{
    Q_OBJECT

public:
    explicit Mendel(QWidget *parent = nullptr);
};
