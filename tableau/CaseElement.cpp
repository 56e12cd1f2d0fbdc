#include "CaseElement.h"

#include "Couleurs.h"
#include "Disposition.h"

#include <QMouseEvent>
#include <QPainter>

CaseElement::CaseElement(int z, QWidget *parent)
    : QWidget(parent)
    , m_z(z)
{
    setFixedSize(disposition::tailleCase);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CaseElement::setImage(const QPixmap &image)
{
    m_image = image;
    update();
}

void CaseElement::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.drawPixmap(0, 0, m_image);
    peintre.setPen(ui::noir);
    peintre.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CaseElement::mouseMoveEvent(QMouseEvent *)
{
    Q_EMIT survol(m_z);
}

void CaseElement::mousePressEvent(QMouseEvent *event)
{
    m_enfonce = event->button() == Qt::LeftButton;
    Q_EMIT survol(m_z);
}

void CaseElement::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and a release of the left button on the same box.
    const bool lache = m_enfonce && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_enfonce = false;
    if (lache)
        Q_EMIT clic(m_z);
}
