// A program killed at any moment of a rewrite of "modeles.txt" leaves the
// file whole: either the list before the rewrite or the list after it, and
// no temporary file of an interrupted rewrite is ever loaded as models.
// The writer says, in a byte of shared memory, whether it was inside a
// rewrite when it was killed.
//
// PLIVAREL_GRAINE fixes the seed of the kill times (printed by every run).

#include "models/remplace.h"
#include "tests/support/outils.h"

#include <gtest/gtest.h>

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

TEST(Coupure, AKillDuringARewriteLeavesTheOldOrTheNewListWhole)
{
    const std::uint64_t graine = std::getenv("PLIVAREL_GRAINE")
                                     ? std::strtoull(std::getenv("PLIVAREL_GRAINE"), nullptr, 10)
                                     : std::random_device{}();
    std::mt19937_64 gen(graine);
    std::uniform_int_distribution<int> attente(0, 20'000); // microseconds after the first rewrite begins
    constexpr int coupures = 250;

    DossierTemporaire dossier;
    const std::vector<std::string> ancienne = modelesDistincts(600);
    const std::string dessin = modeleAvec({0, 4, 8, 22, 36, 40, 44});
    std::vector<std::string> nouvelle = ancienne;
    nouvelle.push_back(dessin);
    const std::string fichierAncien = fichierDe(ancienne);
    const std::string fichierNouveau = fichierDe(nouvelle);
    int nouveaux = 0;
    int dansUneReecriture = 0;
    std::set<std::string> vus;
    const fs::path phase = dossier.chemin() / "phase";
    for (int n = 0; n < coupures; ++n) {
        SCOPED_TRACE("seed " + std::to_string(graine) + ", kill " + std::to_string(n));
        // Each writer starts from the base list, whatever the last one left.
        ecritFichier(nomFichierModeles, fichierAncien);
        ecritFichier(phase, "0");
        int tube[2];
        ASSERT_EQ(::pipe(tube), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, tube[0]);
        std::string exe = PLIVAREL_ECRIVAIN;
        std::string arg = dessin;
        std::string argPhase = phase.string();
        char* argv[] = {exe.data(), arg.data(), argPhase.data(), nullptr};
        pid_t fils = 0;
        ASSERT_EQ(::posix_spawn(&fils, exe.c_str(), &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(tube[1]);
        char pret = 0;
        const bool demarre = ::read(tube[0], &pret, 1) == 1;
        ::close(tube[0]);
        if (demarre)
            std::this_thread::sleep_for(std::chrono::microseconds(attente(gen)));
        ::kill(fils, SIGKILL);
        int statut = 0;
        ::waitpid(fils, &statut, 0);
        ASSERT_TRUE(demarre) << "the writer ended before its first rewrite, status " << statut;
        ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << "status " << statut;
        dansUneReecriture += litFichier(phase) == "1";

        const std::string contenu = litFichier(nomFichierModeles);
        ASSERT_TRUE(contenu == fichierAncien || contenu == fichierNouveau)
            << "modeles.txt holds " << contenu.size() << " bytes, neither list";
        nouveaux += contenu == fichierNouveau;

        // Temporary files of earlier kills are left in the folder on
        // purpose: however many there are, only the file itself is loaded.
        ListeModeles liste;
        chargeModeles(liste);
        const std::vector<std::string>& attendue = contenu == fichierNouveau ? nouvelle : ancienne;
        ASSERT_EQ(liste.nbModeles, static_cast<int>(attendue.size()));
        ASSERT_TRUE(std::equal(attendue.begin(), attendue.end(), liste.modeles.begin()));
        for (const std::string& t : temporaires(dossier.chemin()))
            vus.insert(t);
    }
    std::cout << coupures << " kills, seed " << graine << ": " << nouveaux << " left the longer list, "
              << dansUneReecriture << " landed inside a rewrite, " << vus.size()
              << " left a temporary file" << std::endl;
    // The kills must land inside rewrites, or the test shows nothing.
    EXPECT_GT(dansUneReecriture, 0);
}

} // namespace
