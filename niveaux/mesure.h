#pragma once
// How hard a model is to mirror, for a pupil of CP or CE1: what a model asks
// of a pupil, measured on both boards, and one level from 1 to 5.
//
// What makes a symmetry on a grid hard, for these pupils: how far the cells
// lie from the axis, whether the figure touches the axis, how many cells and
// how many separate pieces there are, and cells joined only by a corner. The
// direction of the axis matters too (a vertical axis is easier than a
// horizontal one), but every model is drilled on both boards at once, so one
// level covers both: the table below was set for the horizontal axis of
// board 1, the harder of the two.
//
// Standard library and board/ only.

#include <array>
#include <string>
#include <string_view>

namespace plivarel {

inline constexpr int niveauMin = 1;
inline constexpr int niveauMax = 5;

// "Niveau 3": the name of the folder in which a pupil practises one level,
// which the class's record also writes on every line as the level.
inline std::string nomDossierNiveau(int niveau) { return "Niveau " + std::to_string(niveau); }

// What a model shows on one board.
struct Caracteristiques {
    int noires = 0;      // black cells
    int eloignement = 0; // line of the farthest black cell from the axis: 1 for
                         // the line against it, 5 for the far edge; 0 when none
    int contreAxe = 0;   // black cells on the line against the axis
    int morceaux = 0;    // pieces of black cells joined by their sides
    int coins = 0;       // pairs of black cells that touch by a corner only:
                         // both cells that they share a side with are white
    bool operator==(const Caracteristiques&) const = default;
};

// The level of a model and its features on both boards. Each board is
// measured on its own layout (the places of its cells and of its axis bar);
// the quarter turn from board 1 to board 2 keeps every line and every
// neighbour, so the two are always equal.
struct Mesure {
    Caracteristiques plateau1; // model grid 1, horizontal axis
    Caracteristiques plateau2; // model grid 2, vertical axis
    int niveau = niveauMin;    // 1 to 5
    bool operator==(const Mesure&) const = default;
};

// The limits of one level: a model is of level L when its features stay
// within row L and not within row L - 1. Level 5 is every model beyond row 4.
struct LimitesNiveau {
    int noires;      // at most so many black cells
    int eloignement; // no black cell beyond this line from the axis
    bool toucheAxe;  // at least one black cell against the axis
    int morceaux;    // at most so many pieces
    int coins;       // at most so many corner-only contacts
};

// The levels and what each asks of a pupil.
//
// 1. A few cells against the axis (1 to 3, one piece, none beyond line 2,
//    touching the axis). The image continues the model across the red bar:
//    each cell's image lies right beside it or one cell beyond, so the pupil
//    copies across without counting lines.
// 2. A small figure near the axis (up to 6 cells, one piece, none beyond
//    line 3). The pupil counts up to three lines out from the axis and, when
//    the figure does not touch it, leaves the same gap on the other side.
// 3. One figure anywhere on the grid (up to 12 cells, one piece, no corner
//    contact). The pupil counts up to five lines and carries a larger shape
//    across, but still follows one outline joined by its sides.
// 4. Up to 20 cells, in up to 3 pieces, with up to 2 corner contacts. Each
//    piece has its own distance from the axis to keep, and the gaps between
//    pieces must come out the same; a corner contact cannot be followed along
//    a side and must be placed exactly.
// 5. Everything else: many cells, many pieces, many corner contacts. The
//    pupil can no longer lean on the outline of a figure and must place every
//    cell by its own line and place along the axis.
//
// The rows are nested (each holds the one before), so having more of any
// feature, or losing the contact with the axis, never lowers a level: the
// same figure moved one line farther from the axis is never easier.
inline constexpr std::array<LimitesNiveau, 4> tableNiveaux{{
    {3, 2, true, 1, 0},
    {6, 3, false, 1, 0},
    {12, 5, false, 1, 0},
    {20, 5, false, 3, 2},
}};

constexpr bool tableEmboitee()
{
    for (std::size_t k = 1; k < tableNiveaux.size(); ++k) {
        const LimitesNiveau& a = tableNiveaux[k - 1];
        const LimitesNiveau& b = tableNiveaux[k];
        if (b.noires < a.noires || b.eloignement < a.eloignement || (b.toucheAxe && !a.toucheAxe)
            || b.morceaux < a.morceaux || b.coins < a.coins)
            return false;
    }
    return true;
}
static_assert(tableEmboitee(), "each level must hold the one below it");

// The level of a board's features by the table. A model with no black cell
// asks nothing and is level 1.
constexpr int niveauDe(const Caracteristiques& c)
{
    if (c.noires == 0)
        return niveauMin;
    for (std::size_t k = 0; k < tableNiveaux.size(); ++k) {
        const LimitesNiveau& l = tableNiveaux[k];
        if (c.noires <= l.noires && c.eloignement <= l.eloignement && (!l.toucheAxe || c.contreAxe > 0)
            && c.morceaux <= l.morceaux && c.coins <= l.coins)
            return static_cast<int>(k) + niveauMin;
    }
    return niveauMax;
}

// Measures a model string as the window shows it: character k is cell k of
// model grid 1; "0" is white, any other character and a missing one black.
// Characters after the 45th are ignored.
Mesure mesure(std::string_view modele);

// The measure as columns of a table (one model a line, tab-separated), with
// names for a header line: the level first, then the features. The features
// are given once, since both boards have the same.
inline constexpr std::array<std::string_view, 6> colonnesMesure{
    "niveau", "noires", "eloignement", "contre_axe", "morceaux", "coins"};
std::array<int, colonnesMesure.size()> valeursMesure(const Mesure& m);

} // namespace plivarel
