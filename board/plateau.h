#pragma once
// The two boards as data: the four grids, the fills of the two answer
// frames and what the last check kept. Every operation here runs the cell
// index from 0 up to 44 and pairs cell i of one grid with cell i of
// another; the layout (geometrie.h) puts them at the mirrored or turned
// places, so nothing here computes a mirror or a turn.
//
// Buttons, texts and the model list are the window's: these operations
// only change the boards, and return what the window needs to choose its
// texts.

#include "board/grille.h"

#include <array>
#include <string>
#include <string_view>

namespace plivarel {

struct Plateau {
    Grille Text1, Text2, Text3, Text4;
    // Fills of the answer frames; the other four shapes never change.
    Couleur Shape4 = Couleur::JauneClair;
    Couleur Shape6 = Couleur::JauneClair;
    // Written by each check: its count of wrong cells on both boards, and
    // the answer grids as they stood before it marked them.
    int erreurs = 0;
    std::array<Couleur, nbCellules> reponse1{};
    std::array<Couleur, nbCellules> reponse2{};

    Grille& grille(NumGrille g);
    const Grille& grille(NumGrille g) const;

    bool operator==(const Plateau&) const = default;
};

// The colour that character i of a model string gives: "0" is bright
// white; any other character, and a missing one, is black.
constexpr Couleur couleurModele(std::string_view s, int i)
{
    return static_cast<std::size_t>(i) < s.size() && s[static_cast<std::size_t>(i)] == '0'
               ? Couleur::BlancBrillant
               : Couleur::Noir;
}

// Toggles cell i of g (0 to 44), whatever its open state.
void bascule(Grille& g, int i);

// A click in model grid 1: toggles cell i, then gives cell i of model grid 2
// its new colour, so that the turned copy grows with the drawing.
void dessineModele(Plateau& p, int i);

// Whitens all four grids, opens model grid 1 and both answer grids and
// closes model grid 2, in one pass over the indices: the board as start-up
// leaves it. The frames are left as they are.
void ouvrePourDessiner(Plateau& p);

// Free mode: ouvrePourDessiner, then both answer frames light yellow.
void modeLibre(Plateau& p);

// Paints model string s onto cell i of both model grids, from character i.
void afficheModele(Plateau& p, std::string_view s);

// Sets both boards up for answering model s: model grids closed and showing
// s (turned on board 2), answer grids open and white, frames light yellow.
void prepareExercice(Plateau& p, std::string_view s);

// The check: keeps both answer grids in reponse1 and reponse2, marks each
// answer cell that differs from the model cell of the same index light red,
// fills each answer frame light red (an error on that board) or light green
// (none), closes all four grids, and returns the total count, also kept in
// erreurs.
int verifie(Plateau& p);

// Back from a check: the answer grids open again with the answers that the
// check kept, marks gone; the model grids stay closed, the frames keep the
// check's colours.
void restaure(Plateau& p);

// The pattern of model grid 1 as a model string: "1" for a cell that is
// exactly black, "0" for any other colour. Model grid 2 is not read.
std::string motifModele1(const Plateau& p);

} // namespace plivarel
