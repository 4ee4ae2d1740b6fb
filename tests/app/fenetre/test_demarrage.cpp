// Start-up: the state in which Form_Load leaves the window.

#include "tests/support/banc.h"

#include <gtest/gtest.h>

using namespace plivarel;
using namespace plivarel::test;

namespace {

// Builds a window on a file of twelve, one or no models and checks its state before any click. A
// row varies only the file and the expected status text; the model number, buttons, grids and
// frames must come out the same in each case, even when there is no model to show.
struct CasDemarrage {
    const char* nom;
    std::vector<std::string> fichier;
    const char* commente;
};

class Demarrage : public ::testing::TestWithParam<CasDemarrage> {};

TEST_P(Demarrage, FormLoadLeavesTheStartUpState)
{
    Banc banc(GetParam().fichier);
    const Form1& f = banc.f;
    const BureauTest& bureau = banc.bureau;

    EXPECT_EQ(f.Commente, GetParam().commente);
    EXPECT_EQ(f.numModele, 1);
    EXPECT_EQ(f.liste.nbModeles, static_cast<int>(GetParam().fichier.size()));
    for (Bouton b : {Bouton::libre, Bouton::modele, Bouton::precedant, Bouton::suivant, Bouton::Corrige})
        EXPECT_TRUE(f.visible(b));
    for (Bouton b : {Bouton::corriger, Bouton::sauve, Bouton::supprime})
        EXPECT_FALSE(f.visible(b));
    // The grids are white although the twelve models of the first row are all black, so loading
    // the list must not put a model on the boards.
    for (NumGrille g : toutesLesGrilles)
        EXPECT_EQ(motif(f.plateau.grille(g)), std::string(45, '0'));
    for (int i = 0; i < nbCellules; ++i) {
        EXPECT_TRUE(f.plateau.Text1[i].ouverte);
        EXPECT_TRUE(f.plateau.Text2[i].ouverte);
        EXPECT_FALSE(f.plateau.Text3[i].ouverte);
        EXPECT_TRUE(f.plateau.Text4[i].ouverte);
    }
    EXPECT_EQ(f.plateau.Shape4, Couleur::JauneClair);
    EXPECT_EQ(f.plateau.Shape6, Couleur::JauneClair);
    // One sum covers four checks: as no count is negative, 0 means no beep, no ending, no box and
    // no prompt.
    EXPECT_EQ(bureau.bips + bureau.fins + static_cast<int>(bureau.boites.size() + bureau.invites.size()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, Demarrage,
    ::testing::Values(
        CasDemarrage{"douze", std::vector<std::string>(12, std::string(45, '1')), "Modèles :  12"},
        CasDemarrage{"un", {std::string(45, '0')}, "Modèles :  1"},
        CasDemarrage{"vide", {}, "Modèles :  0"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

} // namespace
