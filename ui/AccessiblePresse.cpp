/*
 * Adds a press action to a widget's accessible interface: actionNames lists it before the
 * inherited actions, and doAction sends that name to the stored callback and any other name to the
 * base class.
 */
#include "AccessiblePresse.h"

#include <QWidget>

namespace ui {

AccessiblePresse::AccessiblePresse(QWidget *widget, QAccessible::Role role, std::function<void()> presse)
    : QAccessibleWidget(widget, role)
    , m_presse(std::move(presse))
{ }

QStringList AccessiblePresse::actionNames() const
{
    return QStringList { pressAction() } + QAccessibleWidget::actionNames();
}

void AccessiblePresse::doAction(const QString &action)
{
    if (action == pressAction())
        QMetaObject::invokeMethod(widget(), m_presse, Qt::QueuedConnection);
    else
        QAccessibleWidget::doAction(action);
}

} // namespace ui
