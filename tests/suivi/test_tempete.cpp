// 25 programs checking at once into one suivi/, 1,000 checks each, killed
// with SIGKILL at random times and started again where they stopped: the
// summary's reader gets back every line written before a kill, no line is
// merged with another or lands in another program's file, and a torn last
// line is counted as unreadable.
//
// Five first names, five programs each, as if each name were used on five
// computers at once. PLIVAREL_GRAINE changes the seed of the kill times
// (printed by every run; a fixed one by default).

#include "suivi/bilan.h"
#include "suivi/journal.h"
#include "tests/support/fichiers.h"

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
#include <iostream>
#include <map>
#include <random>
#include <set>

extern char** environ;

using namespace plivarel;
using namespace plivarel::test;
namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

namespace {

constexpr int places = 25;
constexpr int verificationsParPlace = 1000;
const std::string prenoms[] = {"Léa", "../x", ".", "Zoé-Marie", "Noé Dupont"};

std::uint64_t graine()
{
    if (const char* g = std::getenv("PLIVAREL_GRAINE"))
        return std::strtoull(g, nullptr, 10);
    return 20261222;
}

// The place and the check's number that a writer spelled in the cells
// (ecrivain.cpp), or nothing for cells that no writer wrote.
std::optional<std::pair<int, int>> auteur(std::string_view modele)
{
    long bits = 0;
    for (int i = 0; i < 45; ++i) {
        if (modele[static_cast<std::size_t>(i)] == '1') {
            if (i >= 30)
                return std::nullopt;
            bits |= 1L << i;
        }
    }
    return std::pair{static_cast<int>(bits & 31), static_cast<int>(bits >> 5)};
}

// One place: its writer when running, and the checks it has confirmed.
struct Place {
    int suivante = 0; // the first check not confirmed
    pid_t pid = -1;
    int sortie = -1;  // the writer's standard output
    std::string recu;
    std::optional<Horloge::time_point> tue; // when it is killed
    int tues = 0;
    int lances = 0;
};

void lance(Place& p, int numero, const std::string& dossier)
{
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    std::string exe = PLIVAREL_ECRIVAIN_SUIVI;
    std::string d = dossier;
    std::string prenom = prenoms[numero % 5];
    std::string place = std::to_string(numero);
    std::string debut = std::to_string(p.suivante);
    std::string fin = std::to_string(verificationsParPlace);
    char* argv[] = {exe.data(), d.data(), prenom.data(), place.data(), debut.data(), fin.data(), nullptr};
    ASSERT_EQ(::posix_spawn(&p.pid, exe.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(tube[1]);
    p.sortie = tube[0];
    p.recu.clear();
    ++p.lances;
}

// Takes the confirmed numbers out of what the writer printed.
void lisSortie(Place& p)
{
    char tampon[4096];
    const ssize_t n = ::read(p.sortie, tampon, sizeof tampon);
    if (n > 0)
        p.recu.append(tampon, static_cast<std::size_t>(n));
    for (std::size_t fin; (fin = p.recu.find('\n')) != std::string::npos;) {
        const int k = std::stoi(p.recu.substr(0, fin));
        EXPECT_EQ(k, p.suivante) << "confirmed out of order";
        p.suivante = k + 1;
        p.recu.erase(0, fin + 1);
    }
}

// Every check of the record, in the order read, with its file.
struct Collecte : LecteurSuivi {
    struct Vue {
        std::string fichier, prenom;
        LigneSuivi ligne;
    };
    std::vector<Vue> lignes;
    FichierSuivi courant;
    void debutFichier(const FichierSuivi& f) override { courant = f; }
    void ligne(const VueLigneSuivi& v) override { lignes.push_back({courant.nom, courant.prenom, copieLigne(v)}); }
};

TEST(Tempete, KilledWritersLoseNoWrittenLineAndMergeNone)
{
    DossierTemporaire d;
    const std::string dossier = d.chemin().string();
    const std::uint64_t g = graine();
    std::cout << "seed " << g << " (PLIVAREL_GRAINE)\n";
    std::mt19937_64 hasard(g);
    std::array<Place, places> p{};

    const auto debut = Horloge::now();
    for (;;) {
        bool enCours = false;
        for (int i = 0; i < places; ++i) {
            Place& pl = p[static_cast<std::size_t>(i)];
            if (pl.pid < 0 && pl.suivante < verificationsParPlace) {
                lance(pl, i, dossier);
                // Seven starts in eight are killed 0.1 to 3 ms later (a
                // writer checks for a few ms), the writer being anywhere
                // in its loop: starting, making its file, writing a line.
                if (hasard() % 8 != 0)
                    pl.tue = Horloge::now() + std::chrono::microseconds(100 + hasard() % 2900);
                else
                    pl.tue.reset();
            }
            enCours = enCours || pl.pid >= 0;
        }
        if (!enCours)
            break;
        ASSERT_LT(Horloge::now() - debut, std::chrono::minutes(5)) << "the writers do not finish";

        std::vector<pollfd> attente;
        for (const Place& pl : p)
            if (pl.pid >= 0)
                attente.push_back({pl.sortie, POLLIN, 0});
        ::poll(attente.data(), attente.size(), 1);
        for (Place& pl : p) {
            if (pl.pid < 0)
                continue;
            pollfd un{pl.sortie, POLLIN, 0};
            const bool tuer = pl.tue && Horloge::now() >= *pl.tue;
            if (tuer)
                ::kill(pl.pid, SIGKILL);
            if (!tuer && (::poll(&un, 1, 0) <= 0 || !(un.revents & (POLLIN | POLLHUP))))
                continue;
            if (!tuer) {
                const std::size_t avant = pl.recu.size();
                const int suivante = pl.suivante;
                lisSortie(pl);
                if (pl.recu.size() != avant || pl.suivante != suivante || !(un.revents & POLLHUP))
                    continue;
                // POLLHUP with nothing more to read: the writer has ended.
            }
            int statut = 0;
            ::waitpid(pl.pid, &statut, 0);
            // What a killed writer had confirmed is still in the pipe.
            ::fcntl(pl.sortie, F_SETFL, 0);
            for (std::size_t taille = 0;; taille = pl.recu.size()) {
                const int suivante = pl.suivante;
                lisSortie(pl);
                if (pl.recu.size() == taille && pl.suivante == suivante)
                    break;
            }
            ::close(pl.sortie);
            // A writer that ended before its kill time came is no kill.
            pl.tues += WIFSIGNALED(statut) ? 1 : 0;
            if (!WIFSIGNALED(statut)) {
                EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << "writer status " << statut;
            }
            pl.pid = -1;
        }
    }
    int tues = 0, lances = 0;
    for (const Place& pl : p) {
        tues += pl.tues;
        lances += pl.lances;
    }
    std::cout << lances << " writers started, " << tues << " killed\n";

    // A kill can tear the line being written: the kernel stops a write to a
    // file between two of its pages when the writer is killed, so a line
    // that crosses a page boundary of its file may be left without its end.
    // Such a file ends without its LF, and that last line is the only one
    // the reader may count as unreadable.
    const fs::path s = d.chemin() / nomDossierSuivi;
    std::set<std::string> dechires;
    for (const fs::directory_entry& e : fs::directory_iterator(s)) {
        const std::string contenu = litFichier(e.path());
        if (!contenu.empty() && contenu.back() != '\n')
            dechires.insert(e.path().filename().string());
    }

    // Every line read is one that a writer wrote, whole, in its own file.
    Collecte collecte;
    const LectureSuivi lecture = litSuivi(dossier, collecte);
    EXPECT_EQ(lecture.lignesIllisibles, static_cast<std::int64_t>(dechires.size()));
    EXPECT_EQ(lecture.fichiersEtrangers, 0);
    EXPECT_EQ(lecture.lignes, static_cast<std::int64_t>(collecte.lignes.size()));
    std::array<std::multiset<int>, places> vus{};
    std::map<std::string, std::vector<std::pair<int, int>>> parFichier;
    for (const Collecte::Vue& v : collecte.lignes) {
        const auto a = auteur(v.ligne.modele);
        ASSERT_TRUE(a) << v.ligne.modele;
        const auto [place, k] = *a;
        ASSERT_LT(place, places);
        EXPECT_EQ(v.prenom, prenoms[place % 5]) << v.fichier;
        EXPECT_EQ(v.ligne.numero, place + 1);
        EXPECT_EQ(v.ligne.erreurs, k % 4);
        EXPECT_EQ(v.ligne.essai, 1);
        EXPECT_EQ(v.ligne.niveau, "Niveau " + std::to_string(place % 3 + 1));
        vus[static_cast<std::size_t>(place)].insert(k);
        parFichier[v.fichier].push_back(*a);
    }
    for (const auto& [fichier, lignes] : parFichier) {
        for (std::size_t i = 1; i < lignes.size(); ++i) {
            EXPECT_EQ(lignes[i].first, lignes[0].first) << fichier << ": two writers in one file";
            EXPECT_EQ(lignes[i].second, lignes[i - 1].second + 1) << fichier;
        }
    }
    // Every confirmed check is there; a check is there twice only when its
    // writer was killed after writing it and before confirming it, so that
    // the next writer of its place wrote it again as its first.
    std::set<std::pair<int, int>> premiersDeFichier;
    for (const auto& [fichier, lignes] : parFichier)
        premiersDeFichier.insert(lignes.front());
    for (int i = 0; i < places; ++i) {
        const auto& v = vus[static_cast<std::size_t>(i)];
        for (int k = 0; k < verificationsParPlace; ++k) {
            ASSERT_GE(v.count(k), 1u) << "place " << i << " check " << k << " lost";
            if (v.count(k) > 1) {
                EXPECT_TRUE(premiersDeFichier.contains({i, k})) << "place " << i << " check " << k;
            }
        }
        EXPECT_EQ(*v.rbegin(), verificationsParPlace - 1);
    }

    // The summary's figures are those of the lines read.
    std::map<std::pair<std::string, std::string>, LigneBilan> attendu;
    for (const Collecte::Vue& v : collecte.lignes) {
        LigneBilan& r = attendu[{v.prenom, v.ligne.niveau}];
        r.prenom = v.prenom;
        r.niveau = v.ligne.niveau;
        ++r.modelesEssayes;
        r.reussisPremierCoup += v.ligne.erreurs == 0;
        ++r.verifications;
        r.erreurs += v.ligne.erreurs;
    }
    const Bilan b = litBilan(dossier);
    ASSERT_EQ(b.lignes.size(), attendu.size());
    for (const LigneBilan& r : b.lignes) {
        const LigneBilan& a = attendu[{r.prenom, r.niveau}];
        EXPECT_EQ(std::tie(r.modelesEssayes, r.reussisPremierCoup, r.verifications, r.erreurs),
                  std::tie(a.modelesEssayes, a.reussisPremierCoup, a.verifications, a.erreurs))
            << r.prenom << " " << r.niveau;
        EXPECT_FALSE(r.aAider);
    }

    // A power cut tears the last line of some files: each torn line is
    // counted as unreadable and the rest still reads. Cuts from the LF
    // alone (the line would read whole without it) to all but one byte.
    int coupes = 0;
    for (const auto& [fichier, lignes] : parFichier) {
        if (coupes == 12)
            break;
        if (dechires.contains(fichier))
            continue;
        const std::string contenu = litFichier(s / fichier);
        const std::size_t derniere = contenu.rfind('\n', contenu.size() - 2) + 1;
        const std::size_t longueur = contenu.size() - derniere;
        fs::resize_file(s / fichier, contenu.size() - 1 - hasard() % (longueur - 1));
        ++coupes;
    }
    Collecte apres;
    const LectureSuivi l2 = litSuivi(dossier, apres);
    EXPECT_EQ(l2.lignesIllisibles, coupes + static_cast<std::int64_t>(dechires.size()));
    EXPECT_EQ(l2.lignes, lecture.lignes - coupes);
    std::cout << lecture.fichiers << " files, " << lecture.lignes << " lines read back, " << dechires.size()
              << " torn by a kill; " << coupes
              << " last lines torn, " << l2.lignesIllisibles << " counted unreadable\n";
}

} // namespace
