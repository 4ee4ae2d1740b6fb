// The operations of the boards straight on a Plateau, with no window: the
// check and the return from it, and what each other operation changes.
// Grids are "0"/"1"/"R" strings; every operation pairs cell i with cell i.

#include "board/plateau.h"
#include "tests/support/grilles.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace plivarel;
using namespace plivarel::test;

namespace {

const std::string blanc(nbCellules, '0');
const std::string noir(nbCellules, '1');
const std::string rouge(nbCellules, 'R');

// A string with the characters at the given indices replaced.
std::string avec(std::string s, std::initializer_list<int> indices, char c)
{
    for (int i : indices)
        s.at(static_cast<std::size_t>(i)) = c;
    return s;
}

Plateau plateau(const std::string& t1, const std::string& t2, const std::string& t3, const std::string& t4)
{
    Plateau p;
    peins(p.Text1, t1);
    peins(p.Text2, t2);
    peins(p.Text3, t3);
    peins(p.Text4, t4);
    return p;
}

std::string ouvertes(const Grille& g)
{
    std::string s;
    for (int i = 0; i < nbCellules; ++i)
        s += g[i].ouverte ? 'o' : 'f';
    return s;
}

// ------------------------------------------------------------------ check

struct CasControle {
    const char* nom;
    std::string text1, text2, text3, text4; // before the check
    int erreurs;
    std::string marques2, marques4; // answer grids after it
    Couleur shape4, shape6;
};
void PrintTo(const CasControle& c, std::ostream* os) { *os << c.nom; }

class Controle : public ::testing::TestWithParam<CasControle> {};

// verifie keeps both answers, marks and counts each answer cell whose colour
// is not exactly that of the model cell of its index, fills each frame by
// its own board and closes all four grids; restaure then puts the kept
// answers back into open answer grids and leaves the rest.
TEST_P(Controle, CheckMarksAndCountsByIndexAndRestoreGivesTheAnswersBack)
{
    const CasControle& c = GetParam();
    Plateau p = plateau(c.text1, c.text2, c.text3, c.text4);
    p.Shape4 = p.Shape6 = Couleur::JauneClair;
    p.Text3[0].ouverte = false;

    EXPECT_EQ(verifie(p), c.erreurs);
    EXPECT_EQ(p.erreurs, c.erreurs);
    EXPECT_EQ(motif(p.Text2), c.marques2);
    EXPECT_EQ(motif(p.Text4), c.marques4);
    EXPECT_EQ(p.Shape4, c.shape4);
    EXPECT_EQ(p.Shape6, c.shape6);
    EXPECT_EQ(p.reponse1, couleurs(c.text2));
    EXPECT_EQ(p.reponse2, couleurs(c.text4));
    EXPECT_EQ(motif(p.Text1), c.text1);
    EXPECT_EQ(motif(p.Text3), c.text3);
    const std::string fermees(nbCellules, 'f'), ouvertesToutes(nbCellules, 'o');
    for (NumGrille g : toutesLesGrilles)
        EXPECT_EQ(ouvertes(p.grille(g)), fermees) << "grid " << static_cast<int>(g) + 1;

    const Plateau apresControle = p;
    restaure(p);
    Plateau attendu = apresControle;
    peins(attendu.Text2, c.text2);
    peins(attendu.Text4, c.text4);
    for (int i = 0; i < nbCellules; ++i)
        attendu.Text2[i].ouverte = attendu.Text4[i].ouverte = true;
    EXPECT_TRUE(p == attendu) << "Text2 " << motif(p.Text2) << " " << ouvertes(p.Text2) << "\nText4 "
                              << motif(p.Text4) << " " << ouvertes(p.Text4);
}

const std::string m = avec(blanc, {0, 8, 20, 44}, '1');
// Model grid 2 need not show model grid 1: board 2 is checked against it.
const std::string autre = avec(blanc, {1, 2, 3}, '1');

INSTANTIATE_TEST_SUITE_P(
    Plateaux, Controle,
    ::testing::Values(
        CasControle{"justes", m, m, m, m, 0, m, m, Couleur::VertClair, Couleur::VertClair},
        CasControle{"plateau2CompareAuModele2", m, m, autre, autre, 0, m, autre, Couleur::VertClair, Couleur::VertClair},
        CasControle{"plateau2FauxContreLeModele2", m, m, autre, m, 7, m, avec(m, {0, 1, 2, 3, 8, 20, 44}, 'R'),
                    Couleur::VertClair, Couleur::RougeClair},
        CasControle{"plateau1FauxSeul", m, avec(m, {5}, '1'), m, m, 1, avec(m, {5}, 'R'), m,
                    Couleur::RougeClair, Couleur::VertClair},
        // A mark left in an answer is wrong against white and black alike,
        // and right only against a model cell of that very colour.
        CasControle{"marqueRougeDansLaReponse", avec(m, {3}, 'R'), avec(m, {1, 3, 8}, 'R'), m, m, 2,
                    avec(m, {1, 3, 8}, 'R'), m, Couleur::RougeClair, Couleur::VertClair},
        CasControle{"toutFaux", noir, blanc, blanc, noir, 90, rouge, rouge, Couleur::RougeClair,
                    Couleur::RougeClair}),
    [](const auto& p) { return std::string(p.param.nom); });

TEST(Controle, RestoreTakesWhatTheLastCheckKeptNotTheGrids)
{
    Plateau p = plateau(m, m, m, blanc);
    verifie(p);
    peins(p.Text2, noir);
    peins(p.Text4, noir);
    restaure(p);
    EXPECT_EQ(motif(p.Text2), m);
    EXPECT_EQ(motif(p.Text4), blanc);
}

// ------------------------------------------------- the other operations

struct CasOperation {
    const char* nom;
    std::function<void(Plateau&)> operation;
    std::function<void(Plateau&)> attendu; // applied by hand to the same start
};
void PrintTo(const CasOperation& c, std::ostream* os) { *os << c.nom; }

class Operation : public ::testing::TestWithParam<CasOperation> {};

// From a board where every grid, open state and frame differs, each
// operation changes exactly what its contract names.
TEST_P(Operation, ChangesOnlyWhatItsContractNames)
{
    Plateau depart = plateau(avec(blanc, {1, 2}, '1'), avec(blanc, {3, 4}, 'R'), avec(blanc, {1, 5, 6}, '1'),
                             avec(noir, {7}, '0'));
    for (int i = 0; i < nbCellules; i += 2) {
        depart.Text1[i].ouverte = false;
        depart.Text2[i + 1 < nbCellules ? i + 1 : i].ouverte = false;
        depart.Text3[i].ouverte = i % 4 == 0;
    }
    depart.Shape4 = Couleur::RougeClair;
    depart.Shape6 = Couleur::VertClair;
    depart.erreurs = 12;
    depart.reponse1 = couleurs(avec(blanc, {9}, '1'));
    depart.reponse2 = couleurs(avec(blanc, {10}, 'R'));

    Plateau p = depart;
    GetParam().operation(p);
    Plateau attendu = depart;
    GetParam().attendu(attendu);
    EXPECT_TRUE(p == attendu) << "Text1 " << motif(p.Text1) << " " << ouvertes(p.Text1) << "\nText2 "
                              << motif(p.Text2) << " " << ouvertes(p.Text2) << "\nText3 " << motif(p.Text3)
                              << " " << ouvertes(p.Text3) << "\nText4 " << motif(p.Text4) << " "
                              << ouvertes(p.Text4);
}

void ouvre(Plateau& p, bool t1, bool t2, bool t3, bool t4)
{
    for (int i = 0; i < nbCellules; ++i) {
        p.Text1[i].ouverte = t1;
        p.Text2[i].ouverte = t2;
        p.Text3[i].ouverte = t3;
        p.Text4[i].ouverte = t4;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, Operation,
    ::testing::Values(
        // Closed or open, the cell toggles; a mark becomes black.
        CasOperation{"basculeUneMarque", [](Plateau& p) { bascule(p.Text2, 3); },
                     [](Plateau& p) { p.Text2[3].couleur = Couleur::Noir; }},
        CasOperation{"basculeUnNoirFerme", [](Plateau& p) { bascule(p.Text1, 2); },
                     [](Plateau& p) { p.Text1[2].couleur = Couleur::BlancBrillant; }},
        // Model grid 2 takes the new colour of model grid 1, whatever it held.
        CasOperation{"dessineModeleSurUnBlanc", [](Plateau& p) { dessineModele(p, 0); },
                     [](Plateau& p) { p.Text1[0].couleur = p.Text3[0].couleur = Couleur::Noir; }},
        CasOperation{"dessineModeleSurUnNoir", [](Plateau& p) { dessineModele(p, 1); },
                     [](Plateau& p) {
                         p.Text1[1].couleur = Couleur::BlancBrillant;
                         p.Text3[1].couleur = Couleur::BlancBrillant;
                     }},
        CasOperation{"ouvrePourDessinerGardeLesCadres", [](Plateau& p) { ouvrePourDessiner(p); },
                     [](Plateau& p) {
                         for (NumGrille g : toutesLesGrilles)
                             peins(p.grille(g), blanc);
                         ouvre(p, true, true, false, true);
                     }},
        CasOperation{"modeLibre", [](Plateau& p) { modeLibre(p); },
                     [](Plateau& p) {
                         for (NumGrille g : toutesLesGrilles)
                             peins(p.grille(g), blanc);
                         ouvre(p, true, true, false, true);
                         p.Shape4 = p.Shape6 = Couleur::JauneClair;
                     }},
        CasOperation{"afficheModeleSurLesDeuxModeles", [](Plateau& p) { afficheModele(p, "0a1 0"); },
                     [](Plateau& p) {
                         const std::string s = avec(noir, {0, 4}, '0');
                         peins(p.Text1, s);
                         peins(p.Text3, s);
                     }},
        CasOperation{"prepareExercice", [](Plateau& p) { prepareExercice(p, "10"); },
                     [](Plateau& p) {
                         const std::string s = avec(noir, {1}, '0');
                         peins(p.Text1, s);
                         peins(p.Text3, s);
                         peins(p.Text2, blanc);
                         peins(p.Text4, blanc);
                         ouvre(p, false, true, false, true);
                         p.Shape4 = p.Shape6 = Couleur::JauneClair;
                     }},
        CasOperation{"restaure", [](Plateau& p) { restaure(p); },
                     [](Plateau& p) {
                         peins(p.Text2, avec(blanc, {9}, '1'));
                         peins(p.Text4, avec(blanc, {10}, 'R'));
                         ouvre(p, false, true, false, true);
                     }}),
    [](const auto& p) { return std::string(p.param.nom); });

TEST(MotifModele1, IsOneForExactBlackAndZeroForAnyOtherColourOfModelGrid1Only)
{
    Plateau p = plateau(avec(avec(blanc, {0, 44}, '1'), {3}, 'R'), noir, noir, noir);
    p.Text1[7].couleur = Couleur::JauneClair;
    EXPECT_EQ(motifModele1(p), avec(blanc, {0, 44}, '1'));
}

TEST(CouleurModele, OnlyACharacterZeroIsWhiteAndAMissingOneIsBlack)
{
    struct Cas {
        std::string_view s;
        int i;
        Couleur attendue;
    };
    const Cas cas[] = {
        {"0", 0, Couleur::BlancBrillant}, {"1", 0, Couleur::Noir}, {" ", 0, Couleur::Noir},
        {"O", 0, Couleur::Noir},          {"10", 1, Couleur::BlancBrillant}, {"10", 2, Couleur::Noir},
        {"", 0, Couleur::Noir},           {"0", 44, Couleur::Noir},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(couleurModele(c.s, c.i), c.attendue) << '"' << c.s << "\" at " << c.i;
}

} // namespace
