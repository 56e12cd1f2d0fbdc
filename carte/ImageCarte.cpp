/*
 * A clickable picture for the card: it paints its ui::Image scaled to its whole rectangle, shows
 * the hand cursor and turns each mouse release into relache, with the button and position.
 * contient lets a receiver check whether the release fell on the picture, edges included. To
 * assistive tools it is a button whose press emits relache with the left button at (0, 0), a point
 * that contient accepts.
 */
#include "ImageCarte.h"

#include "AccessiblePresse.h"
#include "Image.h"
#include "Images.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// A picture the pupil clicks is a button to assistive technologies, named by
// its accessible name, whose press is a click let go on it.
QAccessibleInterface *fabriqueAccessible(const QString &classe, QObject *objet)
{
    // The factory matches by class name, so only ImageCarte widgets get the button interface.
    if (classe != QLatin1StringView("ImageCarte") || !objet || !objet->isWidgetType())
        return nullptr;
    auto *image = static_cast<ImageCarte *>(objet);
    return new ui::AccessiblePresse(
        image, QAccessible::Button, [image] { Q_EMIT image->relache(Qt::LeftButton, QPointF(0, 0)); });
}

} // namespace

ImageCarte::ImageCarte(const ui::Image &image, const QString &nom, const QRect &place, QWidget *parent)
    : QWidget(parent)
    , m_image(image)
{
    setObjectName(nom);
    setGeometry(place);
    setCursor(ui::images::curseurMain());
    // The factory is installed at the first construction only.
    static const bool fabriqueInstallee = (QAccessible::installFactory(fabriqueAccessible), true);
    Q_UNUSED(fabriqueInstallee);
}

bool ImageCarte::contient(QPointF point) const
{
    return point.x() >= 0 && point.x() <= width() && point.y() >= 0 && point.y() <= height();
}

void ImageCarte::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    m_image.dessine(peintre, rect());
}

void ImageCarte::mouseReleaseEvent(QMouseEvent *event)
{
    // Emitted for any button and any release position; receivers use contient to keep only
    // releases on the picture.
    Q_EMIT relache(event->button(), event->position());
}
