#include "Lien.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

class LienAccessible : public QAccessibleWidget
{
public:
    explicit LienAccessible(Lien *lien)
        : QAccessibleWidget(lien, QAccessible::Link)
    { }

    QString text(QAccessible::Text quoi) const override
    {
        if (quoi == QAccessible::Name)
            return static_cast<const Lien *>(widget())->text();
        return QAccessibleWidget::text(quoi);
    }
    QStringList actionNames() const override
    {
        return QStringList { pressAction() } + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        // Queued: the assistive tool gets its answer at once, whatever the
        // link opens.
        if (action == pressAction())
            QMetaObject::invokeMethod(static_cast<Lien *>(widget()), &Lien::suivi, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *fabriqueAccessible(const QString &classe, QObject *objet)
{
    if (classe == QLatin1StringView("Lien") && objet && objet->isWidgetType())
        return new LienAccessible(static_cast<Lien *>(objet));
    return nullptr;
}

} // namespace

Lien::Lien(const QString &texte, QWidget *parent)
    : QLabel(texte, parent)
{
    setFocusPolicy(Qt::TabFocus);
    static const bool fabriqueInstallee = (QAccessible::installFactory(fabriqueAccessible), true);
    Q_UNUSED(fabriqueInstallee);
}

void Lien::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter peintre(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    peintre.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void Lien::mousePressEvent(QMouseEvent *event)
{
    m_enfonce = event->button() == Qt::LeftButton;
}

void Lien::mouseReleaseEvent(QMouseEvent *event)
{
    const bool suivre = m_enfonce && event->button() == Qt::LeftButton;
    m_enfonce = false;
    if (suivre)
        Q_EMIT suivi();
}

void Lien::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Q_EMIT suivi();
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}
