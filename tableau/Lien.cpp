#include "Lien.h"

#include "AccessiblePresse.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

QAccessibleInterface *fabriqueAccessible(const QString &classe, QObject *objet)
{
    if (classe != QLatin1StringView("Lien") || !objet || !objet->isWidgetType())
        return nullptr;
    auto *lien = static_cast<Lien *>(objet);
    return new ui::AccessiblePresse(lien, QAccessible::Link, [lien] { Q_EMIT lien->suivi(); });
}

} // namespace

Lien::Lien(const QString &texte, QWidget *parent)
    : QLabel(texte, parent)
{
    // Before anything that tells assistive tools about the link.
    static const bool fabriqueInstallee = (QAccessible::installFactory(fabriqueAccessible), true);
    Q_UNUSED(fabriqueInstallee);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(texte);
}

bool Lien::event(QEvent *event)
{
    if (event->type() != QEvent::Polish)
        return QLabel::event(event);
    // A label that takes the focus shows its text through a text document,
    // laid out first in the desktop's font, which start-up would load for
    // nothing: the document is made when the link first has the focus. The
    // text looks the same either way.
    setFocusPolicy(Qt::NoFocus);
    const bool traite = QLabel::event(event);
    setFocusPolicy(Qt::TabFocus);
    return traite;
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
