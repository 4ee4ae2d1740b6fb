// The window reads and writes the model file of its current folder, by the
// file's bare name.

#include "tests/support/banc.h"

#include <gtest/gtest.h>

using namespace plivarel;
using namespace plivarel::test;

namespace {

TEST(FichierModeles, FileOfTheCurrentDirectoryIsTheOneReadAndWritten)
{
    const std::string m0 = modeleAvec({0}), m8 = modeleAvec({8}), m44 = modeleAvec({44});
    DossierTemporaire premier;
    ecritFichier("modeles.txt", fichierDe({m0, m8}));
    {
        Banc second({m44});
        Form1& f = second.f;
        EXPECT_EQ(f.liste.nbModeles, 1);
        EXPECT_EQ(f.liste.modeles[0], m44);

        f.liste.modeles[1] = m8;
        ASSERT_TRUE(f.ecritModeles(1));
        EXPECT_EQ(litFichier(second.dossier.chemin() / "modeles.txt"), fichierDe({m44, m8}));
    }
    EXPECT_EQ(litFichier(premier.chemin() / "modeles.txt"), fichierDe({m0, m8}));
}

} // namespace
