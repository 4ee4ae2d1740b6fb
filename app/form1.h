#pragma once
// The main window as data: every colour, open state, visibility and text
// that the window shows, the board state, and every handler. The Qt view
// draws this state and forwards clicks; tests drive it with no display.

#include "app/bureau.h"
#include "app/disposition.h"
#include "board/grille.h"
#include "board/hasard.h"
#include "models/liste.h"
#include "models/motdepasse.h"

#include <array>
#include <string>

namespace plivarel {

// Everything the window holds, in one copyable value, so that a test can
// take a snapshot and compare.
struct EtatForm1 : ListeModeles {
    Grille Text1, Text2, Text3, Text4;
    // Fills of the answer frames; the other four shapes never change.
    Couleur Shape4 = Couleur::JauneClair;
    Couleur Shape6 = Couleur::JauneClair;
    // Indexed by Bouton. Every button exists visible until Form_Load runs.
    std::array<bool, nbBoutons> visibles{true, true, true, true, true, true, true, true};
    // The status box. The user may type into it; each report replaces the
    // whole text, so the view rewrites the box whenever the count moves,
    // even when the new text is the same.
    std::string Commente;
    unsigned ecrituresCommente = 0;

    int numModele = 0;  // index of the current model in modeles
    int erreurs = 0;    // wrong cells found by the last check
    std::array<Couleur, nbCellules> reponse1{}; // answers saved by the last check
    std::array<Couleur, nbCellules> reponse2{};

    Grille& grille(NumGrille g);
    const Grille& grille(NumGrille g) const;
    bool visible(Bouton b) const { return visibles[static_cast<std::size_t>(b)]; }

    bool operator==(const EtatForm1&) const = default;
};

class Form1 : public EtatForm1 {
public:
    // motDePasse: the setting that holds the hash of the management password.
    Form1(Bureau& bureau, MotDePasse motDePasse);

    // Start-up, run once before the window is first shown.
    void Form_Load();
    void Quitter_Click();

    // Help menu.
    void aide_Click();
    void about_Click();

    // Cell clicks; called only for an open cell, with its index 0 to 44.
    void Text1_Click(int i);
    void Text2_Click(int i);
    void Text3_Click(int i);
    void Text4_Click(int i);
    // Forwards a click on cell i of grid g to that grid's handler, and does
    // nothing when the cell is closed or i is not a cell.
    void clicCellule(NumGrille g, int i);

    // Exercise modes.
    void libre_Click();
    void modele_Click();
    void precedant_Click();
    void suivant_Click();
    // Paints model string s onto cell i of both model grids from its
    // character i: "0" white, anything else or nothing black.
    void afficheModele(const std::string& s);
    // Sets both boards up for answering model numModele.
    void prepareExercice();

    // Check and correction.
    void Corrige_Click();
    void corriger_Click();

    // Model management.
    void afficheBG_Click();
    void cacheBG_Click();
    void sauve_Click();
    void supprime_Click();

    // The model file (see models/liste.h).
    void chargeModeles();
    bool ecritModeles(int dernier);

    // The texts of the two boxes of the help menu, lines separated by CR.
    static std::string corpsAide();
    static std::string corpsAPropos();

private:
    void montre(Bouton b, bool visible);
    void ecritCommente(std::string texte);
    static void bascule(Grille& g, int i);
    // Whitens all four grids, opens model grid 1 and both answer grids and
    // closes model grid 2: the board as start-up and free mode leave it.
    void ouvrePourDessiner();

    Bureau& bureau_;
    MotDePasse motDePasse_;
    Hasard hasard_;
};

// A number as the status texts write it: a blank in place of the sign of a
// number that is not negative, then the decimal digits.
std::string nombre(int n);

// Texts of the window and its boxes.
namespace textes {
inline constexpr const char* titreAide = "Aide:";
inline constexpr const char* titreAPropos = "A propos de ce logiciel:      Freeware";
inline constexpr const char* messageMotDePasse =
    "Tapez le mot de passe pour accéder à la gestion des modèles.";
inline constexpr const char* titreMotDePasse = "Saisie du mot de passe";
inline constexpr const char* modeLibre = "Modèle libre à construire ici:                     V";
inline constexpr const char* ecritureImpossible =
    "Le fichier modeles.txt n'a pas pu être écrit : rien n'a été changé.";
inline constexpr const char* listePleine =
    "La liste est pleine (1001 modèles) : le modèle n'a pas été ajouté.";
inline constexpr const char* fichierTropLong =
    "Le fichier modeles.txt a plus de 1001 modèles : rien n'a été changé.";
} // namespace textes

// The window's caption: "Plivarel", 28 blanks, the credit.
std::string titreFenetre();

} // namespace plivarel
