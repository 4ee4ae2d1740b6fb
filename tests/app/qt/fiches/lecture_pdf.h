#pragma once
// A PDF read back as a reader sees it, with poppler-utils: its pages'
// sizes and texts (pdfinfo, pdftotext), a page or a part of one as pixels
// (pdftoppm), and on those pixels the red axis bars, each board's squares
// read at the places that the drill's own rules give them, and the grid's
// lines or dots measured. Nothing here knows the program's plans: the
// boards are found from their bars alone.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plivarel::test {

struct Sortie {
    int statut = -1;
    std::string texte; // standard output and standard error
};

// Runs a shell command line and collects what it prints.
Sortie execute(const std::string& commande);
// s quoted for the shell.
std::string cite(const std::string& s);

struct Image {
    int largeur = 0, hauteur = 0;
    double pixelsParMm = 0;
    double origineXMm = 0, origineYMm = 0; // where its top-left pixel stands on the page
    std::vector<unsigned char> rgb;

    const unsigned char* px(int x, int y) const;
    double grisPixel(int x, int y) const;
    bool rouge(int x, int y) const;
    // Mean grey of the 5 x 5 patch around a point.
    double gris(double x, double y) const;
    // The darkest grey within r pixels of a point.
    double plusSombre(double x, double y, int r) const;
    // Pixels of a point given in millimetres of the page.
    double xDe(double mm) const { return (mm - origineXMm) * pixelsParMm; }
    double yDe(double mm) const { return (mm - origineYMm) * pixelsParMm; }
};

// Page k (from 1) of a PDF at dpi, whole or the part of it from (x, y) mm,
// largeur x hauteur mm.
Image page(const std::string& pdf, int k, int dpi = 150);
Image partie(const std::string& pdf, int k, int dpi, double x, double y, double largeur, double hauteur);

int nbPages(const std::string& pdf);
// Each page's size in points, as pdfinfo gives it.
std::vector<std::pair<double, double>> taillesDesPages(const std::string& pdf);
std::string texte(const std::string& pdf, int k);

// The words of a page with their boxes in millimetres (pdftotext -bbox):
// the box's height is the size its font was set at.
struct Mot {
    std::string texte;
    double x0, y0, x1, y1;
    double hauteur() const { return y1 - y0; }
};
std::vector<Mot> mots(const std::string& pdf, int k);

// The model numbers of a page's texts ("Modèle n° 12"), in reading order.
std::vector<int> numeros(const std::string& texte);
// The numbers that follow "Exercice " in a page's texts, in reading order.
std::vector<int> exercices(const std::string& texte);

struct Boite {
    int x0, y0, x1, y1; // inclusive
    double largeur() const { return x1 - x0 + 1; }
    double hauteur() const { return y1 - y0 + 1; }
};

// The red patches of an image, each as its bounding box; specks of a few
// pixels are left out.
std::vector<Boite> tachesRouges(const Image& im);

// The two bars of each block of a page, board 1's horizontal one and board
// 2's vertical one, paired as one block holds them (board 1 right of board
// 2, or above it), blocks in reading order; nothing when a bar has no pair.
struct Barres {
    Boite horizontale, verticale;
};
std::optional<std::vector<Barres>> barresDesBlocs(const Image& im);

// What a square shows: white, black, the key's answer (light grey with a
// black dot in its middle), or none of them.
enum class Lu { blanc, noir, solution, flou };
const char* nomLu(Lu l);

// One board as read from the page: the 45 squares of its model grid and of
// its answer grid, by cell index, and the pitch in pixels.
struct Plateau {
    std::vector<Lu> modele, reponse;
    double pas = 0;
};
// Board 1 from its horizontal bar: the pitch is the bar's length over 9;
// model grid 1 row by row from the top-left above the bar, answer grid 1 its
// mirror below.
Plateau lisPlateau1(const Image& im, const Boite& axe);
// Board 2 from its vertical bar: model grid 2 the model turned a quarter
// turn counter-clockwise left of the bar, answer grid 2 its mirror on the
// right.
Plateau lisPlateau2(const Image& im, const Boite& axe);

// The drill's model-string rule: "0" is white; any other character, and a
// missing one, is black.
bool noir(const std::string& modele, int i);

// The centres, in millimetres along the row y (mm) from x0 to x1 (mm), of
// the dark marks that cross it (grid lines or dots), and the widest mark in
// millimetres and the darkest grey among them.
struct Marques {
    std::vector<double> centres;
    double largeurMax = 0, grisMin = 255;
};
Marques marquesSurLaLigne(const Image& im, double yMm, double x0Mm, double x1Mm);

// The bounding box, in millimetres of the page, of everything that is not
// white on it.
struct Etendue {
    double x0, y0, x1, y1;
};
Etendue encre(const Image& im);

} // namespace plivarel::test
