#pragma once
// What each button and menu item of the window runs. One row per button:
// adding a button is adding a row here (and its place in disposition.h).
// The view builds its buttons, their object names, their wiring and the Tab
// order from this table.

#include "app/fenetre/disposition.h"
#include "app/fenetre/form1.h"

#include <array>
#include <cstddef>

namespace plivarel {

struct RangBouton {
    Bouton bouton;
    Controle controle;       // its place and caption in disposition.h
    const char* nom;         // the object name, as the controls are named
    void (Form1::*clic)();   // the handler of its click
    int tabulation;          // its place in the Tab order (see placesTabulation)
};

// In the order of their stacking, lowest first: libre, precedant and
// suivant above modele, corriger above Corrige.
inline constexpr std::array<RangBouton, 8> boutons{{
    {Bouton::sauve, Controle::sauve, "sauve", &Form1::sauve_Click, 11},
    {Bouton::supprime, Controle::supprime, "supprime", &Form1::supprime_Click, 12},
    {Bouton::modele, Controle::modele, "modele", &Form1::modele_Click, 1},
    {Bouton::libre, Controle::libre, "libre", &Form1::libre_Click, 0},
    {Bouton::precedant, Controle::precedant, "precedant", &Form1::precedant_Click, 2},
    {Bouton::suivant, Controle::suivant, "suivant", &Form1::suivant_Click, 3},
    {Bouton::Corrige, Controle::Corrige, "Corrige", &Form1::Corrige_Click, 4},
    {Bouton::corriger, Controle::corriger, "corriger", &Form1::corriger_Click, 5},
}};

static_assert(static_cast<int>(boutons.size()) == nbBoutons);

// The Tab order runs through the panel from its top-left corner, the status
// box, the grids (a closed grid takes no focus), then the teacher's
// buttons. The places of what is not a button:
inline constexpr int tabulationCommente = 6;
inline constexpr int tabulationGrilles = 7; // Text1 to Text4 from here on
inline constexpr int nbPlacesTabulation = nbBoutons + 1 + 4;

constexpr const RangBouton& rangBouton(Bouton b)
{
    for (const RangBouton& r : boutons)
        if (r.bouton == b)
            return r;
    return boutons[0];
}

// Each Bouton has exactly one row, and the Tab places are all different.
constexpr bool tableBoutonsJuste()
{
    for (std::size_t a = 0; a < boutons.size(); ++a)
        for (std::size_t b = a + 1; b < boutons.size(); ++b)
            if (boutons[a].bouton == boutons[b].bouton || boutons[a].tabulation == boutons[b].tabulation)
                return false;
    for (const RangBouton& r : boutons) {
        if (static_cast<int>(r.bouton) >= nbBoutons || r.tabulation < 0 || r.tabulation >= nbPlacesTabulation)
            return false;
        if (r.tabulation == tabulationCommente
            || (r.tabulation >= tabulationGrilles && r.tabulation < tabulationGrilles + 4))
            return false;
    }
    return true;
}
static_assert(tableBoutonsJuste());

// The menus, in the order of the menu bar; each item in its menu's order.
struct ArticleMenu {
    const char* menu;      // the object name of its menu
    const char* libelle;   // with "&" before the access key
    const char* nom;
    void (Form1::*choix)();
};

struct Menu {
    const char* nom;
    const char* libelle;
};

inline constexpr std::array<Menu, 2> menus{{
    {"Menu", "&Menu"},
    {"help", "&?"},
}};

inline constexpr std::array<ArticleMenu, 5> articlesMenu{{
    {"Menu", "&Afficher les boutons pour la gestion des modèles", "afficheBG", &Form1::afficheBG_Click},
    {"Menu", "&Cacher les boutons de gestion", "cacheBG", &Form1::cacheBG_Click},
    {"Menu", "&Quitter", "Quitter", &Form1::Quitter_Click},
    {"help", "A&ide", "aide", &Form1::aide_Click},
    {"help", "A &propos de...", "about", &Form1::about_Click},
}};

} // namespace plivarel
