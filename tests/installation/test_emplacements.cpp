// Where the password setting is looked up and written: the build tree's
// copy beside the program, the installation's configuration folder, the old
// place in the data folder; and where the parts opened on demand lie; on
// real trees of files.

#include "installation/emplacements.h"
#include "plivarel_config.h"
#include "tests/support/fichiers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace plivarel;
using namespace plivarel::test;
namespace fs = std::filesystem;

namespace {

// The trees below are laid out for the default install directories.
bool dispositionParDefaut()
{
    return std::string(PLIVAREL_BINDIR_VERS_PREFIXE) == ".." && std::string(PLIVAREL_SYSCONFDIR) == "etc"
           && std::string(PLIVAREL_DATADIR_REL) == "share/plivarel"
           && std::string(PLIVAREL_PARTIES_REL) == "lib/plivarel";
}

struct CasPrefixe {
    const char* nom;
    const char* prefixe;
    const char* configuration;
};

void PrintTo(const CasPrefixe& c, std::ostream* os) { *os << c.prefixe; }

class DossierConfiguration : public ::testing::TestWithParam<CasPrefixe> {};

// The same folders as CMake's CMAKE_INSTALL_FULL_SYSCONFDIR for these
// prefixes, which is where the install step puts the setting.
TEST_P(DossierConfiguration, FollowsTheGnuRuleForTheConfigurationFolder)
{
    if (!dispositionParDefaut())
        GTEST_SKIP() << "install directories other than the default ones";
    EXPECT_EQ(dossierConfiguration(GetParam().prefixe), fs::path(GetParam().configuration));
}

INSTANTIATE_TEST_SUITE_P(
    Prefixes, DossierConfiguration,
    ::testing::Values(CasPrefixe{"Usr", "/usr", "/etc"}, CasPrefixe{"Racine", "/", "/etc"},
                      CasPrefixe{"UsrLocal", "/usr/local", "/usr/local/etc"},
                      CasPrefixe{"Opt", "/opt/plivarel", "/etc/opt/plivarel"},
                      CasPrefixe{"DossierPersonnel", "/home/ana/plivarel", "/home/ana/plivarel/etc"}),
    [](const ::testing::TestParamInfo<CasPrefixe>& i) { return std::string(i.param.nom); });

struct CasArbre {
    const char* nom;
    std::vector<const char*> fichiers;  // made in the tree, empty
    const char* dossierProgramme;
    const char* lu;
    const char* ecrit;
};

void PrintTo(const CasArbre& c, std::ostream* os) { *os << c.nom; }

class Arbre : public ::testing::TestWithParam<CasArbre> {};

TEST_P(Arbre, TheSettingIsReadAndWrittenWhereTheLayoutKeepsIt)
{
    if (!dispositionParDefaut())
        GTEST_SKIP() << "install directories other than the default ones";
    const CasArbre& cas = GetParam();
    DossierTemporaire dossier;
    // The tree's own absolute path, normalised as the program sees its own
    // folder through /proc/self/exe.
    const fs::path racine = fs::canonical(dossier.chemin());
    for (const char* f : cas.fichiers) {
        fs::create_directories((racine / f).parent_path());
        ecritFichier(racine / f, "");
    }
    const PlacesReglage places = placesReglage(racine / cas.dossierProgramme);
    EXPECT_EQ(places.lu, racine / cas.lu);
    EXPECT_EQ(places.ecrit, racine / cas.ecrit);
}

INSTANTIATE_TEST_SUITE_P(
    Dispositions, Arbre,
    ::testing::Values(
        CasArbre{"ArbreDeConstruction", {"build/plivarel", "build/motdepasse"}, "build",
                 "build/motdepasse", "build/motdepasse"},
        // A copy removed by hand: every password is wrong, and a new one
        // goes back beside the program.
        CasArbre{"ArbreDeConstructionSansReglage", {"build/plivarel"}, "build",
                 "build/motdepasse", "build/motdepasse"},
        // A build tree in a shared folder: a setting that someone else put
        // in "etc" or "share" above it is not taken.
        CasArbre{"ArbreDeConstructionSousUnReglagePlace",
                 {"build/plivarel", "build/motdepasse", "etc/plivarel/motdepasse",
                  "share/plivarel/motdepasse"},
                 "build", "build/motdepasse", "build/motdepasse"},
        CasArbre{"InstalleDansLeDossierDeConfiguration",
                 {"p/bin/plivarel", "p/share/plivarel/modeles.txt", "p/etc/plivarel/motdepasse"}, "p/bin",
                 "p/etc/plivarel/motdepasse", "p/etc/plivarel/motdepasse"},
        CasArbre{"ConfigurationAvantAnciennePlace",
                 {"p/bin/plivarel", "p/share/plivarel/modeles.txt", "p/etc/plivarel/motdepasse",
                  "p/share/plivarel/motdepasse"},
                 "p/bin", "p/etc/plivarel/motdepasse", "p/etc/plivarel/motdepasse"},
        // An older installation: its password still opens the management,
        // and the next one goes to the configuration folder, which then wins.
        CasArbre{"AnciennePlaceSiLaConfigurationManque",
                 {"p/bin/plivarel", "p/share/plivarel/modeles.txt", "p/share/plivarel/motdepasse"}, "p/bin",
                 "p/share/plivarel/motdepasse", "p/etc/plivarel/motdepasse"},
        CasArbre{"InstalleSansReglage", {"p/bin/plivarel", "p/share/plivarel/modeles.txt"}, "p/bin",
                 "p/etc/plivarel/motdepasse", "p/etc/plivarel/motdepasse"}),
    [](const ::testing::TestParamInfo<CasArbre>& i) { return std::string(i.param.nom); });

// A part beside the program is the build tree's; an installed program's
// parts are in <prefix>/lib/plivarel, whether they are there or not.
TEST(CheminPartie, BesideTheProgramInTheBuildTreeElseInTheFolderOfPartsOfThePrefix)
{
    if (!dispositionParDefaut())
        GTEST_SKIP() << "install directories other than the default ones";
    DossierTemporaire dossier;
    const fs::path racine = fs::canonical(dossier.chemin());
    for (const char* f : {"build/plivarel", "build/plivarel-fiches.so", "p/bin/plivarel",
                          "p/lib/plivarel/plivarel-fiches.so", "p/bin/plivarel-autre.so"}) {
        fs::create_directories((racine / f).parent_path());
        ecritFichier(racine / f, "");
    }
    EXPECT_EQ(cheminPartie(racine / "build", "plivarel-fiches.so"), racine / "build/plivarel-fiches.so");
    EXPECT_EQ(cheminPartie(racine / "p/bin", "plivarel-fiches.so"), racine / "p/lib/plivarel/plivarel-fiches.so");
    EXPECT_EQ(cheminPartie(racine / "p/bin", "plivarel-mot-de-passe.so"),
              racine / "p/lib/plivarel/plivarel-mot-de-passe.so");
    EXPECT_EQ(cheminPartie(racine / "p/bin", "plivarel-autre.so"), racine / "p/bin/plivarel-autre.so");
}

// The series of a level: in the folder niveaux/ beside the program in the
// build tree, else in the data folder of the prefix, whether it is there
// or not.
TEST(CheminSerie, BesideTheProgramInTheBuildTreeElseInTheDataFolderOfThePrefix)
{
    if (!dispositionParDefaut())
        GTEST_SKIP() << "install directories other than the default ones";
    DossierTemporaire dossier;
    const fs::path racine = fs::canonical(dossier.chemin());
    fs::create_directories(racine / "build/niveaux");
    fs::create_directories(racine / "p/bin");
    EXPECT_EQ(cheminSerie(racine / "build", 3), racine / "build/niveaux/niveau-3.txt");
    EXPECT_EQ(cheminSerie(racine / "p/bin", 5), racine / "p/share/plivarel/niveaux/niveau-5.txt");
}

} // namespace
