// Cell painting and the exercise modes: free mode, showing a model, stepping
// through the list, and the random pick.

#include "board/geometrie.h"
#include "tests/support/banc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

using namespace plivarel;
using namespace plivarel::test;

namespace {

// One character per cell, 45 in all, in the form that motif() gives back: '0' for a white cell and
// '1' for a black one.
const std::string toutBlanc(nbCellules, '0');
const std::string toutNoir(nbCellules, '1');
// 52 characters as the pupil reads them: 30, then 21 blanks, then "V".
const std::string texteLibre = std::string("Modèle libre à construire ici:") + std::string(21, ' ') + "V";

// Model k of a test list: one black cell, at k.
std::vector<std::string> liste(int n)
{
    // Model k is black at cell k alone, so the pattern found on a grid tells which slot of the
    // list was shown. Since k must be a cell, n can go up to 45.
    std::vector<std::string> v;
    for (int k = 0; k < n; ++k)
        v.push_back(modeleAvec({k}));
    return v;
}

std::string nomCouleur(Couleur c) { return std::to_string(static_cast<int>(c)); }

// ---------------------------------------------------------------- painting

TEST(Peinture, ClickTurnsExactBlackWhiteAnyOtherColourBlackAndModelGrid1CopiesIntoModelGrid2)
{
    using Gestionnaire = void (Form1::*)(int);
    // The handlers are called directly, not through clicCellule. Text3_Click is therefore expected
    // to paint although model grid 2 is closed after start-up, a state in which clicCellule
    // changes nothing, as a later test checks. The colour rule belongs to the handlers, the
    // refusal to the path through clicCellule.
    const std::pair<NumGrille, Gestionnaire> grilles[] = {
        {NumGrille::Text1, &Form1::Text1_Click},
        {NumGrille::Text2, &Form1::Text2_Click},
        {NumGrille::Text3, &Form1::Text3_Click},
        {NumGrille::Text4, &Form1::Text4_Click},
    };
    // Only exact black turns white. Light red stands for any other colour: it becomes black, not
    // white, so a second click would not bring the red back.
    const std::pair<Couleur, Couleur> couleursAvantApres[] = {
        {Couleur::BlancBrillant, Couleur::Noir},
        {Couleur::Noir, Couleur::BlancBrillant},
        {Couleur::RougeClair, Couleur::Noir},
    };
    for (const auto& [g, gestionnaire] : grilles) {
        for (const auto& [avant, apres] : couleursAvantApres) {
            for (int i : {0, 8, 44}) {
                SCOPED_TRACE("grid " + std::to_string(static_cast<int>(g) + 1) + ", cell "
                             + std::to_string(i) + ", colour " + nomCouleur(avant));
                // A new bench for each of the 4 x 3 x 3 = 36 combinations, so that no click leaves
                // a trace in the next one.
                Banc b;
                // Distinct patterns everywhere, so that any stray change shows.
                peins(b.f.plateau.Text1, modeleAvec({1, 2, 3}));
                peins(b.f.plateau.Text2, modeleAvec({4, 5}));
                peins(b.f.plateau.Text3, modeleAvec({6, 7, 9}));
                peins(b.f.plateau.Text4, modeleAvec({10, 11}));
                // Set after the patterns, so that cell i starts with the wanted colour whatever
                // its pattern gave it.
                b.f.plateau.grille(g)[i].couleur = avant;
                // Whatever cell i of model grid 2 held is overwritten by the copy.
                if (g == NumGrille::Text1)
                    b.f.plateau.Text3[i].couleur = Couleur::VertClair;
                // The expected state is a copy taken once everything is set up and before the
                // click. Only cell i is then changed in it, plus cell i of model grid 2 when the
                // click is on model grid 1. Comparing whole states catches a change anywhere else,
                // including in the open flags and the status text.
                EtatForm1 attendu = b.etat();
                attendu.plateau.grille(g)[i].couleur = apres;
                if (g == NumGrille::Text1)
                    attendu.plateau.Text3[i].couleur = apres;

                (b.f.*gestionnaire)(i);
                EXPECT_TRUE(b.etat() == attendu)
                    << "Text1 " << motif(b.f.plateau.Text1) << "\nText2 " << motif(b.f.plateau.Text2) << "\nText3 "
                    << motif(b.f.plateau.Text3) << "\nText4 " << motif(b.f.plateau.Text4);
            }
        }
    }
}

// This holds for a cell that starts white: white, black, white. Model grid 2 is left out of the
// loop because it is closed, so clicCellule would not paint it.
TEST(Peinture, TwoClicksOnAnOpenCellGiveItsColourBack)
{
    Banc b;
    for (NumGrille g : {NumGrille::Text1, NumGrille::Text2, NumGrille::Text4}) {
        b.f.clicCellule(g, 17);
        EXPECT_EQ(b.f.plateau.grille(g)[17].couleur, Couleur::Noir);
        b.f.clicCellule(g, 17);
        EXPECT_EQ(b.f.plateau.grille(g)[17].couleur, Couleur::BlancBrillant);
    }
    // Model grid 2 took the copy of both clicks on model grid 1, black and then white. It would
    // still show cell 17 black if only the painting click were copied.
    EXPECT_EQ(motif(b.f.plateau.Text3), toutBlanc);
}

TEST(Peinture, ClickOnAClosedCellOrOutsideTheGridChangesNothing)
{
    struct Cas {
        const char* quand;
        std::string pas; // the steps that close the cell
        NumGrille grille;
        int indice;
    };
    // Two reasons for a refusal are mixed here: the cell exists but the steps have closed it, or
    // the index is just outside the valid range 0 to 44, at -1 and 45. The second kind must be
    // refused before any cell is read.
    const Cas cas[] = {
        {"model grid 2 after start-up", "", NumGrille::Text3, 0},
        {"model grid 2 in free mode", "Libre", NumGrille::Text3, 44},
        {"model grid 1 while a model is shown", ">", NumGrille::Text1, 8},
        {"answer grid 1 after a check", "> Vérifie", NumGrille::Text2, 0},
        {"answer grid 2 after a check", "Vérifie", NumGrille::Text4, 44},
        {"model grid 1 after corriger", "> 2:0 4:44 Vérifie Corriger", NumGrille::Text1, 0},
        {"index below the grid", "", NumGrille::Text1, -1},
        {"index past the grid", "", NumGrille::Text2, 45},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quand);
        Banc b(liste(3));
        b.joue(c.pas);
        // Taken after the steps, which change the state themselves, so that the comparison covers
        // the click alone.
        const EtatForm1 avant = b.etat();
        b.f.clicCellule(c.grille, c.indice);
        EXPECT_TRUE(b.etat() == avant);
    }
}

// ------------------------------------------------------------ afficheModele

struct CasAffiche {
    // Also used as the suffix of the test's name, so GoogleTest needs it to be unique in the table
    // and made of ASCII letters, digits or underscores.
    const char* nom;
    std::string s;
    std::string peint; // both model grids, "1" black and "0" white
};

// GoogleTest finds this overload through the namespace of CasAffiche and prints the case's name.
// Without it, a failure would show the raw bytes of the struct.
void PrintTo(const CasAffiche& c, std::ostream* os) { *os << c.nom; }

class Affiche : public ::testing::TestWithParam<CasAffiche> {};

TEST_P(Affiche, OnlyACharacterZeroPaintsWhiteInBothModelGrids)
{
    Banc b;
    // Each grid gets a different black cell first. The old cells 3 and 5 must not survive in the
    // model grids unless the string paints them, and cells 4 and 6 must stay in the answer grids.
    peins(b.f.plateau.Text1, modeleAvec({3}));
    peins(b.f.plateau.Text2, modeleAvec({4}));
    peins(b.f.plateau.Text3, modeleAvec({5}));
    peins(b.f.plateau.Text4, modeleAvec({6}));
    EtatForm1 attendu = b.etat();
    peins(attendu.plateau.Text1, GetParam().peint);
    peins(attendu.plateau.Text3, GetParam().peint);

    b.f.afficheModele(GetParam().s);
    EXPECT_EQ(motif(b.f.plateau.Text1), GetParam().peint);
    EXPECT_EQ(motif(b.f.plateau.Text3), GetParam().peint);
    // Nothing else: answers, open states, frames, buttons and status stay.
    EXPECT_TRUE(b.etat() == attendu);
}

// The string is read cell by cell, and a cell with no character is black: "0000" gives 4 white
// cells and 41 black ones. Characters after the 45th are ignored, as in "longue", which has 55. In
// "0a0 0\t02O0" the letter, the space, the tab, the 2 and the capital O all paint black, which
// gives 0101010110 and then 35 black cells.
INSTANTIATE_TEST_SUITE_P(
    Chaines, Affiche,
    ::testing::Values(
        CasAffiche{"vide", "", toutNoir},
        CasAffiche{"courte", "0000", "0000" + std::string(41, '1')},
        CasAffiche{"longue", toutBlanc + "1111100000", toutBlanc},
        CasAffiche{"un", "1", toutNoir},
        CasAffiche{"blanc", " ", toutNoir},
        CasAffiche{"autresCaracteres", "0a0 0\t02O0", "0101010110" + std::string(35, '1')},
        CasAffiche{"coins", modeleAvec({0, 8, 36, 44}), modeleAvec({0, 8, 36, 44})}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// A part of a grid by where it lies on the screen: a corner cell, or a
// whole edge row or column.
enum class Zone { hautGauche, hautDroite, basGauche, basDroite, ligneHaut, ligneBas, colonneGauche, colonneDroite };

// The place is worked out from the screen rectangles and not from the index, because the same
// index lies elsewhere in each grid. Cell 0, for instance, is at the top left of Text1 but at the
// bottom left of Text3.
bool dansZone(NumGrille g, int i, Zone z)
{
    const RectTwips r = rectGrille(g);
    const RectTwips c = rectCellule(g, i);
    // Exact equality is meant: the outer cells must share their outer edges with the grid's
    // rectangle. A gap of one twip would put the cell in no zone along that edge.
    const bool haut = c.top == r.top, bas = c.bottom() == r.bottom();
    const bool gauche = c.left == r.left, droite = c.right() == r.right();
    switch (z) {
    case Zone::hautGauche: return haut && gauche;
    case Zone::hautDroite: return haut && droite;
    case Zone::basGauche: return bas && gauche;
    case Zone::basDroite: return bas && droite;
    case Zone::ligneHaut: return haut;
    case Zone::ligneBas: return bas;
    case Zone::colonneGauche: return gauche;
    case Zone::colonneDroite: return droite;
    }
    // Reached only with a value that is none of the enumerators, since each case above returns.
    return false;
}

TEST(AfficheModele, BlackCellsLandAtTheTurnedPlaceAndTheirAnswersAtTheMirroredPlaces)
{
    struct Cas {
        const char* nom;
        std::initializer_list<int> noirs;
        // The order is the two model grids and then the two answer grids, not the order of the
        // grid numbers. Rows of the table must follow it.
        Zone text1, text3, text2, text4;
    };
    // Text3 shows Text1 after a quarter turn to the left: the corners 0, 8, 44, 36 go from top
    // left, top right, bottom right, bottom left to bottom left, top left, top right, bottom
    // right. Text2 is Text1 flipped top to bottom, and Text4 is Text3 flipped left to right.
    const Cas cas[] = {
        {"cell 0", {0}, Zone::hautGauche, Zone::basGauche, Zone::basGauche, Zone::basDroite},
        {"cell 8", {8}, Zone::hautDroite, Zone::hautGauche, Zone::basDroite, Zone::hautDroite},
        {"cell 36", {36}, Zone::basGauche, Zone::basDroite, Zone::hautGauche, Zone::basGauche},
        {"cell 44", {44}, Zone::basDroite, Zone::hautDroite, Zone::hautDroite, Zone::hautGauche},
        // Line 4, next to the axis, shows along both axes.
        {"line 4", {36, 37, 38, 39, 40, 41, 42, 43, 44}, Zone::ligneBas, Zone::colonneDroite, Zone::ligneHaut,
         Zone::colonneGauche},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        b.f.afficheModele(modeleAvec(c.noirs));
        const std::pair<NumGrille, Zone> modeles[] = {{NumGrille::Text1, c.text1}, {NumGrille::Text3, c.text3}};
        // All 45 cells are compared in both directions: a cell in the zone must be black, and a
        // cell outside it must not be.
        for (const auto& [g, zone] : modeles)
            for (int i = 0; i < nbCellules; ++i)
                EXPECT_EQ(b.f.plateau.grille(g)[i].couleur == Couleur::Noir, dansZone(g, i, zone))
                    << "grid " << static_cast<int>(g) + 1 << " cell " << i;
        // The right answers on each board are the cells of the same indices
        // in the answer grids: exactly the mirrored part.
        const std::pair<NumGrille, Zone> reponses[] = {{NumGrille::Text2, c.text2}, {NumGrille::Text4, c.text4}};
        // No answer is painted here. The loop compares the list of indices with the zone, so it
        // checks the geometry of the answer grids only.
        for (const auto& [g, zone] : reponses)
            for (int i = 0; i < nbCellules; ++i)
                EXPECT_EQ(std::find(c.noirs.begin(), c.noirs.end(), i) != c.noirs.end(), dansZone(g, i, zone))
                    << "grid " << static_cast<int>(g) + 1 << " cell " << i;
    }
}

// ----------------------------------------------------------------- stepping

struct CasPas {
    const char* nom;
    int nbModeles;
    int depart; // numModele set before the steps; -1 keeps start-up's 1
    const char* pas;
    int numModele;
    const char* commente; // nullptr: the free-mode text
};

void PrintTo(const CasPas& c, std::ostream* os) { *os << c.nom; }

class Pas : public ::testing::TestWithParam<CasPas> {};

TEST_P(Pas, StepsWalkTheLoadedListAndShowTheCurrentModel)
{
    const CasPas& c = GetParam();
    Banc b(liste(c.nbModeles));
    // Done after the bench has started up, so the value replaces the starting 1. It may lie past
    // the end of the list, as 3 or 5 do with three models.
    if (c.depart >= 0)
        b.f.numModele = c.depart;
    b.joue(c.pas);

    EXPECT_EQ(b.f.numModele, c.numModele);
    EXPECT_EQ(b.f.liste.nbModeles, c.nbModeles);
    if (c.commente) {
        EXPECT_EQ(b.f.Commente, c.commente);
        // The slot shown; one that no load ever filled is empty, so all black.
        const std::string s = c.numModele < c.nbModeles ? modeleAvec({c.numModele}) : toutNoir;
        EXPECT_EQ(motif(b.f.plateau.Text1), s);
        EXPECT_EQ(motif(b.f.plateau.Text3), s);
    } else {
        EXPECT_EQ(b.f.Commente, texteLibre);
        // The board is cleared although numModele keeps its value, which is what lets a later step
        // go on from there.
        EXPECT_EQ(motif(b.f.plateau.Text1), toutBlanc);
    }
}

// Start-up leaves numModele at 1, so the first ">" shows index 2, written as number 3. With three
// models ">>>>" goes 2, 0, 1, 2. With two, the first ">" reaches 2, which is past the end, and
// returns to 0. "<" only wraps below 0: from 5 it goes to 4 even with three models, and shows "5/
// 3" over an all-black board.
INSTANTIATE_TEST_SUITE_P(
    Listes, Pas,
    ::testing::Values(
        CasPas{"videSuivant", 0, -1, ">", 0, "Modèle n°  1/ 0"},
        CasPas{"videHasard", 0, -1, "Hasard", 0, "Modèle n°  1/ 0"},
        CasPas{"videPrecedentResteSurLePremier", 0, -1, "<", 0, "Modèle n°  1/ 0"},
        CasPas{"videMelange", 0, -1, "<<> Hasard <>", 0, "Modèle n°  1/ 0"},
        CasPas{"unSuivant", 1, -1, ">>>", 0, "Modèle n°  1/ 1"},
        CasPas{"unPrecedent", 1, -1, "<<<", 0, "Modèle n°  1/ 1"},
        CasPas{"deuxPremierSuivant", 2, -1, ">", 0, "Modèle n°  1/ 2"},
        CasPas{"troisPremierSuivant", 3, -1, ">", 2, "Modèle n°  3/ 3"},
        CasPas{"troisPremierPrecedent", 3, -1, "<", 0, "Modèle n°  1/ 3"},
        CasPas{"suivantRepartDuPremier", 3, -1, ">>", 0, "Modèle n°  1/ 3"},
        CasPas{"precedentRepartDuDernier", 3, -1, "<<", 2, "Modèle n°  3/ 3"},
        CasPas{"tourComplet", 3, -1, ">>>>", 2, "Modèle n°  3/ 3"},
        CasPas{"douzeTroisieme", 12, -1, ">", 2, "Modèle n°  3/ 12"},
        CasPas{"douzeDixieme", 12, -1, ">>>>>>>>", 9, "Modèle n°  10/ 12"},
        CasPas{"suivantALaFin", 3, 3, ">", 0, "Modèle n°  1/ 3"},
        CasPas{"suivantApresLaFin", 3, 5, ">", 0, "Modèle n°  1/ 3"},
        CasPas{"precedentApresLaFin", 3, 5, "<", 4, "Modèle n°  5/ 3"},
        CasPas{"precedentALaFin", 3, 3, "<", 2, "Modèle n°  3/ 3"},
        CasPas{"libreGardeLeNumero", 5, -1, "> Libre", 2, nullptr},
        CasPas{"suivantApresLibre", 5, -1, "> Libre >", 3, "Modèle n°  4/ 5"},
        CasPas{"precedentApresLibre", 5, -1, ">> Libre <", 2, "Modèle n°  3/ 5"},
        CasPas{"libreDesLeDemarrage", 5, -1, "Libre", 1, nullptr},
        CasPas{"apresUneCorrection", 5, -1, "> 2:0 4:44 Vérifie Corriger >", 3, "Modèle n°  4/ 5"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// The bench has loaded three models before the file is replaced by five others. The new ones are
// black at 20 to 24 and the old ones at 0 to 2, so a painted grid shows which list it came from.
TEST(ModesExercice, StepsKeepTheLoadedListWhileRandomModelReloadsTheChangedFile)
{
    Banc b(liste(3));
    std::vector<std::string> nouveaux;
    for (int k = 0; k < 5; ++k)
        nouveaux.push_back(modeleAvec({20 + k}));
    ecritFichier("modeles.txt", fichierDe(nouveaux));

    b.f.suivant_Click();
    EXPECT_EQ(b.f.Commente, "Modèle n°  3/ 3");
    EXPECT_EQ(motif(b.f.plateau.Text1), modeleAvec({2}));
    b.f.precedant_Click();
    EXPECT_EQ(motif(b.f.plateau.Text1), modeleAvec({1}));

    b.f.modele_Click();
    ASSERT_EQ(b.f.liste.nbModeles, 5);
    // The range is asserted, not just expected, because numModele is used below as an index into
    // nouveaux.
    ASSERT_GE(b.f.numModele, 0);
    ASSERT_LT(b.f.numModele, 5);
    EXPECT_EQ(motif(b.f.plateau.Text1), nouveaux[static_cast<std::size_t>(b.f.numModele)]);
    EXPECT_EQ(b.f.Commente, "Modèle n°  " + std::to_string(b.f.numModele + 1) + "/ 5");
}

TEST(ModesExercice, FreeModeClearsAllGridsOpensAllButModelGrid2AndResetsTheFrames)
{
    Banc b(liste(3));
    b.joue("> 2:0 4:44 Vérifie");
    // Without a red frame at this point, finding it yellow after free mode would say nothing about
    // the reset.
    ASSERT_EQ(b.f.plateau.Shape4, Couleur::RougeClair);
    b.joue("Corriger Libre");
    for (NumGrille g : toutesLesGrilles) {
        EXPECT_EQ(motif(b.f.plateau.grille(g)), toutBlanc);
        for (int i = 0; i < nbCellules; ++i)
            EXPECT_EQ(b.f.plateau.grille(g)[i].ouverte, g != NumGrille::Text3);
    }
    EXPECT_EQ(b.f.plateau.Shape4, Couleur::JauneClair);
    EXPECT_EQ(b.f.plateau.Shape6, Couleur::JauneClair);
    EXPECT_EQ(b.f.Commente, texteLibre);

    // Drawing in model grid 1 grows the turned copy in model grid 2.
    for (int i : {0, 8, 30})
        b.f.clicCellule(NumGrille::Text1, i);
    // These clicks go through clicCellule, so they also need model grid 1 to be open. Both grids
    // give the same string because the copy keeps the index; only the place on the screen is
    // turned.
    EXPECT_EQ(motif(b.f.plateau.Text1), modeleAvec({0, 8, 30}));
    EXPECT_EQ(motif(b.f.plateau.Text3), modeleAvec({0, 8, 30}));
}

TEST(ModesExercice, EverySetUpClearsTheAnswersResetsTheFramesToYellowAndLeavesTheStepButtons)
{
    // Each way of leaving frames coloured or buttons swapped, then each
    // handler that sets the boards up, called even where its button is
    // hidden. Only "<", ">" and "Modèle au hasard" close model grid 1; free
    // mode opens it.
    const char* avants[] = {"", "> 2:0 4:44 Vérifie", "> Vérifie", "> 2:0 4:44 Vérifie Corriger", "Libre 2:0 4:44"};
    struct Preparation {
        const char* nom;
        void (Form1::*clic)();
    };
    const Preparation preparations[] = {{">", &Form1::suivant_Click},
                                        {"<", &Form1::precedant_Click},
                                        {"Hasard", &Form1::modele_Click},
                                        {"Libre", &Form1::libre_Click}};
    for (const char* avant : avants) {
        for (const auto& [prepare, clic] : preparations) {
            SCOPED_TRACE(std::string("after '") + avant + "' then " + prepare);
            Banc b(liste(4));
            b.joue(avant);
            // Read before the handler runs, since the expected result is that both step buttons
            // stay as they were, hidden or visible. One value serves for the two, so they must
            // share the same visibility beforehand.
            const bool pas = b.f.visible(Bouton::precedant);
            (b.f.*clic)();
            EXPECT_EQ(b.f.plateau.Shape4, Couleur::JauneClair);
            EXPECT_EQ(b.f.plateau.Shape6, Couleur::JauneClair);
            EXPECT_EQ(motif(b.f.plateau.Text2), toutBlanc);
            EXPECT_EQ(motif(b.f.plateau.Text4), toutBlanc);
            // This holds in free mode too, where both grids are blank.
            EXPECT_EQ(motif(b.f.plateau.Text3), motif(b.f.plateau.Text1));
            const bool libre = clic == &Form1::libre_Click;
            for (int i = 0; i < nbCellules; ++i) {
                EXPECT_EQ(b.f.plateau.Text1[i].ouverte, libre);
                EXPECT_TRUE(b.f.plateau.Text2[i].ouverte);
                EXPECT_FALSE(b.f.plateau.Text3[i].ouverte);
                EXPECT_TRUE(b.f.plateau.Text4[i].ouverte);
            }
            // Corrige and corriger are two different buttons whose names differ by one letter:
            // after a set-up the first must be visible and the second hidden.
            for (Bouton bouton : {Bouton::libre, Bouton::modele, Bouton::Corrige})
                EXPECT_TRUE(b.f.visible(bouton));
            EXPECT_FALSE(b.f.visible(Bouton::corriger));
            EXPECT_EQ(b.f.visible(Bouton::precedant), pas);
            EXPECT_EQ(b.f.visible(Bouton::suivant), pas);
        }
    }
}

// ----------------------------------------------------------- random choice

TEST(Hasard, EveryWindowPicksTheModelsOfTheGeneratorsFixedSequenceAndVisitsTheList)
{
    // The whole part of 12 times each of the first draws of the generator's
    // rule (tests/board/test_hasard.cpp): 3846131, 1482025, 439798, 3198547,
    // 795621, 8702918, 9369452 and 10780255 times 2^-24.
    const int premiers[] = {2, 1, 0, 2, 0, 6, 6, 7};
    // Both windows read the same list (the second folder is current for both).
    Banc premier(liste(12));
    Banc second(liste(12));
    std::set<int> vus;
    for (int k = 0; k < 60; ++k) {
        premier.f.modele_Click();
        second.f.modele_Click();
        // Only the first eight picks have written-out values. For pick 0, 12 x 3846131 / 16777216
        // is about 2.75, hence index 2. Later picks are only compared between the two windows and
        // checked for range.
        if (k < static_cast<int>(std::size(premiers))) {
            EXPECT_EQ(premier.f.numModele, premiers[k]) << "pick " << k;
        }
        // The clicks alternate, so this also requires each window to have its own generator state.
        // With a shared one, the first pair would take two successive draws, 2 and 1, and differ.
        ASSERT_EQ(premier.f.numModele, second.f.numModele) << "pick " << k;
        ASSERT_GE(premier.f.numModele, 0);
        ASSERT_LT(premier.f.numModele, 12);
        EXPECT_EQ(premier.f.Commente, "Modèle n°  " + std::to_string(premier.f.numModele + 1) + "/ 12");
        vus.insert(premier.f.numModele);
    }
    // At least 7 different models out of 12 must come up in 60 picks. The eight fixed ones give
    // only five: 0, 1, 2, 6 and 7.
    EXPECT_GT(vus.size(), 6u);
}

} // namespace
