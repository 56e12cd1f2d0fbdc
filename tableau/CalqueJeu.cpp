/*
 * Paints the exercise overlay, a widget over the box grid that the pointer passes through, so
 * clicks still reach the boxes beneath it. Each setter stores its set of boxes and schedules a
 * repaint. paintEvent then tints the selection blue and the verdict's right and wrong boxes green
 * and red, and outlines the boxes missed. The layers go in that fixed order, so on a box in two
 * sets the later colour lies on top.
 */
#include "CalqueJeu.h"

#include "Disposition.h"

#include <QPainter>

namespace {

constexpr int opacite = 150; // of the tints, so that the box shows through
constexpr int trait = 3; // the frames, in the full colour whatever the box's own

} // namespace

const QColor CalqueJeu::vert { 0, 170, 0 };
const QColor CalqueJeu::rougeVerdict { 220, 0, 0 };
const QColor CalqueJeu::bleuSelection { 0, 90, 220 };

CalqueJeu::CalqueJeu(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("calqueJeu"));
    // Clicks must fall through to the box widgets underneath, which are the ones that report them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(ui::grille::cadreGrille);
    hide();
}

void CalqueJeu::setSelection(const QSet<int> &selection)
{
    m_selection = selection;
    update();
}

void CalqueJeu::montreVerdict(const exercices::Verdict &verdict)
{
    m_verdict = verdict;
    update();
}

void CalqueJeu::effaceVerdict()
{
    m_verdict = {};
    update();
}

void CalqueJeu::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    // Box rectangles come in client-area coordinates; shifting by the overlay's own position maps
    // them into its local ones.
    peintre.translate(-pos());
    auto encadre = [&](const QSet<int> &cases, const QColor &couleur) {
        QPen stylo(couleur, trait);
        stylo.setJoinStyle(Qt::MiterJoin);
        peintre.setPen(stylo);
        // A pen is centred on its path, so the rectangle is inset by half the 3-pixel width to
        // keep the whole line inside the box.
        const qreal demi = trait / 2.0;
        for (int z : cases)
            peintre.drawRect(QRectF(disposition::cadreCase(z)).adjusted(demi, demi, -demi, -demi));
    };
    auto teinte = [&](const QSet<int> &cases, const QColor &couleur) {
        QColor voile = couleur;
        voile.setAlpha(opacite);
        for (int z : cases)
            peintre.fillRect(disposition::cadreCase(z), voile);
        encadre(cases, couleur);
    };
    teinte(m_selection, bleuSelection);
    teinte(m_verdict.casesJustes, vert);
    teinte(m_verdict.casesFausses, rougeVerdict);
    // Missed boxes are only framed, not tinted, so the box's own picture stays readable.
    encadre(m_verdict.casesManquees, vert);
}
