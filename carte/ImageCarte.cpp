#include "ImageCarte.h"

#include "Image.h"
#include "Images.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A picture the pupil clicks is a button to assistive technologies, named
// by its accessible name, whose press is a click let go on it.
class ImageCarteAccessible : public QAccessibleWidget
{
public:
    explicit ImageCarteAccessible(ImageCarte *image)
        : QAccessibleWidget(image, QAccessible::Button)
    { }

    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString &action) override
    {
        // Queued: the assistive tool gets its answer at once, even when the
        // press opens a dialog.
        if (action == pressAction()) {
            auto *image = static_cast<ImageCarte *>(widget());
            QMetaObject::invokeMethod(
                image, [image] { Q_EMIT image->relache(Qt::LeftButton, QPointF(0, 0)); }, Qt::QueuedConnection);
        }
    }
};

QAccessibleInterface *fabriqueAccessible(const QString &classe, QObject *objet)
{
    if (classe == QLatin1StringView("ImageCarte") && objet && objet->isWidgetType())
        return new ImageCarteAccessible(static_cast<ImageCarte *>(objet));
    return nullptr;
}

} // namespace

ImageCarte::ImageCarte(const ui::Image &image, const QString &nom, const QRect &place, QWidget *parent)
    : QWidget(parent)
    , m_image(image)
{
    setObjectName(nom);
    setGeometry(place);
    setCursor(ui::images::curseurMain());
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
    Q_EMIT relache(event->button(), event->position());
}
