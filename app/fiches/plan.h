#pragma once
// Where everything of a worksheet page stands, in millimetres from the
// top-left corner of an A4 sheet in portrait: the head of a pupil's sheet,
// the exercise blocks for a square side, the compact key, and the
// catalogue's small pictures.
//
// The boards on paper keep the window's layout: cell i of each grid stands
// where the twips tables of board/geometrie.h put it, one pitch (360 twips)
// making one square of the sheet. So the answer halves are the mirror
// images and model grid 2 the turned model exactly as on screen, and the
// painting gives cell i of every grid the colour of character i of the model
// string, as the window does; nothing here computes a mirror or a turn.
// Only the room between the two boards is the sheet's own.

#include "app/fiches/demande.h"
#include "board/grille.h"

#include <array>
#include <vector>

namespace plivarel {

struct RectMm {
    double x, y, largeur, hauteur;
    constexpr double droite() const { return x + largeur; }
    constexpr double bas() const { return y + hauteur; }
    constexpr bool contient(const RectMm& r) const
    {
        return r.x >= x && r.y >= y && r.droite() <= droite() && r.bas() <= bas();
    }
    bool operator==(const RectMm&) const = default;
};

// A straight line to write on.
struct TraitMm {
    double x1, y1, x2, y2;
    bool operator==(const TraitMm&) const = default;
};

inline constexpr double largeurPageMm = 210.0; // A4 portrait
inline constexpr double hauteurPageMm = 297.0;
inline constexpr double margeMm = 15.0;
inline constexpr RectMm zoneImprimable{margeMm, margeMm, largeurPageMm - 2 * margeMm,
                                       hauteurPageMm - 2 * margeMm};

// How far the painting of a grid reaches past its squares: half a dot of
// the dot paper, more than half a grid line.
inline constexpr double debordGrilleMm = 0.5;

// The head of a pupil's sheet, the same on every exercise page: the
// subject and the skill on the left, the name on the right on a line long
// and high enough for a child's letters, the instruction and, apart, the
// date below them.
struct PlanEntete {
    RectMm titre, competence;
    RectMm prenom;      // "Prénom :", its foot on the line's left end
    TraitMm lignePrenom; // at least 60 mm, nothing in the 10 mm above it
    RectMm consigne;
    RectMm date;
    TraitMm ligneDate;
};

// One exercise block: its number, large, and the model's reference, small;
// the 45 squares of each grid by grid and index, and the two axis bars, each
// as long as the grid side it runs along (9 squares) and filling the gap
// between the two halves of its board.
struct PlanBloc {
    RectMm cadre;     // everything of the block, what the grids' painting reaches included
    RectMm numero;    // "3"; in the key, the whole title "Exercice 3 — Modèle n° 12"
    RectMm reference; // "Modèle n° 12", for the teacher; empty in the key
    std::array<std::array<RectMm, nbCellules>, 4> cases; // [NumGrille][i]
    RectMm axe1, axe2;
};

// How the two boards of a block stand: side by side, board 2 left of
// board 1 as in the window, or board 1 above board 2; and the block's
// number in a column on the left or in a row above the boards.
enum class Disposition { coteACote, superposes };
enum class PlaceNumero { colonne, ligne };

// An exercise page for a square side: the head, the blocks top down and the
// page number. Of the ways the boards and the number can stand, the one
// that puts the most blocks on the page wins (side by side first, the
// number in a column first): 3 blocks with 6 and 7 mm squares, 2 with 8
// and 9 mm, 1 from 10 mm. The blocks share the height left below the head
// evenly.
struct PlanFiches {
    int carreauMm = carreauDefautMm;
    Disposition disposition = Disposition::coteACote;
    PlaceNumero placeNumero = PlaceNumero::colonne;
    PlanEntete entete;
    RectMm zoneBlocs;   // where the blocks stand
    RectMm numeroPage;  // "page 3 / 40", at the foot
    std::vector<PlanBloc> blocs;
};
PlanFiches planFiches(int carreauMm);

// The blocks that a page holds with each way of standing, 0 when the
// boards do not fit the width: what planFiches chooses from.
int blocsParPage(int carreauMm, Disposition disposition, PlaceNumero placeNumero);

// The key: many small blocks a page, two columns read row by row, each
// titled with the exercise it answers, under the page's heading "Corrigé"
// and a line saying how the answers are shown.
inline constexpr double carreauCorrigeMm = 4.0;
struct PlanCorrige {
    RectMm titre;
    RectMm legende;
    RectMm numeroPage;
    std::vector<PlanBloc> blocs;
};
PlanCorrige planCorrige();

// The catalogue: every model as a small picture of its board 1 (model grid 1
// above its axis) with its number and its level, in rows on each page.
inline constexpr double carreauCatalogueMm = 3.0;
struct PlanVignette {
    RectMm cadre;
    std::array<RectMm, nbCellules> cases; // model grid 1, by index
    RectMm axe;
    RectMm numero; // "Modèle n° 12", under the axis
    RectMm niveau; // "Niveau 3", under the number
};
struct PlanCatalogue {
    RectMm titre;
    RectMm numeroPage;
    std::vector<PlanVignette> vignettes; // left to right, then top down
};
PlanCatalogue planCatalogue();

// Model grid 1 and its axis alone, squares of side carreau in any unit, the
// grid's top-left corner at (0, 0): the pictures of the catalogue and of the
// window "Fiches à imprimer".
struct DessinVignette {
    std::array<RectMm, nbCellules> cases;
    RectMm axe;
};
DessinVignette dessinVignette(double carreau);

} // namespace plivarel
