#include "Mendel.h"

Mendel::Mendel(QWidget *parent)
    : QDialog(parent)
{
}
