#pragma once

#include <QAccessibleWidget>

#include <functional>

namespace ui {

// A widget that assistive technologies press: a button or a link whose
// "press" action runs `presse` from the event loop, once the caller has had
// its answer, so that a screen reader is not held by a dialog the press
// opens. The widget's other actions (taking the focus) stay.
class AccessiblePresse : public QAccessibleWidget
{
public:
    AccessiblePresse(QWidget *widget, QAccessible::Role role, std::function<void()> presse);

    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    std::function<void()> m_presse;
};

} // namespace ui
