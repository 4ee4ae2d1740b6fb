#pragma once
// What assistive technology reads of the window: every cell of a grid is a
// child of its grid's accessible interface, named in French after its grid,
// its place on the screen and its colour, and unavailable while closed.

#include <QString>

namespace plivarel {

class VueGrille;

// Registers the factory of the grids' accessible interfaces; safe to call
// more than once.
void installeAccessibilite();

// "Modèle 1", "Réponse 1", "Modèle 2" or "Réponse 2".
QString nomGrille(const VueGrille& vue);

} // namespace plivarel
