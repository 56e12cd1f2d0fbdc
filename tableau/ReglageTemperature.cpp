/*
 * Shows and sets the temperature of the states-at-a-temperature view, and parses what the pupil
 * types. The slider and the field never change each other directly: each writes a view to the
 * session, and the session's vueChange comes back through suitVue, which updates the slider, the
 * field and the accessible name, or hides the whole row when the view has no temperature. bascule
 * enters or leaves that view and remembers where the keyboard was, so that suitVue can give the
 * focus back on the way out.
 */
#include "ReglageTemperature.h"

#include "Formats.h"
#include "Session.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int temperatureAmbiante = 25; // where the slider starts: room conditions
constexpr int pasTouche = 1; // Left/Right: one degree, to reach a melting point exactly
constexpr int pasPage = 100; // Page Up/Page Down

QString enDegres(int celsius)
{
    return ReglageTemperature::tr("%1 °C").arg(ui::nombreGroupe(celsius));
}

} // namespace

// Keeps the digits and one minus sign (ASCII or U+2212), which counts only before any digit;
// spaces, "°" and "C" are skipped, and any other character rejects the text. "1 000 °C" gives
// "1000", and "−200" gives "-200"; "10-" and "--5" are rejected.
std::optional<int> lisTemperature(const QString &texte)
{
    QString chiffres;
    for (const QChar c : texte) {
        if (c.isDigit())
            chiffres += c;
        else if ((c == u'-' || c == u'\u2212') && chiffres.isEmpty())
            chiffres = u"-"_s;
        else if (!c.isSpace() && c != u'°' && c != u'C')
            return std::nullopt;
    }
    bool lu = false;
    // An empty string, a lone "-" or a number too large for an int fails to convert here and gives
    // no value.
    const int celsius = chiffres.toInt(&lu);
    return lu ? std::optional<int>(celsius) : std::nullopt;
}

ReglageTemperature::ReglageTemperature(Session &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , curseur(new QSlider(Qt::Horizontal, this))
    , champ(new QLineEdit(this))
    , retour(new QToolButton(this))
{
    setObjectName(u"reglageTemperature"_s);
    curseur->setObjectName(u"curseurTemperature"_s);
    curseur->setRange(ui::temperatureMinimale, ui::temperatureMaximale);
    curseur->setSingleStep(pasTouche);
    curseur->setPageStep(pasPage);
    curseur->setValue(temperatureAmbiante);
    curseur->setToolTip(tr("Température (°C) : flèches ±1, Page préc./suiv. ±100"));
    champ->setObjectName(u"champTemperature"_s);
    champ->setAccessibleName(tr("Température en degrés Celsius"));
    champ->setAlignment(Qt::AlignRight);
    retour->setObjectName(u"retourTemperature"_s);
    retour->setText(u"×"_s);
    retour->setToolTip(tr("Retour à l'état physique dans les CNTP"));
    retour->setAccessibleName(retour->toolTip());

    auto *rangee = new QHBoxLayout(this);
    rangee->setContentsMargins(0, 0, 0, 0);
    rangee->setSpacing(2);
    rangee->addWidget(curseur, 1);
    rangee->addWidget(champ);
    rangee->addWidget(retour);
    // Sized to the widest text it is given, the maximum temperature, so the field does not change
    // width as the value changes.
    champ->setFixedWidth(fontMetrics().horizontalAdvance(enDegres(ui::temperatureMaximale)) + 8);

    // A value set from suitVue that equals the slider's current value emits nothing, so the round
    // trip slider, session, suitVue ends there.
    connect(curseur, &QSlider::valueChanged, this, &ReglageTemperature::Curseur_Change);
    connect(champ, &QLineEdit::textEdited, this, &ReglageTemperature::Champ_Edite);
    // When editing ends, the field shows the slider's value again: text that never parsed is
    // replaced by the temperature actually in force.
    connect(champ, &QLineEdit::editingFinished, this, [this] { champ->setText(enDegres(curseur->value())); });
    connect(retour, &QToolButton::clicked, this, &ReglageTemperature::Retour_Click);
    connect(&m_session, &Session::vueChange, this, &ReglageTemperature::suitVue);
    // Brings the row in line with the session's view at once, which hides it when the view has no
    // temperature.
    suitVue(m_session.vue());
}

void ReglageTemperature::bascule()
{
    if (m_session.vue().temperature) {
        Retour_Click();
        return;
    }
    // Remembered before the slider takes the focus, so that suitVue can give the focus back when
    // the view leaves the temperature.
    m_retourClavier = QApplication::focusWidget();
    // The slider still holds the last temperature chosen, 25 °C until it is first moved.
    m_session.setVue(ui::Vue::aTemperature(curseur->value()));
    curseur->setFocus(Qt::ShortcutFocusReason);
}

// The session's temperature is what the slider shows: whoever changed it.
void ReglageTemperature::suitVue(const ui::Vue &vue)
{
    const std::optional<int> celsius = vue.temperature;
    if (!celsius) {
        // The keyboard goes back where it was before the slider took it,
        // rather than to whatever follows the slider.
        if (isAncestorOf(QApplication::focusWidget())) {
            // The QPointer is null if that widget was destroyed meanwhile; the parent then takes
            // the keyboard.
            QWidget *retour = m_retourClavier ? m_retourClavier.data() : parentWidget();
            if (retour)
                retour->setFocus(Qt::OtherFocusReason);
        }
        hide();
        return;
    }
    show();
    curseur->setValue(*celsius);
    const QString texte = enDegres(*celsius);
    // A field being typed in is left alone, so the echo of its own edit does not reformat the text
    // under the cursor.
    if (!champ->hasFocus())
        champ->setText(texte);
    // A screen reader hears the temperature as the name changes; the slider
    // itself tells the value's change, not the name's.
    curseur->setAccessibleName(tr("Température : %1").arg(texte));
    QAccessibleEvent nom(curseur, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nom);
}

void ReglageTemperature::Curseur_Change(int celsius)
{
    m_session.setVue(ui::Vue::aTemperature(celsius));
}

void ReglageTemperature::Champ_Edite(const QString &texte)
{
    // Text that does not parse yet, such as "-", leaves the temperature as it is.
    if (const std::optional<int> celsius = lisTemperature(texte))
        m_session.setVue(ui::Vue::aTemperature(*celsius));
}

void ReglageTemperature::Retour_Click()
{
    m_session.setMode(ui::Mode::etatPhysique);
}
