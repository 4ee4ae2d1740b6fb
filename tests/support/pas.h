#pragma once
// The pupil's and the teacher's steps written as a short text, so that a
// test reads as what they do. The core bench (banc.h) plays them on Form1,
// the window bench (banc_qt.h) on the real widgets.
//
// Words are separated by blanks:
//   Libre  Hasard  <  >  Vérifie  Corriger   the exercise buttons ("Hasard"
//                                            is "Modèle au hasard")
//   Sauve  Supprime                          the management buttons
//   Gestion  Cache  Aide  APropos  Quitter   the menu items ("Gestion" asks
//                                            for the password)
//   g:i  g:i,j,k                             clicks on cells i, j, k of grid
//                                            g, 1 to 4 for Text1 to Text4
// A word of several "<" and ">" is that many steps: "<<>" is three.

#include "app/fenetre/disposition.h"
#include "board/grille.h"

#include <string>
#include <string_view>
#include <vector>

namespace plivarel::test {

struct Pas {
    enum class Genre { bouton, menu, cellule };
    Genre genre;
    Bouton bouton = Bouton::libre; // bouton
    const char* article = "";      // menu: the item's object name in articlesMenu
    NumGrille grille = NumGrille::Text1; // cellule
    int indice = 0;                // cellule
    std::string mot;               // as written, for messages
};

// Throws std::invalid_argument on a word that is none of the above, or a
// cell index outside 0 to 44.
std::vector<Pas> lisPas(std::string_view texte);

} // namespace plivarel::test
