#pragma once
// Worksheets to print, without a toolkit: what a worksheet command asks
// for, which models it names, and where everything of a page stands, in
// millimetres from the top-left corner of an A4 sheet in portrait.
// app/qt/fiches_pdf.cpp paints what this lays out, on a PDF file or a
// printer.
//
// The boards on paper keep the window's layout: cell i of each grid stands
// where the twips tables of board/geometrie.h put it, one pitch (360 twips)
// making one square of the sheet. So the answer halves are the mirror
// images and model grid 2 the turned model exactly as on screen, and the
// painting gives cell i of every grid the colour of character i of the model
// string, as the window does; nothing here computes a mirror or a turn.

#include "board/geometrie.h"
#include "board/grille.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plivarel {

// ---- What a worksheet command asks for

inline constexpr int carreauMinMm = 6;
inline constexpr int carreauMaxMm = 12;
inline constexpr int carreauDefautMm = 8;
inline constexpr std::string_view sortieFichesDefaut = "fiches.pdf";
inline constexpr std::string_view sortieCatalogueDefaut = "catalogue.pdf";

struct DemandeFiches {
    bool catalogue = false;           // --catalogue instead of --fiches
    std::optional<std::string> liste; // LISTE as typed; absent when not given
    int hasard = 0;                   // the N of --hasard N, 0 when not given
    std::string sortie;               // -o, else the default of the mode
    int carreauMm = carreauDefautMm;  // --carreau
    bool corrige = true;              // false with --sans-corrige

    // A PDF to write and exit; otherwise the window "Fiches à imprimer".
    bool pdf() const { return catalogue || liste.has_value() || hasard > 0; }
    bool operator==(const DemandeFiches&) const = default;
};

// Whether an argument list is a worksheet command: one of its arguments is
// --fiches, --catalogue, or one of the options that only they take.
bool estCommandeFiches(const std::vector<std::string>& arguments);

// Reads a worksheet command line, its options in any order, into demande.
// Returns the misuse in French, naming what is wrong, or an empty text. The
// list itself is checked against the models later (modelesDemandes), once
// they are loaded.
std::string analyseFiches(const std::vector<std::string>& arguments, DemandeFiches& demande);

// ---- Which models

struct ChoixModeles {
    std::vector<int> indices; // indices into the model list, in print order
    std::string erreur;       // French, empty when the choice is good
};

// A list as the teacher types it: model numbers as the status box shows
// them (from 1), separated by commas, with ranges "7-9", blanks allowed
// around each part; or "tout" for every model. Numbers and ranges print in
// the order given, a repeated number twice. Every number must name one of
// the nbModeles models, and the whole list at most maxFichesListe blocks,
// so that a mistyped list cannot fill a disk.
inline constexpr int maxFichesListe = 10 * 1001;
ChoixModeles analyseListe(std::string_view liste, int nbModeles);

// n different indices among 0 .. nbModeles - 1, all of them when n is at
// least nbModeles, in increasing order; the same graine gives the same draw.
std::vector<int> tireModeles(int n, int nbModeles, std::uint64_t graine);

// The models that a PDF request prints, among the nbModeles loaded from the
// model file: its list, its draw, or every model for the catalogue. No
// model is an error, worded after fichierPresent (no file, or an empty one).
ChoixModeles modelesDemandes(const DemandeFiches& demande, int nbModeles, bool fichierPresent,
                             std::uint64_t graine);

// Why the output file cannot be sortie, or an empty text: a folder,
// anything else that is not a regular file (a FIFO, a device), links
// followed, or the model file of the current directory, which this mode
// never writes. A name that does not exist yet is a new file.
std::string refusSortie(const std::string& sortie);

// ---- The page, in millimetres

struct RectMm {
    double x, y, largeur, hauteur;
    constexpr double droite() const { return x + largeur; }
    constexpr double bas() const { return y + hauteur; }
    constexpr bool contient(const RectMm& r) const
    {
        return r.x >= x && r.y >= y && r.droite() <= droite() && r.bas() <= bas();
    }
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

// The texts of a block. The key's blocks have the title only.
std::string titreFiche(int numero);   // "Modèle n° 12"
std::string titreCorrige(int numero); // "Corrigé – Modèle n° 12"
inline constexpr std::string_view lignePrenom = "Prénom : ..........   Date : ..........";
inline constexpr std::string_view consigneFiche =
    "Colorie les cases de l'autre côté de l'axe pour construire le symétrique de chaque modèle.";

// The pages of a set of worksheets: the exercise pages, then, with the key,
// as many key pages with the same models in the same places.
struct PageFiches {
    bool corrige = false;
    std::vector<int> modeles; // model indices, one per block from the top
    bool operator==(const PageFiches&) const = default;
};
std::vector<PageFiches> pagesFiches(const std::vector<int>& indices, int blocsParPage, bool corrige);

// The catalogue: every model as a small picture of its board 1 (model grid 1
// above its axis) with its number, in rows on each page.
inline constexpr double carreauCatalogueMm = 3.0;
struct PlanVignette {
    RectMm cadre;
    std::array<RectMm, nbCellules> cases; // model grid 1, by index
    RectMm axe;
    RectMm numero; // "Modèle n° 12", under the axis
};
struct PlanCatalogue {
    RectMm titre;
    std::vector<PlanVignette> vignettes; // left to right, then top down
};
PlanCatalogue planCatalogue();
std::string titreCatalogue(int premier, int dernier); // numbers from 1

// Model grid 1 and its axis alone, squares of side carreau in any unit, the
// grid's top-left corner at (0, 0): the pictures of the catalogue and of the
// window "Fiches à imprimer".
struct DessinVignette {
    std::array<RectMm, nbCellules> cases;
    RectMm axe;
};
DessinVignette dessinVignette(double carreau);

// ---- The window "Fiches à imprimer"

// What the window shows and what it would print: the models, each with a
// check box (all unchecked at first), the square side and the key on or
// off. The Qt window only reflects this.
class ChoixFiches {
public:
    ChoixFiches(std::vector<std::string> modeles, int carreauMm, bool corrige);

    int nbModeles() const { return static_cast<int>(modeles_.size()); }
    const std::string& modele(int i) const { return modeles_[static_cast<std::size_t>(i)]; }

    bool estCoche(int i) const { return coches_[static_cast<std::size_t>(i)]; }
    void coche(int i, bool oui) { coches_[static_cast<std::size_t>(i)] = oui; }
    void toutCocher(bool oui);
    std::vector<int> cochees() const; // increasing

    int carreauMm() const { return carreauMm_; }
    void choisitCarreau(int mm); // kept within 6 to 12
    bool corrige() const { return corrige_; }
    void choisitCorrige(bool oui) { corrige_ = oui; }

    // Pages that printing the checked models makes, the key included.
    int nbPages() const;
    // Preview, print and save need at least one checked model.
    bool peutImprimer() const { return !cochees().empty(); }
    // "Aucun modèle coché.", "1 modèle coché : 2 pages.", "3 modèles cochés : 4 pages."
    std::string etat() const;

private:
    std::vector<std::string> modeles_;
    std::vector<bool> coches_;
    int carreauMm_;
    bool corrige_;
};

} // namespace plivarel
