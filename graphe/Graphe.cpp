#include "Graphe.h"

Graphe::Graphe(QWidget *principale)
    : QDialog(principale)
{
}
