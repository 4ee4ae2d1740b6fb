#pragma once
// A grid is a flat array of 45 cells. Cell i of every grid is paired with
// cell i of every other grid; where cell i stands on the window is the
// business of geometrie.h alone.

#include "board/couleur.h"

#include <array>

namespace plivarel {

inline constexpr int nbCellules = 45;

struct Cellule {
    Couleur couleur = Couleur::BlancBrillant;
    bool ouverte = true; // an open cell takes clicks; a closed one ignores them
    constexpr bool operator==(const Cellule&) const = default;
};

struct Grille {
    std::array<Cellule, nbCellules> cellules{};

    Cellule& operator[](int i) { return cellules[static_cast<std::size_t>(i)]; }
    const Cellule& operator[](int i) const { return cellules[static_cast<std::size_t>(i)]; }
    bool operator==(const Grille&) const = default;
};

// The four grids, named after their controls.
//   Text1  model grid 1, above the horizontal axis (5 rows of 9)
//   Text2  answer grid 1, below it
//   Text3  model grid 2, left of the vertical axis (9 rows of 5)
//   Text4  answer grid 2, right of it
enum class NumGrille { Text1 = 0, Text2 = 1, Text3 = 2, Text4 = 3 };
inline constexpr std::array<NumGrille, 4> toutesLesGrilles{
    NumGrille::Text1, NumGrille::Text2, NumGrille::Text3, NumGrille::Text4};

// Toggling a cell: exactly black becomes bright white, every other colour
// (white, a light-red mark, anything) becomes black.
constexpr Couleur bascule(Couleur c)
{
    return c == Couleur::Noir ? Couleur::BlancBrillant : Couleur::Noir;
}

} // namespace plivarel
