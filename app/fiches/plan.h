#pragma once
// Where everything of a worksheet page stands, in millimetres from the
// top-left corner of an A4 sheet in portrait: the exercise blocks for a
// square side, and the catalogue's small pictures.
//
// The boards on paper keep the window's layout: cell i of each grid stands
// where the twips tables of board/geometrie.h put it, one pitch (360 twips)
// making one square of the sheet. So the answer halves are the mirror
// images and model grid 2 the turned model exactly as on screen, and the
// painting gives cell i of every grid the colour of character i of the model
// string, as the window does; nothing here computes a mirror or a turn.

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

inline constexpr double largeurPageMm = 210.0; // A4 portrait
inline constexpr double hauteurPageMm = 297.0;
inline constexpr double margeMm = 15.0;
inline constexpr RectMm zoneImprimable{margeMm, margeMm, largeurPageMm - 2 * margeMm,
                                       hauteurPageMm - 2 * margeMm};

// One exercise block: its texts, the 45 squares of each grid by grid and
// index, and the two axis bars, each as long as the grid side it runs along
// (9 squares) and filling the gap between the two halves of its board.
struct PlanBloc {
    RectMm cadre;    // everything of the block
    RectMm titre;    // "Modèle n° 12"
    RectMm prenom;   // the line for the pupil's name and the date
    RectMm consigne; // the instruction
    std::array<std::array<RectMm, nbCellules>, 4> cases; // [NumGrille][i]
    RectMm axe1, axe2;
};

// The blocks of one page for a square side. Board 2 stands left of board 1,
// as in the window, when both fit side by side in the printable width (up to
// 8 mm); with larger squares board 1 stands above board 2. The page holds as
// many blocks as fit in equal bands of the sheet, each with the page margins
// inside its band, so that the sheet can be cut between them.
struct PlanFiches {
    int carreauMm = carreauDefautMm;
    bool coteACote = true;
    std::vector<PlanBloc> blocs;   // top down
    std::vector<double> decoupes;  // heights of the cut lines between bands
};
PlanFiches planFiches(int carreauMm);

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
