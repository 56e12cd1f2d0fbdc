/*
 * Lets a picture widget be read as static text. setTexte stores the text in a dynamic property
 * and, on its first call, installs an accessibility factory. From then on, the factory gives each
 * widget that carries the property a FicheAccessible, which reads the property back on every
 * query, so a screen reader gets the latest text. Each change is announced through a text-update
 * event that holds both the old and the new text.
 */
#include "FicheLue.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace ficheLue {

namespace {

constexpr char proprieteTexte[] = "texteLu";

// Read-only text: no cursor the pupil moves, no selection.
class FicheAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit FicheAccessible(QWidget *feuille)
        : QAccessibleWidget(feuille, QAccessible::StaticText)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text quoi) const override
    {
        if (quoi == QAccessible::Name || quoi == QAccessible::Value)
            return contenu();
        return QAccessibleWidget::text(quoi);
    }

    // Selection and cursor are fixed at zero and the setters do nothing, so the text can be read
    // but not selected or moved through.
    void selection(int, int *debut, int *fin) const override { *debut = *fin = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    // fin is exclusive: text(2, 5) gives three characters.
    QString text(int debut, int fin) const override { return contenu().mid(debut, fin - debut); }
    int characterCount() const override { return int(contenu().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    // The whole text is one run with no attributes.
    QString attributes(int, int *debut, int *fin) const override
    {
        *debut = 0;
        *fin = characterCount();
        return {};
    }

private:
    QString contenu() const { return widget()->property(proprieteTexte).toString(); }
};

QAccessibleInterface *fabrique(const QString &, QObject *objet)
{
    // A widget gets this interface only once the property has been set on it; other objects fall
    // through to the default interfaces.
    if (objet && objet->isWidgetType() && objet->property(proprieteTexte).isValid())
        return new FicheAccessible(static_cast<QWidget *>(objet));
    return nullptr;
}

} // namespace

void setTexte(QWidget *feuille, const QString &texte)
{
    // The factory is installed once, on the first call, through the initializer of a static local.
    static const bool fabriqueInstallee = (QAccessible::installFactory(fabrique), true);
    Q_UNUSED(fabriqueInstallee);
    const QString ancien = feuille->property(proprieteTexte).toString();
    // When the text is unchanged, neither the property is written nor an event sent.
    if (ancien == texte)
        return;
    feuille->setProperty(proprieteTexte, texte);
    // The update event is built only when an assistive tool is active.
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changement(feuille, 0, ancien, texte);
        QAccessible::updateAccessibility(&changement);
    }
}

} // namespace ficheLue
