#include "CaseElement.h"

#include "AccessiblePresse.h"
#include "Couleurs.h"
#include "Disposition.h"
#include "Zoom.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace {

// A box is a button to assistive technologies: its name is its tool-tip and
// pressing it opens the card, as a click does.
QAccessibleInterface *fabriqueAccessible(const QString &classe, QObject *objet)
{
    if (classe != QLatin1StringView("CaseElement") || !objet || !objet->isWidgetType())
        return nullptr;
    auto *boite = static_cast<CaseElement *>(objet);
    return new ui::AccessiblePresse(boite, QAccessible::Button, [boite] { Q_EMIT boite->clic(boite->z()); });
}

} // namespace

const QPixmap &CadreCase::pixmap(qreal facteur, qreal ratio) const
{
    if (!qFuzzyCompare(facteur, m_facteur) || !qFuzzyCompare(ratio, m_pixmap.devicePixelRatio())) {
        // As large as the largest box at this zoom, whose rounding makes
        // some a pixel wider than others: each box shows its own part.
        const QSize taille(qCeil(disposition::tailleCase.width() * facteur) + 1,
            qCeil(disposition::tailleCase.height() * facteur) + 1);
        m_pixmap = QPixmap(taille * ratio);
        m_pixmap.setDevicePixelRatio(ratio);
        m_pixmap.fill(Qt::transparent);
        m_facteur = facteur;
        QPainter peintre(&m_pixmap);
        // The frame is a line of the drawing: as thick as the zoom makes it.
        peintre.scale(facteur, facteur);
        peintre.setPen(ui::noir);
        peintre.drawRect(QRect(QPoint(0, 0), disposition::tailleCase).adjusted(0, 0, -1, -1));
    }
    return m_pixmap;
}

CaseElement::CaseElement(int z, const CadreCase &cadre, QWidget *parent)
    : QWidget(parent)
    , m_z(z)
    , m_cadre(cadre)
{
    setFixedSize(disposition::tailleCase);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The table is one stop of the tab order: only the box that has, or
    // last had, the focus takes it; the main window moves it with the arrows.
    setFocusPolicy(Qt::NoFocus);
    static const bool fabriqueInstallee = (QAccessible::installFactory(fabriqueAccessible), true);
    Q_UNUSED(fabriqueInstallee);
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
    peintre.drawPixmap(0, 0, m_cadre.pixmap(ui::Zoom::facteurDe(this), devicePixelRatioF()));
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

void CaseElement::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Q_EMIT touche(m_z, Qt::Key(event->key()));
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CaseElement::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    Q_EMIT focusChange(m_z, true, event->reason());
}

void CaseElement::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    Q_EMIT focusChange(m_z, false, event->reason());
}
