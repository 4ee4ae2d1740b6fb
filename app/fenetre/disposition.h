#pragma once
// The controls of the main window other than the grids and the shapes:
// places in twips, captions and fonts. The window is laid out once from
// this table and nothing moves afterwards.

#include "board/couleur.h"
#include "board/geometrie.h"

#include <array>
#include <string_view>

namespace plivarel {

// The buttons whose visibility the handlers change; what each runs is the
// table of app/fenetre/commandes.h.
enum class Bouton { libre, modele, precedant, suivant, Corrige, corriger, sauve, supprime };
inline constexpr int nbBoutons = 8; // every Bouton

enum class Controle {
    Label3, sauve, supprime, Label2, libre, modele, precedant, suivant,
    Corrige, corriger, Commente, Label1_0, Label1_1,
};

enum class Genre { Etiquette, Bouton, BoutonGraphique, ZoneTexte };

// A font size of 0 means the default interface font.
struct Police {
    std::string_view famille;
    double points;
};
inline constexpr Police policeDefaut{{}, 0.0};
inline constexpr Police comic78{"Comic Sans MS", 7.8};
inline constexpr Police comic108{"Comic Sans MS", 10.8};
inline constexpr Police comic138{"Comic Sans MS", 13.8};

struct Placement {
    Controle controle;
    Genre genre;
    RectTwips rect;
    std::string_view libelle;
    Police police;
};

// In the order of the window's drawing: labels lowest, then the buttons,
// with libre, precedant and suivant above modele and corriger above Corrige.
inline constexpr std::array<Placement, 13> controles{{
    {Controle::Label1_0, Genre::Etiquette, {4920, 1680, 1332, 372}, "Modèle 1:", comic108},
    {Controle::Label1_1, Genre::Etiquette, {360, 1920, 1332, 252}, "Modèle 2:", comic108},
    {Controle::Label2, Genre::Etiquette, {4560, 120, 3372, 1452}, "", policeDefaut},
    {Controle::Label3, Genre::Etiquette, {120, 120, 3012, 1572},
     " CP        CE Constructions symétriques sur quadrillages", comic138},
    {Controle::sauve, Genre::BoutonGraphique, {3240, 240, 1212, 492}, "Sauver le modèle", policeDefaut},
    {Controle::supprime, Genre::BoutonGraphique, {3240, 840, 1212, 492}, "Supprimer le modèle", policeDefaut},
    {Controle::modele, Genre::Bouton, {4680, 720, 1332, 732}, "Modèle au hasard", comic78},
    {Controle::libre, Genre::Bouton, {4680, 240, 1332, 492}, "Libre", comic78},
    {Controle::precedant, Genre::Bouton, {4680, 1200, 252, 252}, "<", policeDefaut},
    {Controle::suivant, Genre::Bouton, {5760, 1200, 252, 252}, ">", policeDefaut},
    {Controle::Corrige, Genre::Bouton, {6240, 240, 1332, 372}, "Vérifie", policeDefaut},
    {Controle::corriger, Genre::Bouton, {6240, 240, 1332, 372}, "Corriger", comic78},
    {Controle::Commente, Genre::ZoneTexte, {6120, 720, 1692, 732}, "", policeDefaut},
}};

constexpr const Placement& placement(Controle c)
{
    for (const Placement& p : controles)
        if (p.controle == c)
            return p;
    return controles[0];
}

// The window's caption: "Plivarel", 28 blanks, then the credit.
inline constexpr std::string_view blancsTitre = "                            ";

} // namespace plivarel
