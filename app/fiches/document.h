#pragma once
// Worksheets as a document, without a toolkit: the pages, each with its
// blocks, each block with the model string that its grids show, its title
// and its rectangles in millimetres (plan.h). A document is made from a
// list of models to print, wherever they come from (the model file, a
// generator); the Qt side (app/qt/fiches/) only paints it, on a PDF file or
// a printer.

#include "app/fiches/plan.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plivarel {

struct ListeModeles;

// A model to print: its model string and the title of its block.
struct ModeleAImprimer {
    std::string motif;
    std::string titre; // "Modèle n° 12"
    bool operator==(const ModeleAImprimer&) const = default;
};

// The models of these indices into the model list, each titled by its
// number as the status box shows it (from 1).
std::vector<ModeleAImprimer> modelesDuFichier(const ListeModeles& liste, const std::vector<int>& indices);

// New models, which no file numbers, titled as exercises in their order:
// "Exercice 1", "Exercice 2"...
std::vector<ModeleAImprimer> exercices(const std::vector<std::string>& modeles);

// The texts of the sheets.
std::string titreFiche(int numero);    // "Modèle n° 12"
std::string titreExercice(int numero); // "Exercice 3"
std::string texteNiveau(int niveau);   // "Niveau 2", under a model's number in the catalogue
inline constexpr std::string_view lignePrenom = "Prénom : ..........   Date : ..........";
inline constexpr std::string_view consigneFiche =
    "Colorie les cases de l'autre côté de l'axe pour construire le symétrique de chaque modèle.";
std::string titreCatalogue(int premier, int dernier); // numbers from 1

// How a text is set; the painter gives it the sheet's font at that size.
struct StyleTexte {
    enum class Place { gaucheAuMilieu, centreEnHaut };
    double points = 11;
    bool gras = false;
    Place place = Place::gaucheAuMilieu;
    bool operator==(const StyleTexte&) const = default;
};

struct TexteMm {
    RectMm place;
    std::string texte;
    StyleTexte style;
    bool operator==(const TexteMm&) const = default;
};

// A grid on the sheet: its 45 squares by index, black where the block's
// model string is black when montreModele, else all white for the pupil.
struct GrilleMm {
    std::array<RectMm, nbCellules> cases;
    bool montreModele = true;
};

// What a block shows besides its model and title: where its title stands
// and how it is set, its fixed lines (the name line, the instruction), its
// grids and its axis bars. Shared by the blocks at one place of a kind of
// page.
struct DessinBloc {
    RectMm titre;
    StyleTexte styleTitre;
    std::vector<TexteMm> lignes;
    std::vector<GrilleMm> grilles;
    std::vector<RectMm> axes;
};

struct BlocDocument {
    std::string motif;
    std::string titre;
    std::shared_ptr<const DessinBloc> dessin;
};

struct PageDocument {
    std::vector<TexteMm> textes;   // the page's own, as the catalogue's title
    std::vector<double> decoupes;  // heights of the dashed cut lines across the sheet
    std::vector<BlocDocument> blocs;
};

struct DocumentFiches {
    std::string titre; // the file's own title ("Fiches Plivarel")
    std::vector<PageDocument> pages;
};

// The worksheets of these models at this square side: the exercise pages,
// as many blocks a page as planFiches places, then with corrige as many
// key pages, the same models in the same places, titled "Corrigé – ...",
// their answer grids showing the mirror image and no line to fill in. The
// cut lines are drawn on a page of more than one block.
DocumentFiches documentFiches(const std::vector<ModeleAImprimer>& modeles, int carreauMm, bool corrige);

// The catalogue: every model a small picture of its board 1 with its
// title and, under it, its level (niveaux/mesure.h), in rows; each page
// titled with the numbers of its first and last model, counted from 1 in
// the list.
DocumentFiches documentCatalogue(const std::vector<ModeleAImprimer>& modeles);

// How many pages documentFiches makes, without making them.
int nbPagesFiches(int nbModeles, int carreauMm, bool corrige);

} // namespace plivarel
