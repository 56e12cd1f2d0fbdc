#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

class QLineEdit;
class QSlider;
class QToolButton;
class Session;

namespace ui {
struct Vue;
}

// A temperature typed by the pupil: "1000", "1 000 °C", "−200"; none when
// the text holds no whole number.
std::optional<int> lisTemperature(const QString &texte);

// The slider of the states at a temperature, under the legend: it shows while
// the session shows the states at a temperature and sets that temperature
// as it moves; its field takes a typed temperature and its reset button brings the
// physical states at room conditions back, exactly as they were.
class ReglageTemperature : public QWidget
{
    Q_OBJECT

public:
    ReglageTemperature(Session &session, QWidget *parent);

    // Into the states at the temperature last chosen (room temperature at
    // first) with the slider under the keyboard; out of them again when
    // they are already shown.
    void bascule();

private:
    void suitVue(const ui::Vue &vue);
    void Curseur_Change(int celsius);
    void Champ_Edite(const QString &texte);
    void Retour_Click();

    Session &m_session;
    QSlider *curseur;
    QLineEdit *champ;
    QToolButton *retour;
    QPointer<QWidget> m_retourClavier; // where the keyboard was before the slider
};
