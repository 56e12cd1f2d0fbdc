#pragma once

#include "Serie.h"

#include <QSet>
#include <QWidget>

// Drawn over the boxes while an exercise runs: the boxes the pupil has
// selected, and the last verdict (right boxes in green, wrong ones in red,
// the right boxes missed outlined). The pointer goes through it to the boxes.
class CalqueJeu : public QWidget
{
public:
    static const QColor vert;
    static const QColor rougeVerdict;
    static const QColor bleuSelection;

    explicit CalqueJeu(QWidget *parent);

    void setSelection(const QSet<int> &selection);
    void montreVerdict(const exercices::Verdict &verdict);
    void effaceVerdict();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSet<int> m_selection;
    exercices::Verdict m_verdict;
};
