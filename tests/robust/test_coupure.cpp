// A program killed at any moment of a rewrite of "modeles.txt" leaves the
// file whole: either the list before the rewrite or the list after it, and
// no temporary file of an interrupted rewrite is ever loaded as models.
//
// Kills at fixed points of the rewrite (the writer stops itself there), then
// kills at random times. PLIVAREL_GRAINE changes the seed of the random
// kill times (printed by every run; a fixed one by default).

#include "fichiers/remplace.h"
#include "tests/support/listes.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <thread>

extern char** environ;

using namespace plivarel;
using namespace plivarel::test;
namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t graineParDefaut = 20261222;

std::uint64_t graine()
{
    if (const char* g = std::getenv("PLIVAREL_GRAINE"))
        return std::strtoull(g, nullptr, 10);
    return graineParDefaut;
}

std::set<std::string> temporaires(const fs::path& dossier)
{
    std::set<std::string> t;
    for (const auto& e : fs::directory_iterator(dossier)) {
        const std::string nom = e.path().filename().string();
        if (nom.starts_with(CibleFichier(nomFichierModeles).prefixeTemporaire()))
            t.insert(nom);
    }
    return t;
}

// The writer (ecrivain.cpp) in the current folder, its standard output read
// here.
class Ecrivain {
public:
    explicit Ecrivain(const std::string& dessin, const std::string& arret = "")
    {
        int tube[2];
        if (::pipe(tube) != 0)
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, tube[0]);
        std::string exe = PLIVAREL_ECRIVAIN;
        std::string arg = dessin;
        std::string point = arret;
        char* argv[] = {exe.data(), arg.data(), arret.empty() ? nullptr : point.data(), nullptr};
        const int r = ::posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(tube[1]);
        lecture_ = tube[0];
        if (r != 0)
            throw std::runtime_error("posix_spawn");
    }
    ~Ecrivain()
    {
        tue();
        ::close(lecture_);
    }
    Ecrivain(const Ecrivain&) = delete;
    Ecrivain& operator=(const Ecrivain&) = delete;

    // Whether the writer wrote this byte within the deadline.
    bool attends(char attendu, std::chrono::milliseconds delai = std::chrono::seconds(20))
    {
        pollfd p{lecture_, POLLIN, 0};
        char c = 0;
        return ::poll(&p, 1, static_cast<int>(delai.count())) == 1 && ::read(lecture_, &c, 1) == 1 && c == attendu;
    }

    // SIGKILL and the exit status.
    int tue()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &statut_, 0);
            pid_ = -1;
        }
        return statut_;
    }

private:
    pid_t pid_ = -1;
    int lecture_ = -1;
    int statut_ = 0;
};

const std::vector<std::string> ancienne = modelesDistincts(600);
const std::string dessin = modeleAvec({0, 4, 8, 22, 36, 40, 44});
const std::vector<std::string> nouvelle = [] {
    std::vector<std::string> v = ancienne;
    v.push_back(dessin);
    return v;
}();

struct CasArret {
    const char* arret;
    bool nouvelleListe;        // the file afterwards
    bool temporaireDeLaNouvelle; // a temporary file holding the new list is left
};
void PrintTo(const CasArret& c, std::ostream* os) { *os << c.arret; }

class CoupureFixe : public ::testing::TestWithParam<CasArret> {};

// A kill between the write and the rename leaves the old file and the new
// content whole in a temporary file, which no load reads; a kill just after
// the rename leaves the new file and no temporary file.
TEST_P(CoupureFixe, KillAtAFixedPointLeavesTheOldOrTheNewListWhole)
{
    const CasArret& c = GetParam();
    DossierTemporaire dossier;
    ecritFichier(nomFichierModeles, fichierDe(ancienne));
    {
        Ecrivain e(dessin, c.arret);
        ASSERT_TRUE(e.attends('p')) << "the writer did not start";
        ASSERT_TRUE(e.attends('a')) << "the writer never reached the stop " << c.arret;
        const int statut = e.tue();
        ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << "status " << statut;
    }
    const std::vector<std::string>& attendue = c.nouvelleListe ? nouvelle : ancienne;
    EXPECT_TRUE(litFichier(nomFichierModeles) == fichierDe(attendue)) << "modeles.txt is not the expected list";
    const std::set<std::string> t = temporaires(dossier.chemin());
    if (c.temporaireDeLaNouvelle) {
        ASSERT_EQ(t.size(), 1u);
        EXPECT_TRUE(litFichier(*t.begin()) == fichierDe(nouvelle)) << "the temporary file is not the new list whole";
    } else {
        EXPECT_TRUE(t.empty());
    }
    ListeModeles liste;
    chargeModeles(liste);
    EXPECT_EQ(modelesCharges(liste), attendue);
}

INSTANTIATE_TEST_SUITE_P(Arrets, CoupureFixe,
                         ::testing::Values(CasArret{"avant-renommage", false, true},
                                           CasArret{"apres-renommage", true, false}),
                         [](const auto& p) {
                             return std::string(p.param.arret) == "avant-renommage" ? "avantRenommage"
                                                                                    : "apresRenommage";
                         });

TEST(Coupure, AKillAtARandomTimeDuringRewritesLeavesTheOldOrTheNewListWhole)
{
    const std::uint64_t g = graine();
    std::mt19937_64 gen(g);
    std::uniform_int_distribution<int> attente(0, 20'000); // microseconds after the first rewrite begins
    constexpr int coupures = 250;

    DossierTemporaire dossier;
    const std::string fichierAncien = fichierDe(ancienne);
    const std::string fichierNouveau = fichierDe(nouvelle);
    int nouveaux = 0;
    std::set<std::string> vus;
    for (int n = 0; n < coupures; ++n) {
        SCOPED_TRACE("seed " + std::to_string(g) + ", kill " + std::to_string(n));
        // Each writer starts from the base list, whatever the last one left.
        ecritFichier(nomFichierModeles, fichierAncien);
        Ecrivain e(dessin);
        const bool demarre = e.attends('p');
        if (demarre)
            std::this_thread::sleep_for(std::chrono::microseconds(attente(gen)));
        const int statut = e.tue();
        ASSERT_TRUE(demarre) << "the writer ended before its first rewrite, status " << statut;
        ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << "status " << statut;

        const std::string contenu = litFichier(nomFichierModeles);
        ASSERT_TRUE(contenu == fichierAncien || contenu == fichierNouveau)
            << "modeles.txt holds " << contenu.size() << " bytes, neither list";
        nouveaux += contenu == fichierNouveau;

        // Temporary files of earlier kills are left in the folder on
        // purpose: however many there are, only the file itself is loaded.
        ListeModeles liste;
        chargeModeles(liste);
        const std::vector<std::string>& attendue = contenu == fichierNouveau ? nouvelle : ancienne;
        ASSERT_EQ(modelesCharges(liste), attendue);
        for (const std::string& t : temporaires(dossier.chemin()))
            vus.insert(t);
    }
    std::cout << coupures << " kills, seed " << g << ": " << nouveaux << " left the longer list, "
              << vus.size() << " left a temporary file of an interrupted rewrite" << std::endl;
    // The kills must land on both sides of the renames, or this part shows
    // nothing. A temporary file is left only by a kill in the instant
    // between the naming of the new file and its rename, so that some runs
    // see none.
    EXPECT_GT(nouveaux, 0);
    EXPECT_LT(nouveaux, coupures);
}

} // namespace
