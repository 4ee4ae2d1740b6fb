// Worksheets without a toolkit: the lists of model numbers, the draw at
// random, the page plans in millimetres and the document that the PDF and
// the printer are painted from, and the state of the worksheet window.

#include "app/fiches/choix.h"
#include "app/fiches/demande.h"
#include "app/fiches/document.h"
#include "board/geometrie.h"
#include "models/liste.h"
#include "niveaux/mesure.h"
#include "tests/support/fichiers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace plivarel;
using namespace plivarel::test;

namespace {

// ---- Lists of model numbers

struct CasListe {
    std::string liste;
    int nbModeles;
    std::vector<int> indices; // expected when erreur is empty
    std::string erreur;       // a part of the expected message
};

void PrintTo(const CasListe& c, std::ostream* os) { *os << "\"" << c.liste << "\" of " << c.nbModeles; }

class Liste : public ::testing::TestWithParam<CasListe> {};

TEST_P(Liste, NumbersFromOneRangesAndToutGiveIndicesOrAPreciseError)
{
    const CasListe& cas = GetParam();
    const ChoixModeles c = analyseListe(cas.liste, cas.nbModeles);
    if (cas.erreur.empty()) {
        EXPECT_EQ(c.erreur, "");
        EXPECT_EQ(c.indices, cas.indices);
    } else {
        EXPECT_NE(c.erreur.find(cas.erreur), std::string::npos) << c.erreur;
        EXPECT_TRUE(c.indices.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fiches, Liste,
    ::testing::Values(
        CasListe{"1,4,7-9", 39, {0, 3, 6, 7, 8}, ""},
        CasListe{" 9 , 2 - 3 ", 39, {8, 1, 2}, ""},
        CasListe{"3,3", 5, {2, 2}, ""},
        CasListe{"5-5", 5, {4}, ""},
        CasListe{"tout", 3, {0, 1, 2}, ""},
        CasListe{"Tout", 2, {0, 1}, ""},
        CasListe{"1001", 1001, {1000}, ""},
        CasListe{"", 39, {}, "la liste des modèles est vide"},
        CasListe{"  ", 39, {}, "la liste des modèles est vide"},
        CasListe{"0", 39, {}, "il n'y a pas de modèle n° 0 : les modèles vont de 1 à 39"},
        CasListe{"2,40", 39, {}, "il n'y a pas de modèle n° 40 : les modèles vont de 1 à 39"},
        CasListe{"38-40", 39, {}, "n° 40"},
        CasListe{"99999999999", 39, {}, "n° 99999999999"},
        CasListe{"a", 39, {}, "« a » n'est pas un numéro de modèle"},
        CasListe{"1.5", 39, {}, "« 1.5 » n'est pas un numéro de modèle"},
        CasListe{"+1", 39, {}, "« +1 » n'est pas un numéro de modèle"},
        CasListe{"9-7", 39, {}, "l'intervalle « 9-7 » finit avant de commencer : écrivez 7-9"},
        CasListe{"1,,4", 39, {}, "place vide"},
        CasListe{"1,", 39, {}, "place vide"},
        CasListe{"-3", 39, {}, "« -3 » n'est pas un intervalle"},
        CasListe{"1-2-3", 39, {}, "n'est pas un intervalle"},
        CasListe{"1-1001,1-1001,1-1001,1-1001,1-1001,1-1001,1-1001,1-1001,1-1001,1-1001,1", 1001, {},
                 "la liste demande plus de 10010 fiches"}));

TEST(TirageFiches, NDifferentModelsInOrderOrAllOfThemWhenFewer)
{
    std::set<std::vector<int>> tirages;
    for (std::uint64_t graine = 1; graine <= 20; ++graine) {
        const std::vector<int> t = tireModeles(5, 39, graine);
        ASSERT_EQ(t.size(), 5u);
        EXPECT_TRUE(std::is_sorted(t.begin(), t.end()));
        EXPECT_EQ(std::set<int>(t.begin(), t.end()).size(), 5u) << "no model twice";
        EXPECT_GE(t.front(), 0);
        EXPECT_LT(t.back(), 39);
        EXPECT_EQ(tireModeles(5, 39, graine), t) << "a seed gives its draw again";
        tirages.insert(t);
    }
    EXPECT_GT(tirages.size(), 15u) << "different seeds, different draws";
    EXPECT_EQ(tireModeles(10, 3, 7), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(tireModeles(3, 3, 7), (std::vector<int>{0, 1, 2}));
}

TEST(ModelesDemandes, NoModelIsAnErrorThatTellsAMissingFileFromAnEmptyOne)
{
    DemandeFiches tout, catalogue, hasard, quatre;
    tout.liste = "tout";
    catalogue.catalogue = true;
    hasard.hasard = 2;
    quatre.liste = "4";
    const std::vector<std::string> aucun, trois(3, "1"), neuf(9, "0");
    EXPECT_EQ(modelesDemandes(tout, aucun, false, 1).erreur,
              "il n'y a pas de fichier modeles.txt dans le dossier courant");
    EXPECT_EQ(modelesDemandes(tout, aucun, true, 1).erreur,
              "le fichier modeles.txt du dossier courant ne contient aucun modèle");
    EXPECT_EQ(modelesDemandes(catalogue, trois, true, 1).indices, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(modelesDemandes(hasard, neuf, true, 4).indices.size(), 2u);
    EXPECT_EQ(modelesDemandes(quatre, trois, true, 1).erreur, "il n'y a pas de modèle n° 4 : les modèles vont de 1 à 3");
}

// --niveau K prints the models of level K in the file's order, and with
// --hasard draws among them only; a level that none has is an error.
TEST(ModelesDemandes, ALevelTakesItsOwnModelsInTheFilesOrder)
{
    // One cell against the axis is level 1; the same cell on the far line
    // (line 5) level 3.
    const std::vector<std::string> modeles{modeleAvec({40}), modeleAvec({4}), modeleAvec({39}),
                                           modeleAvec({0}), modeleAvec({44})};
    DemandeFiches un, trois, cinq, deuxDuNiveau1;
    un.niveau = 1;
    trois.niveau = 3;
    cinq.niveau = 5;
    deuxDuNiveau1.niveau = 1;
    deuxDuNiveau1.hasard = 2;
    EXPECT_EQ(indicesDuNiveau(modeles, 1), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(modelesDemandes(un, modeles, true, 1).indices, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(modelesDemandes(trois, modeles, true, 1).indices, (std::vector<int>{1, 3}));
    EXPECT_EQ(modelesDemandes(cinq, modeles, true, 1).erreur, "modeles.txt ne contient aucun modèle de niveau 5");
    for (std::uint64_t graine = 0; graine < 20; ++graine) {
        const std::vector<int> v = modelesDemandes(deuxDuNiveau1, modeles, true, graine).indices;
        ASSERT_EQ(v.size(), 2u);
        EXPECT_NE(v[0], v[1]);
        for (int i : v)
            EXPECT_TRUE(i == 0 || i == 2 || i == 4) << i;
    }
}

// --genere N --niveau K: N new models of level K, none of the file's,
// titled as exercises; too many for the level is refused with how many
// are left.
TEST(ModelesGeneres, NewModelsOfTheLevelTitledAsExercises)
{
    DemandeFiches d;
    d.niveau = 2;
    d.genere = 6;
    d.graine = 25;
    const std::vector<std::string> fichier{modeleAvec({40}), modeleAvec({31, 40})};
    const ModelesGeneres g = modelesGeneres(d, fichier, 99);
    ASSERT_EQ(g.erreur, "");
    ASSERT_EQ(g.modeles.size(), 6u);
    EXPECT_EQ(modelesGeneres(d, fichier, 7).modeles, g.modeles) << "--graine wins over the fresh seed";
    for (const std::string& m : g.modeles) {
        EXPECT_EQ(mesure(m).niveau, 2) << m;
        EXPECT_EQ(std::count(fichier.begin(), fichier.end(), m), 0) << m;
    }
    const std::vector<ModeleAImprimer> e = exercices(g.modeles);
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0], (ModeleAImprimer{g.modeles[0], "Exercice 1"}));
    EXPECT_EQ(e[5].titre, "Exercice 6");
    d.niveau = 1;
    d.genere = 1001;
    EXPECT_EQ(modelesGeneres(d, {}, 1).erreur, "le niveau 1 n'a que 65 modèles : demandez-en 65 au plus");
    EXPECT_EQ(modelesGeneres(d, fichier, 1).erreur,
              "seuls 63 modèles de niveau 1 ne sont pas déjà dans modeles.txt : demandez-en 63 au plus");
}

TEST(RefusSortie, TheModelFileFoldersFifosAndDevicesAreNeverTheOutput)
{
    DossierTemporaire dossier;
    ecritFichier("modeles.txt", "000\n");
    std::filesystem::create_directory("rangement");
    std::filesystem::create_hard_link("modeles.txt", "lien.pdf");
    EXPECT_NE(refusSortie("modeles.txt").find("est le fichier des modèles"), std::string::npos);
    EXPECT_NE(refusSortie("./rangement/../modeles.txt").find("est le fichier des modèles"), std::string::npos);
    EXPECT_NE(refusSortie("lien.pdf").find("est le fichier des modèles"), std::string::npos);
    EXPECT_NE(refusSortie("rangement").find("est un dossier"), std::string::npos);
    // Nothing but a regular file, links followed: a FIFO, a device.
    ASSERT_EQ(::mkfifo("tube.pdf", 0644), 0);
    std::filesystem::create_symlink("tube.pdf", "lien-tube.pdf");
    std::filesystem::create_symlink("/dev/null", "nul.pdf");
    for (const char* special : {"tube.pdf", "lien-tube.pdf", "nul.pdf", "/dev/null"})
        EXPECT_EQ(refusSortie(special), std::string("« ") + special + " » n'est pas un fichier ordinaire : choisissez un autre nom");
    std::filesystem::create_symlink("absent.pdf", "lien-pendant.pdf");
    EXPECT_EQ(refusSortie("lien-pendant.pdf"), "");
    EXPECT_NE(refusSortie("").find("vide"), std::string::npos);
    EXPECT_EQ(refusSortie("fiches.pdf"), "");
    EXPECT_EQ(refusSortie("rangement/fiches.pdf"), "");
}

// ---- The page plans

constexpr double tolerance = 1e-9;

// The smallest rectangle holding the 45 squares of a grid.
RectMm englobe(const std::array<RectMm, nbCellules>& cases)
{
    double l = cases[0].x, t = cases[0].y, r = cases[0].droite(), b = cases[0].bas();
    for (const RectMm& c : cases) {
        l = std::min(l, c.x);
        t = std::min(t, c.y);
        r = std::max(r, c.droite());
        b = std::max(b, c.bas());
    }
    return {l, t, r - l, b - t};
}

const std::array<RectMm, nbCellules>& grille(const PlanBloc& b, NumGrille g)
{
    return b.cases[static_cast<std::size_t>(g)];
}

bool seCoupent(const RectMm& a, const RectMm& b)
{
    return a.x < b.droite() - tolerance && b.x < a.droite() - tolerance && a.y < b.bas() - tolerance
           && b.y < a.bas() - tolerance;
}

class PlanParCarreau : public ::testing::TestWithParam<int> {};

TEST_P(PlanParCarreau, EveryBlockLiesWithinTheMarginsOfItsOwnBandOfTheSheet)
{
    const int c = GetParam();
    const PlanFiches plan = planFiches(c);
    ASSERT_GE(plan.blocs.size(), 1u);
    const double bande = hauteurPageMm / static_cast<double>(plan.blocs.size());
    for (std::size_t k = 0; k < plan.blocs.size(); ++k) {
        const PlanBloc& b = plan.blocs[k];
        const RectMm zone{margeMm, static_cast<double>(k) * bande + margeMm, largeurPageMm - 2 * margeMm, bande - 2 * margeMm};
        std::vector<RectMm> morceaux{b.titre, b.prenom, b.consigne, b.axe1, b.axe2};
        for (NumGrille g : toutesLesGrilles)
            morceaux.push_back(englobe(grille(b, g)));
        for (const RectMm& m : morceaux) {
            EXPECT_TRUE(zone.contient(m)) << "block " << k << " at " << m.x << ", " << m.y;
            EXPECT_TRUE(b.cadre.contient(m));
        }
        for (std::size_t i = 0; i < morceaux.size(); ++i)
            for (std::size_t j = i + 1; j < morceaux.size(); ++j)
                EXPECT_FALSE(seCoupent(morceaux[i], morceaux[j])) << "pieces " << i << " and " << j;
    }
    ASSERT_EQ(plan.decoupes.size(), plan.blocs.size() - 1);
    for (std::size_t k = 0; k < plan.decoupes.size(); ++k)
        EXPECT_NEAR(plan.decoupes[k], static_cast<double>(k + 1) * bande, tolerance);
}

TEST_P(PlanParCarreau, EachSquareStandsWhereTheWindowShowsItsCell)
{
    const int c = GetParam();
    for (const PlanBloc& b : planFiches(c).blocs)
        for (NumGrille g : toutesLesGrilles) {
            const RectMm tout = englobe(grille(b, g));
            for (int i = 0; i < nbCellules; ++i) {
                const RectMm& carre = grille(b, g)[static_cast<std::size_t>(i)];
                const PlaceEcran place = placeEcran(g, i);
                EXPECT_NEAR(carre.largeur, c, tolerance);
                EXPECT_NEAR(carre.hauteur, c, tolerance);
                EXPECT_NEAR(carre.x - tout.x, place.colonne * c, tolerance) << "grid " << int(g) << " cell " << i;
                EXPECT_NEAR(carre.y - tout.y, place.ligne * c, tolerance) << "grid " << int(g) << " cell " << i;
            }
        }
}

TEST_P(PlanParCarreau, EachAxisIsNineSquaresLongAtLeastOneMillimetreThickBetweenItsHalves)
{
    const int c = GetParam();
    for (const PlanBloc& b : planFiches(c).blocs) {
        const RectMm m1 = englobe(grille(b, NumGrille::Text1)), r1 = englobe(grille(b, NumGrille::Text2));
        const RectMm m2 = englobe(grille(b, NumGrille::Text3)), r2 = englobe(grille(b, NumGrille::Text4));
        EXPECT_NEAR(b.axe1.largeur, 9.0 * c, tolerance);
        EXPECT_GE(b.axe1.hauteur, 1.0);
        EXPECT_NEAR(b.axe1.x, m1.x, tolerance);
        EXPECT_NEAR(b.axe1.y, m1.bas(), tolerance) << "touches model grid 1";
        EXPECT_NEAR(b.axe1.bas(), r1.y, tolerance) << "touches answer grid 1";
        EXPECT_NEAR(b.axe2.hauteur, 9.0 * c, tolerance);
        EXPECT_GE(b.axe2.largeur, 1.0);
        EXPECT_NEAR(b.axe2.y, m2.y, tolerance);
        EXPECT_NEAR(b.axe2.x, m2.droite(), tolerance) << "touches model grid 2";
        EXPECT_NEAR(b.axe2.droite(), r2.x, tolerance) << "touches answer grid 2";
        // The bars stand where the window's bars begin, one pitch a square.
        const double mmParTwip = c / static_cast<double>(pasCellule);
        const RectMm& cellule0 = grille(b, NumGrille::Text1)[0];
        EXPECT_NEAR(b.axe1.y - cellule0.y,
                    (dessin(Forme::Shape1).rect.top - rectCellule(NumGrille::Text1, 0).top) * mmParTwip, tolerance);
        const RectMm& cellule0g2 = grille(b, NumGrille::Text3)[0];
        EXPECT_NEAR(b.axe2.x - cellule0g2.x,
                    (dessin(Forme::Shape2).rect.left - rectCellule(NumGrille::Text3, 0).left) * mmParTwip,
                    tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Fiches, PlanParCarreau, ::testing::Range(carreauMinMm, carreauMaxMm + 1));

TEST(PlanFiches, TwoBlocksAPageSideBySideAt8mmOneStackedAt10mm)
{
    const PlanFiches huit = planFiches(8);
    EXPECT_EQ(huit.blocs.size(), 2u);
    EXPECT_TRUE(huit.coteACote);
    const PlanBloc& b = huit.blocs[0];
    // As in the window: board 2 left of board 1, its grids beside each other.
    EXPECT_LT(englobe(grille(b, NumGrille::Text4)).droite(), englobe(grille(b, NumGrille::Text1)).x);
    const PlanFiches dix = planFiches(10);
    EXPECT_EQ(dix.blocs.size(), 1u);
    EXPECT_FALSE(dix.coteACote);
    const PlanBloc& d = dix.blocs[0];
    EXPECT_LT(englobe(grille(d, NumGrille::Text2)).bas(), englobe(grille(d, NumGrille::Text3)).y);
}

// The document of a set of worksheets: the exercise pages in the order of
// the models, then with the key as many key pages, the same models in the
// same places.
std::vector<std::pair<bool, std::vector<std::string>>> pagesDe(const DocumentFiches& d)
{
    std::vector<std::pair<bool, std::vector<std::string>>> v;
    for (const PageDocument& p : d.pages) {
        std::vector<std::string> titres;
        bool corrige = false;
        for (const BlocDocument& b : p.blocs) {
            titres.push_back(b.titre);
            corrige = corrige || b.titre.starts_with("Corrigé – ");
        }
        v.push_back({corrige, titres});
    }
    return v;
}

TEST(DocumentFiches, PagesHoldTheExercisesInOrderThenTheKeyInTheSamePlaces)
{
    // Titles of any kind: the document takes them as given.
    const std::vector<ModeleAImprimer> modeles{
        {"1", "Modèle n° 5"}, {"0", "Modèle n° 1"}, {"1", "Modèle n° 8"}, {"0", "Modèle n° 3"}, {"1", "Exercice"}};
    const auto avec = pagesDe(documentFiches(modeles, 8, true));
    const std::vector<std::pair<bool, std::vector<std::string>>> attendu{
        {false, {"Modèle n° 5", "Modèle n° 1"}},
        {false, {"Modèle n° 8", "Modèle n° 3"}},
        {false, {"Exercice"}},
        {true, {"Corrigé – Modèle n° 5", "Corrigé – Modèle n° 1"}},
        {true, {"Corrigé – Modèle n° 8", "Corrigé – Modèle n° 3"}},
        {true, {"Corrigé – Exercice"}}};
    EXPECT_EQ(avec, attendu);
    const DocumentFiches sans = documentFiches(modeles, 10, false);
    ASSERT_EQ(sans.pages.size(), 5u);
    for (std::size_t k = 0; k < sans.pages.size(); ++k) {
        ASSERT_EQ(sans.pages[k].blocs.size(), 1u);
        EXPECT_EQ(sans.pages[k].blocs[0].titre, modeles[k].titre);
        EXPECT_EQ(sans.pages[k].blocs[0].motif, modeles[k].motif);
    }
    EXPECT_EQ(nbPagesFiches(5, 8, true), 6);
    EXPECT_EQ(nbPagesFiches(5, 10, false), 5);
}

// Each block of a page stands at its place of the plan, with the model's
// grids showing the model and the answer grids white but in the key, and
// the name line and the instruction on the exercise pages only; the cut
// lines on a page of two blocks.
TEST(DocumentFiches, BlocksStandAtThePlacesOfThePlanAndShowTheirModel)
{
    const PlanFiches plan = planFiches(8);
    const std::vector<ModeleAImprimer> modeles{{"1", "Modèle n° 1"}, {"0", "Modèle n° 2"}, {"1", "Modèle n° 3"}};
    const DocumentFiches d = documentFiches(modeles, 8, true);
    EXPECT_EQ(d.titre, "Fiches Plivarel");
    ASSERT_EQ(d.pages.size(), 4u);
    EXPECT_EQ(d.pages[0].decoupes, plan.decoupes);
    EXPECT_TRUE(d.pages[1].decoupes.empty()) << "one block: nothing to cut";
    for (const PageDocument& p : d.pages)
        for (std::size_t k = 0; k < p.blocs.size(); ++k) {
            const DessinBloc& b = *p.blocs[k].dessin;
            const bool cle = &p >= &d.pages[2];
            EXPECT_EQ(b.titre, plan.blocs[k].titre);
            ASSERT_EQ(b.grilles.size(), 4u);
            for (NumGrille g : toutesLesGrilles) {
                const GrilleMm& grille = b.grilles[static_cast<std::size_t>(g)];
                EXPECT_EQ(grille.cases, plan.blocs[k].cases[static_cast<std::size_t>(g)]);
                const bool reponse = g == NumGrille::Text2 || g == NumGrille::Text4;
                EXPECT_EQ(grille.montreModele, !reponse || cle);
            }
            EXPECT_EQ(b.axes, (std::vector<RectMm>{plan.blocs[k].axe1, plan.blocs[k].axe2}));
            if (cle) {
                EXPECT_TRUE(b.lignes.empty());
            } else {
                ASSERT_EQ(b.lignes.size(), 2u);
                EXPECT_EQ(b.lignes[0].texte, lignePrenom);
                EXPECT_EQ(b.lignes[0].place, plan.blocs[k].prenom);
                EXPECT_EQ(b.lignes[1].texte, consigneFiche);
                EXPECT_EQ(b.lignes[1].place, plan.blocs[k].consigne);
            }
        }
}

// Models from the file are titled by their number, counted from 1.
TEST(DocumentFiches, ModelsOfTheFileTitledByTheirNumber)
{
    ListeModeles liste;
    liste.modeles[0] = "10";
    liste.modeles[6] = "01";
    liste.nbModeles = 7;
    EXPECT_EQ(modelesDuFichier(liste, {6, 0, 6}),
              (std::vector<ModeleAImprimer>{{"01", "Modèle n° 7"}, {"10", "Modèle n° 1"}, {"01", "Modèle n° 7"}}));
}

TEST(PlanCatalogue, PicturesOfModelGrid1AboveItsAxisFillThePageWithoutOverlapping)
{
    const PlanCatalogue plan = planCatalogue();
    EXPECT_GE(plan.vignettes.size(), 30u);
    EXPECT_TRUE(zoneImprimable.contient(plan.titre));
    for (std::size_t k = 0; k < plan.vignettes.size(); ++k) {
        const PlanVignette& v = plan.vignettes[k];
        EXPECT_TRUE(zoneImprimable.contient(v.cadre)) << k;
        EXPECT_FALSE(seCoupent(v.cadre, plan.titre));
        for (std::size_t j = k + 1; j < plan.vignettes.size(); ++j)
            EXPECT_FALSE(seCoupent(v.cadre, plan.vignettes[j].cadre)) << k << " and " << j;
        const RectMm grilleV = englobe(v.cases);
        EXPECT_NEAR(v.axe.largeur, 9 * carreauCatalogueMm, tolerance);
        EXPECT_GE(v.axe.hauteur, 1.0);
        EXPECT_NEAR(v.axe.y, grilleV.bas(), tolerance);
        EXPECT_GE(v.numero.y, v.axe.bas());
        EXPECT_GE(v.niveau.y, v.numero.bas());
        EXPECT_TRUE(v.cadre.contient(v.niveau));
        for (int i = 0; i < nbCellules; ++i) {
            const PlaceEcran p = placeEcran(NumGrille::Text1, i);
            EXPECT_NEAR(v.cases[static_cast<std::size_t>(i)].x - grilleV.x, p.colonne * carreauCatalogueMm, tolerance);
            EXPECT_NEAR(v.cases[static_cast<std::size_t>(i)].y - grilleV.y, p.ligne * carreauCatalogueMm, tolerance);
        }
    }
    EXPECT_EQ(titreCatalogue(1, 45), "Catalogue des modèles : n° 1 à 45");
    EXPECT_EQ(titreCatalogue(46, 46), "Catalogue des modèles : n° 46");
}

// The catalogue's document: the pictures in the places of the plan, each
// page titled with the numbers of its first and last model.
TEST(DocumentCatalogue, PagesOfPicturesTitledWithTheirFirstAndLastNumbers)
{
    const PlanCatalogue plan = planCatalogue();
    const std::size_t n = plan.vignettes.size();
    std::vector<ModeleAImprimer> modeles;
    for (std::size_t k = 0; k < n + 2; ++k)
        modeles.push_back({std::string(45, k % 2 ? '1' : '0'), titreFiche(static_cast<int>(k) + 1)});
    const DocumentFiches d = documentCatalogue(modeles);
    ASSERT_EQ(d.pages.size(), 2u);
    // The page's title, then each model's level under its number.
    ASSERT_EQ(d.pages[0].textes.size(), n + 1);
    ASSERT_EQ(d.pages[1].textes.size(), 3u);
    EXPECT_EQ(d.pages[0].textes[0].texte, titreCatalogue(1, static_cast<int>(n)));
    EXPECT_EQ(d.pages[0].textes[0].place, plan.titre);
    EXPECT_EQ(d.pages[1].textes[0].texte, titreCatalogue(static_cast<int>(n) + 1, static_cast<int>(n) + 2));
    ASSERT_EQ(d.pages[0].blocs.size(), n);
    ASSERT_EQ(d.pages[1].blocs.size(), 2u);
    for (std::size_t k = 0; k < n; ++k) {
        const BlocDocument& b = d.pages[0].blocs[k];
        EXPECT_EQ(b.titre, modeles[k].titre);
        EXPECT_EQ(b.motif, modeles[k].motif);
        EXPECT_EQ(b.dessin->titre, plan.vignettes[k].numero);
        ASSERT_EQ(b.dessin->grilles.size(), 1u);
        EXPECT_EQ(b.dessin->grilles[0].cases, plan.vignettes[k].cases);
        EXPECT_TRUE(b.dessin->grilles[0].montreModele);
        EXPECT_EQ(b.dessin->axes, std::vector<RectMm>{plan.vignettes[k].axe});
        // Every cell black is level 5, none black level 1.
        EXPECT_EQ(d.pages[0].textes[k + 1].texte, k % 2 ? "Niveau 5" : "Niveau 1");
        EXPECT_EQ(d.pages[0].textes[k + 1].place, plan.vignettes[k].niveau);
    }
    EXPECT_TRUE(d.pages[0].decoupes.empty());
}

TEST(ChoixFiches, CheckedModelsDecideThePagesTheTextAndWhetherPrintingIsOpen)
{
    ChoixFiches choix({{"1", "Modèle n° 1"}, {"0", "Modèle n° 2"}, {"1", "Modèle n° 3"}, {"0", "Modèle n° 4"},
                       {"1", "Modèle n° 5"}},
                      8, true);
    EXPECT_FALSE(choix.peutImprimer());
    EXPECT_EQ(choix.etat(), "Aucun modèle coché.");
    choix.coche(3, true);
    EXPECT_TRUE(choix.peutImprimer());
    EXPECT_EQ(choix.etat(), "1 modèle coché : 2 pages.");
    choix.choisitCorrige(false);
    EXPECT_EQ(choix.etat(), "1 modèle coché : 1 page.");
    choix.coche(0, true);
    choix.coche(4, true);
    EXPECT_EQ(choix.cochees(), (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(choix.etat(), "3 modèles cochés : 2 pages.");
    choix.choisitCarreau(10);
    EXPECT_EQ(choix.etat(), "3 modèles cochés : 3 pages.");
    // What it prints: the checked models, at its square side, with its key.
    const DocumentFiches d = choix.document();
    ASSERT_EQ(d.pages.size(), 3u);
    EXPECT_EQ(d.pages[2].blocs[0].titre, "Modèle n° 5");
    EXPECT_EQ(d.pages[2].blocs[0].motif, "1");
    EXPECT_EQ(d.pages[0].blocs[0].dessin->grilles[0].cases, planFiches(10).blocs[0].cases[0]);
    choix.choisitCarreau(40);
    EXPECT_EQ(choix.carreauMm(), carreauMaxMm);
    choix.toutCocher(true);
    EXPECT_EQ(choix.cochees().size(), 5u);
    choix.toutCocher(false);
    EXPECT_FALSE(choix.peutImprimer());
}

} // namespace
