#include "Rechnom.h"

Rechnom::Rechnom(QWidget *principale)
    : QDialog(principale)
{
}
