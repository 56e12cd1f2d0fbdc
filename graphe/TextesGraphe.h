#pragma once

#include <QCoreApplication>

// The translation context of the graphs' texts drawn outside the window
// (scales, axes, read-outs): TextesGraphe::tr("…").
class TextesGraphe
{
    Q_DECLARE_TR_FUNCTIONS(TextesGraphe)
};
