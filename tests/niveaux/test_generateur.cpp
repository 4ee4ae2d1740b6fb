// New models of a chosen level: what every generated model is, over many
// seeds; the same seed giving the same models; the requests refused, and
// the space of a level less the existing models, which levels 1 and 2 can
// run out of.

#include "niveaux/generateur.h"
#include "niveaux/mesure.h"
#include "tests/support/fichiers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace plivarel;
using namespace plivarel::test;

namespace {

std::vector<std::string> modelesDeDepart() { return lignesDe(litFichier(PLIVAREL_SOURCE_DIR "/data/modeles.txt")); }

// Each model of g is in the model file's format, of level k (one piece at
// levels 1 to 3), and new: not in `vus`, which gets it.
void verifieNouveaux(const Generation& g, int k, std::set<std::string>& vus)
{
    for (const std::string& s : g.modeles) {
        ASSERT_EQ(s.size(), 45u) << s;
        ASSERT_EQ(s.find_first_not_of("01"), std::string::npos) << s;
        const Mesure m = mesure(s);
        ASSERT_EQ(m.niveau, k) << s;
        if (k <= 3) {
            ASSERT_EQ(m.plateau1.morceaux, 1) << s;
        }
        ASSERT_TRUE(vus.insert(s).second) << s << " given twice, or an existing model";
    }
}

TEST(Generateur, EveryModelIsNewOfTheLevelAskedAndAFigureUpToLevelThree)
{
    const std::vector<std::string> depart = modelesDeDepart();
    for (int k = niveauMin; k <= niveauMax; ++k) {
        SCOPED_TRACE("level " + std::to_string(k));
        for (std::uint64_t graine = 0; graine < 150; ++graine) {
            const Generation g = genereModeles(20, k, graine, depart);
            ASSERT_EQ(g.refus, RefusGeneration::aucun) << "seed " << graine;
            ASSERT_EQ(g.modeles.size(), 20u);
            std::set<std::string> vus(depart.begin(), depart.end());
            verifieNouveaux(g, k, vus);
        }
        // The largest requests, on a few seeds (level 1 holds 65 models).
        for (std::uint64_t graine : {1u, 2u, 3u}) {
            const Generation g = genereModeles(k == 1 ? 61 : nbGeneresMax, k, graine, depart);
            ASSERT_EQ(g.refus, RefusGeneration::aucun) << "seed " << graine;
            std::set<std::string> vus(depart.begin(), depart.end());
            verifieNouveaux(g, k, vus);
        }
    }
}

TEST(Generateur, TheSameSeedGivesTheSameModelsAndFewerAreTheFirstOnes)
{
    const std::vector<std::string> depart = modelesDeDepart();
    for (int k = niveauMin; k <= niveauMax; ++k) {
        const Generation a = genereModeles(40, k, 12345, depart);
        const Generation b = genereModeles(40, k, 12345, depart);
        const Generation court = genereModeles(15, k, 12345, depart);
        const Generation autre = genereModeles(40, k, 12346, depart);
        EXPECT_EQ(a.modeles, b.modeles) << "level " << k;
        EXPECT_TRUE(std::equal(court.modeles.begin(), court.modeles.end(), a.modeles.begin())) << "level " << k;
        EXPECT_NE(a.modeles, autre.modeles) << "level " << k;
    }
    EXPECT_NE(graineFraiche(), graineFraiche());
}

struct CasRefus {
    int n, niveau;
    RefusGeneration refus;
};

TEST(Generateur, RefusesACountOrALevelOutOfBoundsAndMoreThanALevelHolds)
{
    const CasRefus cas[] = {
        {0, 3, RefusGeneration::nombre},      {-1, 3, RefusGeneration::nombre},
        {1002, 3, RefusGeneration::nombre},   {1, 0, RefusGeneration::niveau},
        {1, 6, RefusGeneration::niveau},      {nbGeneresMax, 1, RefusGeneration::tropPeu},
    };
    for (const CasRefus& c : cas) {
        const Generation g = genereModeles(c.n, c.niveau, 1);
        EXPECT_EQ(g.refus, c.refus) << c.n << " models of level " << c.niveau;
        EXPECT_TRUE(g.modeles.empty());
    }
    EXPECT_EQ(genereModeles(nbGeneresMax, 1, 1).disponibles, 65);
}

// Every model of level `niveau` whose black cells, at most `reste` more,
// are among cellules[depuis...]: brute force over the cell sets.
void parcours(const std::vector<int>& cellules, std::size_t depuis, int reste, std::string& s, int niveau,
              std::set<std::string>& trouves)
{
    if (mesure(s).niveau == niveau)
        trouves.insert(s);
    if (reste == 0)
        return;
    for (std::size_t k = depuis; k < cellules.size(); ++k) {
        s[static_cast<std::size_t>(cellules[k])] = '1';
        parcours(cellules, k + 1, reste - 1, s, niveau, trouves);
        s[static_cast<std::size_t>(cellules[k])] = '0';
    }
}

// The figures of a level that the table keeps near the axis: every set of
// at most its number of cells within its lines.
std::set<std::string> tousDuNiveau(int niveau)
{
    const LimitesNiveau& l = tableNiveaux[static_cast<std::size_t>(niveau - 1)];
    std::vector<int> cellules;
    for (int i = 9 * (5 - l.eloignement); i < 45; ++i)
        cellules.push_back(i);
    std::string s(45, '0');
    std::set<std::string> trouves;
    parcours(cellules, 0, l.noires, s, niveau, trouves);
    // The blank model is level 1 but no figure: never generated.
    trouves.erase(s);
    return trouves;
}

// Levels 1 and 2 are small enough to run out of. What the generator can
// give is the whole level less the existing models, however they are
// spelt: it says how many are left when asked for more, and gives them all
// when asked for exactly that many.
TEST(Generateur, GivesTheWholeLevelLessTheExistingModelsAndNoMore)
{
    for (int k : {1, 2}) {
        SCOPED_TRACE("level " + std::to_string(k));
        const std::set<std::string> niveau = tousDuNiveau(k);
        EXPECT_EQ(niveau.size(), k == 1 ? 65u : 1792u);

        // The first models given become existing models, black spelt "x".
        const int avant = std::min(nbGeneresMax, static_cast<int>(niveau.size()) - 5);
        const Generation premiers = genereModeles(avant, k, 99);
        ASSERT_EQ(premiers.refus, RefusGeneration::aucun);
        std::vector<std::string> existants;
        for (std::string s : premiers.modeles) {
            std::replace(s.begin(), s.end(), '1', 'x');
            existants.push_back(s);
        }
        const int reste = static_cast<int>(niveau.size()) - avant;

        const Generation trop = genereModeles(reste + 1, k, 4, existants);
        EXPECT_EQ(trop.refus, RefusGeneration::tropPeu);
        EXPECT_EQ(trop.disponibles, reste);
        EXPECT_TRUE(trop.modeles.empty());

        const Generation juste = genereModeles(reste, k, 4, existants);
        ASSERT_EQ(juste.refus, RefusGeneration::aucun);
        std::set<std::string> tout(premiers.modeles.begin(), premiers.modeles.end());
        tout.insert(juste.modeles.begin(), juste.modeles.end());
        EXPECT_EQ(tout, niveau);
    }
}

} // namespace
