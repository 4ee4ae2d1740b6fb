// `plivarel --mot-de-passe` replaces the hash in the setting file beside the
// program, and nothing else; a mismatch or an empty answer changes nothing.

#include "models/motdepasse.h"
#include "tests/support/outils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>

using namespace plivarel;
using namespace plivarel::test;
namespace fs = std::filesystem;

namespace {

// A copy of the program in a temporary folder, with the distributed setting
// beside it, so that the test never touches the build tree's setting.
class Commande : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy_file(PLIVAREL_PROGRAMME, dossier.chemin() / "plivarel");
        fs::copy_file(reglageDistribue(), reglage());
    }

    fs::path reglage() const { return dossier.chemin() / "motdepasse"; }

    // Runs the copy with these arguments and this standard input; returns
    // its exit status and fills sortie with what it printed.
    int lance(const std::string& arguments, const std::string& entree, std::string& sortie)
    {
        ecritFichier(dossier.chemin() / "entree", entree);
        const std::string commande = "'" + (dossier.chemin() / "plivarel").string() + "' " + arguments
                                     + " < '" + (dossier.chemin() / "entree").string() + "' 2>&1";
        FILE* f = ::popen(commande.c_str(), "r");
        if (!f)
            return -1;
        char tampon[256];
        while (std::fgets(tampon, sizeof tampon, f))
            sortie += tampon;
        const int statut = ::pclose(f);
        return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    }

    bool accepte(std::string essai) const { return MotDePasse(reglage().string()).verifie(essai); }

    DossierTemporaire dossier;
};

TEST_F(Commande, TwoEqualAnswersReplaceThePasswordByItsHashOnly)
{
    std::string sortie;
    ASSERT_EQ(lance("--mot-de-passe", "Maîtresse 2\nMaîtresse 2\n", sortie), 0) << sortie;
    const std::string contenu = litFichier(reglage());
    EXPECT_EQ(contenu.rfind("$argon2id$", 0), 0u);
    EXPECT_EQ(contenu.find("Maîtresse"), std::string::npos);
    EXPECT_EQ(sortie.find("Maîtresse"), std::string::npos);
    EXPECT_TRUE(accepte("Maîtresse 2"));
    EXPECT_FALSE(accepte("Grûnel"));
    for (const auto& e : fs::directory_iterator(dossier.chemin()))
        EXPECT_EQ(e.path().filename().string().find("motdepasse."), std::string::npos) << e.path();
}

TEST_F(Commande, AMismatchOrAnEmptyAnswerChangesNothing)
{
    const std::string avant = litFichier(reglage());
    for (const char* entree : {"un\ndeux\n", "\n\n", ""}) {
        std::string sortie;
        EXPECT_EQ(lance("--mot-de-passe", entree, sortie), 1) << sortie;
        EXPECT_EQ(litFichier(reglage()), avant);
    }
    EXPECT_TRUE(accepte("Grûnel"));
}

TEST_F(Commande, AnyOtherArgumentIsAUsageError)
{
    // What Qt leaves of its own options is refused as well; -platform
    // offscreen lets Qt start without a display.
    for (const char* arguments : {"--aide", "--mot-de-passe en-trop", "modeles.txt",
                                  "-platform offscreen -inconnue", "-style Fusion -platform offscreen -x"}) {
        std::string sortie;
        EXPECT_EQ(lance(arguments, "", sortie), 2) << arguments;
        EXPECT_NE(sortie.find("--mot-de-passe"), std::string::npos);
    }
    EXPECT_TRUE(accepte("Grûnel"));
}

// Qt takes its own options out of the command line, wherever they stand,
// and leaves ours to the program: the password command still runs (Qt
// starts offscreen, no display needed), --version still answers.
TEST_F(Commande, QtsOwnOptionsLeaveOursToTheProgram)
{
    std::string sortie;
    ASSERT_EQ(lance("-platform offscreen -style Fusion --mot-de-passe", "Craie 3\nCraie 3\n", sortie), 0) << sortie;
    EXPECT_TRUE(accepte("Craie 3"));
    ASSERT_EQ(lance("--mot-de-passe -platform offscreen", "Craie 4\nCraie 4\n", sortie), 0) << sortie;
    EXPECT_TRUE(accepte("Craie 4"));
    sortie.clear();
    EXPECT_EQ(lance("-reverse --version", "", sortie), 0) << sortie;
    EXPECT_EQ(sortie.rfind("plivarel ", 0), 0u) << sortie;
}

} // namespace
