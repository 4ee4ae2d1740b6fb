#pragma once
// The real plivarel program on a private X server, seen as a person sees
// it: its window is found on the screen, its client area located from the
// pixels, cells and shapes read at the places of the twips tables, and the
// mouse and keyboard drive it.

#include "app/fenetre/disposition.h"
#include "board/geometrie.h"
#include "tests/e2e/harnais.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plivarel::e2e {

class Plivarel {
public:
    // Starts the program in a fresh working folder holding modeles (the
    // file's bytes, or no file when modeles is null), at the given Qt scale
    // factor, with these command-line arguments. Throws when no window shows
    // up within the deadline. With --tableau the program chooses the factor
    // itself and says it on standard error, where it is read. With dossier, the program works in that folder
    // instead, which it shares with another program and leaves in place.
    // With avantExercice, the program's first window is another one (the
    // start window of --accueil): avantExercice is given it, to choose what
    // opens the drill, and the drill is the window that shows next.
    Plivarel(ServeurX& x, const std::string& executable, const char* modeles, double echelle = 1,
             const std::filesystem::path& dossier = {}, const std::vector<std::string>& arguments = {},
             const std::function<void(Window premiere)>& avantExercice = {});
    ~Plivarel();

    const std::filesystem::path& dossier() const { return dossier_; }
    std::filesystem::path fichierModeles() const { return dossier_ / "modeles.txt"; }
    // What the program printed, for the message of a failing test.
    std::string journal() const;
    Processus& processus() { return *programme_; }
    Window fenetre() const { return fenetre_; }
    Rect cadre() const { return cadre_; }        // the whole X window, menu bar included
    int origineX() const { return origineX_; }   // the client area's top-left corner
    int origineY() const { return origineY_; }
    double echelle() const { return echelle_; }
    // A length in logical pixels, in device pixels, rounded.
    int aLEchelle(int pixels) const;

    // The device pixel at a point of the client area given in twips.
    std::pair<int, int> point(int xTwips, int yTwips) const;
    std::pair<int, int> centre(RectTwips r) const;

    // A screenshot of the window; colours read at the centre of things.
    std::unique_ptr<Capture> capture() const;
    Rgb couleur(const Capture& c, int xTwips, int yTwips) const;
    Rgb couleurCellule(const Capture& c, NumGrille g, int i) const;
    // A grid as the model file writes a pattern: "0" white, "1" black,
    // "R" light red, "?" anything else.
    std::string motif(const Capture& c, NumGrille g) const;
    // The fill of a shape, read where no cell or label covers it.
    Rgb forme(const Capture& c, Forme f) const;
    // The face of a button (a place inside it clear of its caption).
    Rgb face(const Capture& c, Controle b) const;

    // Waits for a grid to show a pattern; false when it never does.
    bool attendsMotif(NumGrille g, const std::string& attendu, Duree delai = 3000ms) const;
    bool attendsForme(Forme f, Rgb attendu, Duree delai = 3000ms) const;

    void clicCellule(NumGrille g, int i);
    void clicControle(Controle c);
    // The keyboard goes to the main window, as after a click on its title.
    void prendFocus();

private:
    ServeurX& x_;
    std::filesystem::path dossier_;
    bool dossierAmoi_ = true;
    std::filesystem::path journal_;
    std::unique_ptr<Processus> programme_;
    Window fenetre_ = 0;
    Rect cadre_{};
    int origineX_ = 0, origineY_ = 0;
    double echelle_;
};

std::string texte(Rgb c); // "(r, g, b)" for messages

} // namespace plivarel::e2e
