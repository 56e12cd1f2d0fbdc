#pragma once

#include "Serie.h"

#include <QDialog>

namespace exercices {

// The summary at the end of a series: the score, then each question with the
// pupil's answer and the right one; "Recommencer" plays again.
class DialogueBilan : public QDialog
{
    Q_OBJECT

public:
    DialogueBilan(const Serie &serie, QWidget *parent);

signals:
    void recommence();
};

} // namespace exercices
