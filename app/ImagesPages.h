#pragma once

#include "ImagesAide.h"

class QWidget;

// The pictures of the help and course pages, drawn by the program's own
// renderers at the page's pixel ratio: a box and a legend in a colour mode,
// a card, a graph, and the key box as the main window `tableau` shows it.
aide::FournisseurImage imagesDesPages(QWidget &tableau);
