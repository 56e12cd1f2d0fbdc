/*
 * Keeps the asked zoom level, its ceiling, the full-screen state and the drawing factor, and emits
 * a signal only when one of these changes. The factor is also stored on each window as a dynamic
 * property, which widgets read back through facteurDe. Free functions pick the largest level a
 * screen holds and the full-screen framing.
 */
#include "Zoom.h"

#include "Echelonne.h"

#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

const char *const proprieteFacteur = "ui.zoom";

} // namespace

Zoom::Zoom(QObject *parent)
    : QObject(parent)
{ }

void Zoom::setNiveau(int pourcentage)
{
    // Ties go to the lower level: 225 is 25 from both 200 and 250 and gives 200.
    const int proche = *std::ranges::min_element(
        niveaux, [pourcentage](int a, int b) { return std::abs(a - pourcentage) < std::abs(b - pourcentage); });
    if (proche == m_niveau)
        return;
    m_niveau = proche;
    Q_EMIT niveauChange(proche);
}

void Zoom::agrandit()
{
    // At 250 with a ceiling of 200, the next level is 300, which is over the ceiling, so
    // plafondAtteint(200) is emitted.
    const auto suivant = std::ranges::upper_bound(niveaux, m_niveau);
    if (suivant == niveaux.end() || *suivant > m_plafond)
        Q_EMIT plafondAtteint(std::min(m_niveau, m_plafond));
    else
        setNiveau(*suivant);
}

void Zoom::reduit()
{
    // From the level shown: a level asked above the ceiling (remembered from
    // a projector) would take steps that change nothing on this screen.
    const int montre = std::min(m_niveau, m_plafond);
    const auto courant = std::ranges::lower_bound(niveaux, montre);
    // A level of 250 with a ceiling of 150 gives 125; at 100 nothing changes.
    setNiveau(courant == niveaux.begin() ? montre : *(courant - 1));
}

void Zoom::retablit()
{
    setNiveau(niveauNormal);
}

void Zoom::setPleinEcran(bool plein)
{
    if (plein == m_pleinEcran)
        return;
    m_pleinEcran = plein;
    Q_EMIT pleinEcranChange(plein);
}

void Zoom::setFacteur(qreal facteur)
{
    if (qFuzzyCompare(facteur, m_facteur))
        return;
    m_facteur = facteur;
    Q_EMIT facteurChange(facteur);
}

qreal Zoom::facteurDe(const QWidget *widget)
{
    const QVariant facteur = widget->window()->property(proprieteFacteur);
    return facteur.isValid() ? facteur.toReal() : 1.0;
}

void Zoom::marque(QWidget *fenetre, qreal facteur)
{
    fenetre->setProperty(proprieteFacteur, facteur);
}

int niveauQuiTient(int niveau, QSize exterieur, QSize ecran)
{
    int trouve = Zoom::niveauNormal;
    for (int n : Zoom::niveaux) {
        const QSize taille = exterieur * (n / 100.0);
        // Levels run upward, so the last fitting one wins: an 800×600 frame on a 1920×1080 screen
        // asked at 200 gives 175.
        if (n <= niveau && taille.width() <= ecran.width() && taille.height() <= ecran.height())
            trouve = n;
    }
    return trouve;
}

Cadrage cadrePleinEcran(QSize contenu, QSize fenetre)
{
    // The smaller ratio keeps the proportions: 800×600 in 1920×1080 takes 1.8 and is centred
    // sideways.
    const qreal facteur
        = std::min(qreal(fenetre.width()) / contenu.width(), qreal(fenetre.height()) / contenu.height());
    const QSize dessin = zoome(QRect(QPoint(), contenu), facteur).size();
    return { facteur, QPoint((fenetre.width() - dessin.width()) / 2, (fenetre.height() - dessin.height()) / 2) };
}

} // namespace ui
