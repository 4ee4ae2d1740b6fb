#pragma once
// Grids written as strings in the model file's own manner, for the tests of
// the boards and above.

#include "board/grille.h"
#include "tests/support/fichiers.h"

#include <array>
#include <string>

namespace plivarel::test {

static_assert(longueurModele == nbCellules);

// A grid's colours as the model file writes a pattern: "1" for black, "0"
// for white, "R" for light red, anything else '?'.
std::string motif(const Grille& g);

// Colours from a "0"/"1"/"R" string, cell i from character i; a missing
// character is white.
std::array<Couleur, nbCellules> couleurs(const std::string& s);

// Paints grid g from a "0"/"1"/"R" string; open states stay.
void peins(Grille& g, const std::string& s);

} // namespace plivarel::test
