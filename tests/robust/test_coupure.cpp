// A program killed at any moment of a rewrite of "modeles.txt" leaves the
// file whole: either the list before the rewrite or the list after it, and
// no temporary file of an interrupted rewrite is ever loaded as models.
//
// Kills at fixed points of the rewrite (the writer stops itself there), then
// kills at random times. PLIVAREL_GRAINE changes the seed of the random
// kill times (printed by every run; a fixed one by default).
//
// What makes the rewrite last through a power cut is seen from outside too:
// a real save run under strace makes the system calls that flush the new
// file before its rename and the folder after it.

#include "fichiers/remplace.h"
#include "tests/support/listes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string_view>
#include <thread>
#include <vector>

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

// ---------------------------------------------------------------------------
// The system calls of a real save, as strace reports them.

// One line of strace -y: the call's name, its arguments as written (a
// descriptor shows as "3</its/path>") and its result.
struct Appel {
    std::string nom;
    std::string arguments;
    std::string resultat;
};

std::vector<Appel> litTrace(const fs::path& trace)
{
    std::vector<Appel> v;
    std::ifstream f(trace);
    for (std::string l; std::getline(f, l);) {
        // strace pads the result to a column: "fsync(3</tmp/x>)      = 0".
        const std::size_t parenthese = l.find('(');
        const std::size_t egal = l.rfind(" = ");
        const std::size_t fermee = egal == std::string::npos ? egal : l.find_last_not_of(' ', egal);
        if (parenthese == std::string::npos || fermee == std::string::npos || l[fermee] != ')' || fermee < parenthese)
            continue; // a signal, an exit, an unfinished call
        v.push_back({l.substr(0, parenthese), l.substr(parenthese + 1, fermee - parenthese - 1), l.substr(egal + 3)});
    }
    return v;
}

// The descriptor number at the start of a text ("4</tmp/x/#12>(deleted)").
int descripteur(std::string_view t)
{
    int n = -1;
    for (std::size_t i = 0; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
        n = (n < 0 ? 0 : n * 10) + (t[i] - '0');
    return n;
}

// The path that strace -y gives a descriptor argument ("3</tmp/x>").
std::string cheminDe(std::string_view argument)
{
    const std::size_t debut = argument.find('<');
    const std::size_t fin = argument.find('>', debut);
    return debut == std::string_view::npos || fin == std::string_view::npos
               ? std::string()
               : std::string(argument.substr(debut + 1, fin - debut - 1));
}

// What the new model file went through, in order, a run of writes told once:
// "write", "fsync of the new file", "rename over modeles.txt", "fsync of
// the folder". The new file is the one opened for writing in the folder
// (O_TMPFILE, or a temporary created there); other calls are left out.
std::vector<std::string> etapesDeLaSauvegarde(const std::vector<Appel>& appels, const std::string& dossier,
                                              long& octetsEcrits)
{
    std::vector<std::string> etapes;
    const auto note = [&](const std::string& e) {
        if (etapes.empty() || etapes.back() != e || e != "write")
            etapes.push_back(e);
    };
    int fichier = -1;
    octetsEcrits = 0;
    for (const Appel& a : appels) {
        const int premier = descripteur(a.arguments);
        if (a.nom == "openat" || a.nom == "open" || a.nom == "creat") {
            const bool ecriture = a.arguments.find("O_WRONLY") != std::string::npos
                                  || a.arguments.find("O_RDWR") != std::string::npos || a.nom == "creat";
            const bool nouveau = a.arguments.find("O_TMPFILE") != std::string::npos
                                 || a.arguments.find("O_CREAT") != std::string::npos || a.nom == "creat";
            if (ecriture && nouveau && cheminDe(a.resultat).rfind(dossier + "/", 0) == 0)
                fichier = descripteur(a.resultat);
        } else if (a.nom == "write" || a.nom == "pwrite64" || a.nom == "writev") {
            if (premier == fichier && fichier >= 0) {
                note("write");
                octetsEcrits += std::atol(a.resultat.c_str());
            }
        } else if (a.nom == "fsync" || a.nom == "fdatasync") {
            if (premier == fichier && fichier >= 0)
                note("fsync of the new file");
            else if (cheminDe(a.arguments) == dossier)
                note("fsync of the folder");
        } else if (a.nom == "rename" || a.nom == "renameat" || a.nom == "renameat2") {
            const std::string cible = std::string("\"") + nomFichierModeles + "\"";
            if (a.resultat.rfind("0", 0) == 0 && a.arguments.find(cible) != std::string::npos
                && a.arguments.find(cible) > a.arguments.find(','))
                note("rename over modeles.txt");
        } else if (a.nom == "close" && premier == fichier) {
            fichier = -1;
        }
    }
    return etapes;
}

// A save by the window's handler, in the writer, under strace: the kernel
// sees the new list written, the new file flushed, its rename over the
// model file, then the folder flushed, in that order, and nothing of it
// twice. The order test of the core drives the same calls through a seam;
// this one sees that the seam's own functions make the real calls.
TEST(Coupure, ARealSaveWritesFlushesRenamesThenFlushesTheFolderInThatOrder)
{
    DossierTemporaire dossier;
    ecritFichier(nomFichierModeles, fichierDe(ancienne));
    const std::string dossierReel = fs::canonical(dossier.chemin()).string();
    const fs::path trace = dossier.chemin() / "trace";
    // LeakSanitizer cannot run in a traced process: the sanitizers' run
    // looks for leaks of the same save in the other tests.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> arguments{"strace", "-qq", "-y", "-o", trace.string(),
                                       "-e", "trace=open,openat,creat,write,pwrite64,writev,close,fsync,fdatasync,"
                                             "rename,renameat,renameat2",
                                       "-E", std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":detect_leaks=0",
                                       PLIVAREL_ECRIVAIN, dessin, "une-sauvegarde"};
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // The writer's "p" is of no use here.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int lance = ::posix_spawnp(&pid, "strace", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(lance, 0) << "strace could not be started: it is in tools/paquets-debian.txt";
    int statut = 0;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (::waitpid(pid, &statut, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > fin) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &statut, 0);
            FAIL() << "the traced save did not end within a minute";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0)
        << "status " << statut << " of strace and the writer (1: the save was refused)";
    ASSERT_EQ(litFichier(nomFichierModeles), fichierDe(nouvelle));

    long octets = 0;
    const std::vector<std::string> etapes = etapesDeLaSauvegarde(litTrace(trace), dossierReel, octets);
    EXPECT_EQ(etapes, (std::vector<std::string>{"write", "fsync of the new file", "rename over modeles.txt",
                                                 "fsync of the folder"}))
        << "in the trace " << trace;
    EXPECT_EQ(octets, static_cast<long>(fichierDe(nouvelle).size())) << "bytes written to the new file";
}

} // namespace
