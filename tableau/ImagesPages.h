#pragma once

#include "CaseCle.h"
#include "ImagesAide.h"

#include <functional>

// The pictures of the help and course pages, drawn by the program's own
// renderers at the page's pixel ratio: a box and a legend in a colour mode,
// a card, a graph, and the key box showing what `contenuCle` gives.
aide::FournisseurImage imagesDesPages(std::function<ui::cle::Contenu()> contenuCle);
