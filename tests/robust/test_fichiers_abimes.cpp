// Damaged or strange model files, as a teacher may drop them in: each one is
// loaded by start-up and by a reload, every slot is shown, and the file stays
// exactly as it was, since nothing was saved. (A missing file and what is not
// a regular file are the table of tests/models/test_fichier.cpp.)
//
// Each load runs in a child process with a deadline, so that a crash or a
// hang is reported as the failure of its own case.

#include "tests/support/banc.h"
#include "tests/support/fils.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>

using namespace plivarel;
using namespace plivarel::test;
namespace fs = std::filesystem;

namespace {

struct Cas {
    const char* nom;
    std::function<void()> prepare; // makes "modeles.txt" in the current folder
    int nbModeles;
    bool tropLong = false;
    std::size_t longueurPremier = 0; // length of slot 0, when nbModeles > 0
};

std::string repete(const std::string& ligne, int n)
{
    std::string s;
    s.reserve(ligne.size() * static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        s += ligne;
    return s;
}

const std::string m45 = modeleAvec({0, 8, 22, 36, 44});

void fichier(const std::string& contenu) { ecritFichier(nomFichierModeles, contenu); }

// Start-up, a reload, then every slot shown and stepped through; returns
// what went wrong.
std::string chargeEtMontre(const Cas& c)
{
    Fenetre w;
    Form1& f = w.f;
    std::string m;
    const auto verifie = [&](const char* quand) {
        if (f.liste.nbModeles != c.nbModeles || f.liste.fichierTropLong != c.tropLong)
            m += std::string(quand) + ": nbModeles " + std::to_string(f.liste.nbModeles) + " fichierTropLong "
                 + std::to_string(f.liste.fichierTropLong) + "; ";
        if (c.nbModeles > 0 && f.liste.modeles[0].size() != c.longueurPremier)
            m += std::string(quand) + ": slot 0 holds " + std::to_string(f.liste.modeles[0].size()) + " characters; ";
    };
    verifie("start-up");
    f.chargeModeles();
    verifie("reload");
    for (int k = 0; k < nbSlots; ++k) {
        f.numModele = k;
        f.prepareExercice();
    }
    for (int k = 0; k < 3; ++k)
        f.suivant_Click();
    // Once round the list backwards; each step copies its slot, so a huge
    // model is copied only a few times.
    for (int k = 0; k < 3 + f.liste.nbModeles; ++k)
        f.precedant_Click();
    f.modele_Click();
    verifie("Modèle au hasard");
    return m;
}

const Cas cas[]{
    {"empty", [] { fichier(""); }, 0},
    {"only line ends", [] { fichier("\n\r\n\r\r\n\n\n\r"); }, 0},
    {"CR-only line ends", [] { fichier(m45 + '\r' + m45 + '\r' + m45); }, 3, false, 45},
    {"lines of 0 characters between models", [] { fichier("\n\n" + m45 + "\n\n\n" + m45 + "\n\n"); }, 2, false, 45},
    // A line longer than 4,096 characters is kept cut, and the load stops
    // there: the model after it is not read.
    {"a line of 100,000 characters", [] { fichier(std::string(100'000, '1') + '\n' + m45 + '\n'); }, 1, false,
     longueurLigneGardee},
    {"a line of exactly the longest length",
     [] { fichier(std::string(longueurLigneGardee, '1') + '\n' + m45 + '\n'); }, 2, false, longueurLigneGardee},
    {"NUL bytes", [] { fichier(std::string("01\0\0" "10\n\0\n\0\0\0", 12)); }, 3, false, 6},
    // Not at the start: FF FE there is the byte order mark of UTF-16.
    {"bytes that are not UTF-8", [] { fichier("\xc3\x28\xff\xfe\x80\xbf\n\xed\xa0\x80" + m45 + "\n"); }, 2, false, 6},
    {"5,000 lines", [] { fichier(repete(m45 + '\n', 5000)); }, nbSlots, true, 45},
    {"1001 lines exactly", [] { fichier(repete(m45 + "\r\n", nbSlots)); }, nbSlots, false, 45},
    // A broken copy: 2 GB of NUL bytes, read no further than its first
    // 4,096 characters.
    {"2 GB without a line end (sparse)",
     [] {
         const int fd = ::open(nomFichierModeles, O_WRONLY | O_CREAT | O_TRUNC, 0644);
         ASSERT_GE(fd, 0);
         ASSERT_EQ(::ftruncate(fd, off_t{2} << 30), 0);
         ::close(fd);
     },
     1, false, longueurLigneGardee},
    {"50 MB of model lines", [] { fichier(repete(m45 + '\n', (50 << 20) / 46)); }, nbSlots, true, 45},
    {"unreadable", [] {
         fichier(m45 + '\n');
         fs::permissions(nomFichierModeles, fs::perms::none);
     }, -1},
};

TEST(FichiersAbimes, ABadModelFileLoadsWithoutCrashOrHangAndIsNotWritten)
{
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTemporaire dossier;
        c.prepare();
        Cas attendu = c;
        // Root reads any file whatever its mode; anyone else reads none.
        if (c.nbModeles < 0) {
            const bool lisible = ::access(nomFichierModeles, R_OK) == 0;
            attendu.nbModeles = lisible ? 1 : 0;
            attendu.longueurPremier = 45;
        }
        const auto avant = etatDuDossier(dossier.chemin());
        EXPECT_EQ(dansUnFils([&] { return chargeEtMontre(attendu); }, std::chrono::seconds(60)), "");
        EXPECT_EQ(etatDuDossier(dossier.chemin()), avant) << "the folder changed although nothing was saved";
    }
}

} // namespace
