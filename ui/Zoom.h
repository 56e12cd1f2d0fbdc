#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <array>

class QWidget;

namespace ui {

// How large the program is drawn: the pupil's zoom level (100 % to 300 %),
// whether the main window fills the screen, and the factor that every window
// is drawn at now. The level and the full-screen state are what the pupil
// asks for; the factor is what the main window makes of them on its screen
// (a smaller level when the asked one does not fit, the full-screen scale),
// and the one that the other windows take.
class Zoom : public QObject
{
    Q_OBJECT

public:
    static constexpr std::array<int, 7> niveaux { 100, 125, 150, 175, 200, 250, 300 };
    static constexpr int niveauNormal = 100;

    explicit Zoom(QObject *parent = nullptr);

    int niveau() const { return m_niveau; }
    // Any percentage is taken to the nearest level.
    void setNiveau(int pourcentage);
    // A step up, but never past the ceiling: there it says so instead
    // (plafondAtteint). A step down goes below the level shown, which the
    // ceiling may hold under the one asked.
    void agrandit();
    void reduit();
    void retablit();

    // The largest level the main window's screen takes (niveauQuiTient),
    // which the main window sets; the largest level until then.
    int plafond() const { return m_plafond; }
    void setPlafond(int niveau) { m_plafond = niveau; }

    bool pleinEcran() const { return m_pleinEcran; }
    void setPleinEcran(bool plein);
    void basculePleinEcran() { setPleinEcran(!m_pleinEcran); }

    qreal facteur() const { return m_facteur; }
    void setFacteur(qreal facteur);

    // The factor the window of `widget` is drawn at (1 for a window that no
    // zoom has reached).
    static qreal facteurDe(const QWidget *widget);
    static void marque(QWidget *fenetre, qreal facteur);

Q_SIGNALS:
    void niveauChange(int pourcentage);
    // Ctrl++ at the ceiling: nothing grows.
    void plafondAtteint(int pourcentage);
    void pleinEcranChange(bool plein);
    void facteurChange(qreal facteur);

private:
    int m_niveau = niveauNormal;
    int m_plafond = niveaux.back();
    bool m_pleinEcran = false;
    qreal m_facteur = 1.0;
};

// The largest level, not above `niveau`, at which a window whose frame at
// 100 % is `exterieur` fits on a screen of size `ecran`; 100 % when none does.
int niveauQuiTient(int niveau, QSize exterieur, QSize ecran);

// How a window's content is drawn: scaled by `facteur` from `origine`.
struct Cadrage {
    qreal facteur = 1.0;
    QPoint origine;

    bool operator==(const Cadrage &) const = default;
};

// Full screen: `contenu` (its size at 100 %) scaled uniformly to the largest
// size that fits `fenetre`, whatever the factor, and centred in it.
Cadrage cadrePleinEcran(QSize contenu, QSize fenetre);

} // namespace ui
