#pragma once

class QWidget;

// For the start-up measure: when the environment sets
// CLASSIFICATION_PREMIERE_IMAGE, the window writes one line on the standard
// output once its first frame is painted and handed to the screen:
// "premiere-image NS CPU", NS being the monotonic clock in nanoseconds, which
// the measuring script compares with the moment it started the process, and
// CPU the processor time the process has used so far, in nanoseconds, which
// the other programs on a busy machine disturb less. When the variable is
// "quitte" the program then ends, so that a profiler sees the start-up
// alone. Otherwise nothing is watched.
void signalePremiereImage(QWidget &fenetre);
