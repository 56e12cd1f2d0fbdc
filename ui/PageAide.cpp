/*
 * Records a help page name on a widget as a dynamic Qt property.
 */
#include "PageAide.h"

#include <QWidget>

namespace aide {

void rattache(QWidget *widget, const QString &page)
{
    widget->setProperty(proprietePage, page);
}

} // namespace aide
