#pragma once
// Worksheets as documents, without a toolkit: the pages, each with its
// texts and blocks, each block with the model string that its grids show,
// its texts and its rectangles in millimetres (plan.h). A document is made
// from a list of models to print, wherever they come from (the model file, a
// generator); the Qt side (app/qt/fiches/) only paints it, on a PDF file or
// a printer. The sheets and their key are two documents: the sheets are
// copied for every pupil, the key printed once.

#include "app/fiches/plan.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plivarel {

struct ListeModeles;

// A model to print: its model string and the teacher's reference of it,
// printed small beside the exercise's number ("Modèle n° 12"; may be empty
// for a model that is in no file).
struct ModeleAImprimer {
    std::string motif;
    std::string titre;
    bool operator==(const ModeleAImprimer&) const = default;
};

// The models of these indices into the model list, each titled by its
// number as the status box shows it (from 1).
std::vector<ModeleAImprimer> modelesDuFichier(const ListeModeles& liste, const std::vector<int>& indices);

// New models, which no file numbers: no reference, so that the sheets and
// the key show each by its exercise's number alone.
std::vector<ModeleAImprimer> exercices(const std::vector<std::string>& modeles);

// The texts with a number (the fixed ones are in textes.h).
std::string titreFiche(int numero);                                // "Modèle n° 12"
std::string titreCatalogue(int premier, int dernier);              // numbers from 1
std::string titreExerciceCorrige(int exercice, std::string_view titre); // "Exercice 3 — Modèle n° 12"
std::string numeroDePage(int page, int pages);                     // "page 3 / 40"
std::string texteNiveau(int niveau);       // "Niveau 2", under a model's number in the catalogue
std::string titreNouveauModele(int numero); // "Nouveau modèle 3", in the window's list of new models

// How a text is set; the painter gives it the sheet's font at that size,
// made smaller only if it would run past its place.
struct StyleTexte {
    enum class Place { gaucheAuMilieu, gaucheEnBas, centreEnHaut, droiteAuMilieu };
    double points = 11;
    bool gras = false;
    Place place = Place::gaucheAuMilieu;
    bool discret = false; // in grey: for the teacher, not the pupil
    bool operator==(const StyleTexte&) const = default;
};

struct TexteMm {
    RectMm place;
    std::string texte;
    StyleTexte style;
    bool operator==(const TexteMm&) const = default;
};

// What the squares of a grid show: the model, black where the model string
// is black; nothing, for the pupil to colour; or, in the key, the answer,
// where the model string is black, in a shade that a grey photocopy keeps
// apart from both: a light grey with a black dot in its middle.
enum class Contenu { modele, vide, solution };
inline constexpr int grisSolution = 185;           // of 255
inline constexpr double pointSolution = 0.4;       // the dot's diameter, in squares

// The paper: lines around every square, or a dot at every corner of the
// squares (papier pointé), the model's squares filled as on lines.
enum class Papier { quadrillage, pointe };
// Lines that a tired photocopier still prints, thin enough that a coloured
// square stays one even patch; dots that a pencil finds.
inline constexpr double traitGrilleMm = 0.35;
inline constexpr int grisTrait = 90; // of 255, the lines and the teacher's texts
inline constexpr double diametrePointMm = 1.0;
static_assert(diametrePointMm / 2 <= debordGrilleMm && traitGrilleMm / 2 <= debordGrilleMm);

struct PointMm {
    double x, y;
    bool operator==(const PointMm&) const = default;
};

// A grid on the sheet: its squares, what they show, and its paper: the
// lines between its rows and columns and around it, or a dot at every
// corner of its squares.
struct GrilleMm {
    std::array<RectMm, nbCellules> cases; // by index
    Contenu contenu = Contenu::modele;
    std::vector<TraitMm> traits;          // on lines
    std::vector<PointMm> points;          // on dot paper
};
GrilleMm grilleMm(const std::array<RectMm, nbCellules>& cases, Contenu contenu, Papier papier);

// What a block shows besides its model and its texts: where its texts stand
// and how they are set, its grids and its axis bars. Shared by the blocks at
// one place of a kind of page.
struct DessinBloc {
    RectMm numero;
    StyleTexte styleNumero;
    RectMm reference;
    StyleTexte styleReference;
    std::vector<GrilleMm> grilles;
    std::vector<RectMm> axes;
};

struct BlocDocument {
    std::string motif;
    std::string numero;    // the exercise's number, or the key's title of it
    std::string reference; // the model's reference, small; in the catalogue, its level
    std::shared_ptr<const DessinBloc> dessin;
};

// What every page of a kind shows: the head of a sheet, the key's heading.
struct DessinPage {
    std::vector<TexteMm> textes;
    std::vector<TraitMm> traits; // lines to write on
};

struct PageDocument {
    std::shared_ptr<const DessinPage> dessin;
    std::vector<TexteMm> textes; // the page's own: its number, the catalogue's title
    std::vector<BlocDocument> blocs;
};

struct DocumentFiches {
    std::string titre; // the file's own title
    std::vector<PageDocument> pages;
};

struct OptionsFiches {
    int carreauMm = carreauDefautMm;
    Papier papier = Papier::quadrillage;
    bool operator==(const OptionsFiches&) const = default;
};

// The pupils' sheets of these models: as many blocks a page as planFiches
// places, the exercises numbered 1, 2, 3 ... in the order of the list, each
// with the model's reference beside its number; the head of a sheet and
// "page k / n" on every page.
DocumentFiches documentFiches(const std::vector<ModeleAImprimer>& modeles, const OptionsFiches& options);

// Their key: the same models in the same order, as many a page as
// planCorrige places, each titled with the exercise it answers, the answer
// grids showing the squares to colour (Contenu::solution); the heading
// "Corrigé", the legend and "page k / n" on every page. On lines whatever
// the sheets' paper: the key is read, not coloured.
DocumentFiches documentCorrige(const std::vector<ModeleAImprimer>& modeles);

// The catalogue: every model a small picture of its board 1 with its
// title and, under it, its level (niveaux/mesure.h), in rows; each page
// titled with the numbers of its first and last model, counted from 1 in
// the list, and numbered.
DocumentFiches documentCatalogue(const std::vector<ModeleAImprimer>& modeles);

// How many pages documentFiches and documentCorrige make, without making
// them.
int nbPagesFiches(int nbModeles, int carreauMm);
int nbPagesCorrige(int nbModeles);

} // namespace plivarel
