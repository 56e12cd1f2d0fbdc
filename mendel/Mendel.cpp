#include "Mendel.h"

#include "Couleurs.h"
#include "Echelonne.h"
#include "ImageNette.h"
#include "Images.h"
#include "Placement.h"
#include "Polices.h"
#include "Zoom.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace {

// Where everything stands, in pixels of the client area.
namespace disposition {
constexpr QSize client { 582, 219 };
constexpr QPoint portrait { 0, 0 };
constexpr QRect page { 208, 8, 361, 169 };
constexpr QRect fermer { 336, 184, 97, 25 };
} // namespace disposition

const QColor jaunePale { 255, 255, 230 };
constexpr qreal pointsBouton = 8; // the button keeps the window's usual face

} // namespace

Mendel::Mendel(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Dmitri Ivanovitch MENDELEÏEV"));
    setFixedSize(disposition::client);
    setFont(ui::police(ui::Face::MSSansSerif, pointsBouton));
    setAutoFillBackground(true);
    ui::colore(this, QPalette::Window, jaunePale);

    auto *portrait = new ImageNette(ui::images::portrait(), this);
    portrait->setObjectName(u"portrait"_s);
    ui::place(portrait, QRect(disposition::portrait, ui::images::portrait().taille()));

    // "fermer" is created first so that it comes first in the tab order.
    auto *boutonFermer = new QPushButton(tr("fermer"), this);
    boutonFermer->setObjectName(u"boutonFermer"_s);
    ui::place(boutonFermer, disposition::fermer);
    connect(boutonFermer, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the page as "fermer" does, wherever the focus is in it.
    auto *echap = new QShortcut(QKeySequence::Cancel, this);
    connect(echap, &QShortcut::activated, this, &QWidget::close);

    page = new QPlainTextEdit(this);
    page->setObjectName(u"page"_s);
    page->setFont(ui::police(ui::Face::MSSansSerif, 10));
    ui::place(page, disposition::page);
    page->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A page to read: the pupil may select and copy it, not alter it.
    page->setReadOnly(true);
    page->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ui::colore(page, QPalette::Base, jaunePale);
    ui::colore(page, QPalette::Text, ui::marine);

    ecritPage();
}

void Mendel::suitZoom(ui::Zoom &zoom)
{
    ui::suitZoom(this, zoom, disposition::client, [this] {
        if (isVisible())
            centre();
    });
}

void Mendel::ecritPage()
{
    const QChar finParagraphe = u'\n';
    QString texte = tr("Chimiste russe (1834 - 1907). En 1869, il publie sa classification périodique des "
                       "éléments chimiques.")
        + finParagraphe;
    texte += tr("Il ordonne les éléments en fonction de leur masse et construit un tableau dont les colonnes "
                "regroupent des éléments possédant des propriétés chimiques voisines, et dont les lignes "
                "rassemblent au contraire des éléments dont les propriétés évoluent fortement.")
        + finParagraphe + finParagraphe;
    texte += tr("Il a également étudié la compression des gaz, l'air raréfié et l'isomorphisme.");
    page->setPlainText(texte);
}

QMargins Mendel::marges() const
{
    const QMargins propres = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (!propres.isNull() || !parentWidget())
        return propres;
    // Until the window manager has framed this window, the main window's
    // frame is the best guess at its size.
    const QWindow *principale = parentWidget()->window()->windowHandle();
    return principale ? principale->frameMargins() : QMargins();
}

void Mendel::centre()
{
    const QScreen *ecran = parentWidget() ? parentWidget()->screen() : screen();
    if (!ecran)
        return;
    m_margesCentrees = marges();
    const QSize client = ui::zoome(QRect(QPoint(), disposition::client), ui::Zoom::facteurDe(this)).size();
    const QRect cadre = ui::cadreCentre(ecran->geometry(), client, m_margesCentrees);
    // Placed by its client area: once the window exists, a move would take
    // the frame that Qt knows of, which may still be none.
    setGeometry(QRect(cadre.topLeft() + QPoint(m_margesCentrees.left(), m_margesCentrees.top()), client));
}

void Mendel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    centre();
}

void Mendel::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Centre again when the window manager's frame turns out to differ
    // from the one allowed for, and only then.
    if (marges() != m_margesCentrees)
        centre();
}
