// The pupil's steps of the core bench: each word reaches its handler, and a
// step that the pupil could not take, or a word that is no step, stops the
// test instead of passing unseen.

#include "tests/support/banc.h"
#include "tests/support/pas.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace plivarel;
using namespace plivarel::test;

namespace {

TEST(Pas, EachWordPlaysItsHandlerAndCellListsClickEachCell)
{
    Banc b({modeleAvec({0}), modeleAvec({1}), modeleAvec({2})});
    b.joue("Libre 1:0,8 4:44");
    EXPECT_EQ(motif(b.f.plateau.Text1), modeleAvec({0, 8}));
    EXPECT_EQ(motif(b.f.plateau.Text4), modeleAvec({44}));
    b.joue(">><");
    EXPECT_EQ(b.f.numModele, 2); // from start-up's 1: 2, 0, then back to 2
    b.joue("Vérifie Corriger Aide APropos");
    EXPECT_EQ(b.bureau.boites.size(), 2u);
    b.bureau.reponses.push_back("Grûnel");
    b.joue("Gestion");
    EXPECT_TRUE(b.f.visible(Bouton::sauve));
    b.joue("Cache Quitter");
    EXPECT_FALSE(b.f.visible(Bouton::sauve));
    EXPECT_EQ(b.bureau.fins, 1);
}

TEST(Pas, AStepOnAHiddenButtonOrAWordThatIsNoStepIsRefused)
{
    Banc b({modeleAvec({0})});
    EXPECT_THROW(b.joue("Corriger"), std::logic_error);
    EXPECT_THROW(b.joue("Sauve"), std::logic_error);
    for (const char* mot : {"Verifie", "5:0", "1:45", "1:-1", "2:", "2:3,", "x:1"})
        EXPECT_THROW(lisPas(mot), std::invalid_argument) << mot;
}

} // namespace
