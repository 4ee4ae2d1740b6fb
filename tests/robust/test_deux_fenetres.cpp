// Two windows on one folder, in random mixes of saves, deletions and
// reloads: after every change the file must be exactly the file as it was
// before the change with that one change applied: a save appends its
// pattern, a deletion removes the model that its window loaded at that
// place, or nothing when that model is no longer there; the window's number
// then follows its model, so that pressing again deletes that model or is
// refused again. So no save is ever lost, no deleted model comes back and
// no deletion removes a model that its window does not mean. And the folder's lock: a change
// waits for another writer, gives up after two seconds, and loads never
// wait.
//
// PLIVAREL_GRAINE fixes the seed of the mixes (printed by every run),
// PLIVAREL_MELANGES their number.

#include "models/gestion.h"
#include "fichiers/remplace.h"
#include "tests/support/bureau_test.h"
#include "tests/support/outils.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>

using namespace plivarel;
using namespace plivarel::test;
using namespace std::chrono_literals;

namespace {

std::vector<std::string> lignesDu(const std::string& contenu)
{
    std::vector<std::string> v;
    std::istringstream s(contenu);
    for (std::string l; std::getline(s, l);)
        v.push_back(l);
    return v;
}

std::vector<std::string> chargesPar(const Form1& f)
{
    return {f.liste.modeles.begin(), f.liste.modeles.begin() + f.liste.nbModeles};
}

// Model i: i in binary over the 45 cells, all distinct.
std::string numero(unsigned i)
{
    std::string s(45, '0');
    for (int b = 0; b < 45 && (i >> b) != 0; ++b)
        if ((i >> b) & 1)
            s[static_cast<std::size_t>(44 - b)] = '1';
    return s;
}

std::uint64_t graine()
{
    if (const char* g = std::getenv("PLIVAREL_GRAINE"))
        return std::strtoull(g, nullptr, 10);
    return 20261214;
}

int nombreDeMelanges()
{
    if (const char* n = std::getenv("PLIVAREL_MELANGES"))
        return std::atoi(n);
    return 2000;
}

TEST(DeuxFenetres, EveryChangeOfARandomMixAppliesToTheFileAsItWasJustBefore)
{
    const std::uint64_t g = graine();
    std::cout << nombreDeMelanges() << " mixes, seed " << g << std::endl;
    std::mt19937_64 gen(g);
    unsigned prochain = 1000; // patterns saved get fresh numbers
    int refusees = 0, changes = 0;
    for (int melange = 0; melange < nombreDeMelanges(); ++melange) {
        DossierTemporaire dossier;
        std::vector<std::string> depart;
        for (int i = 0, n = static_cast<int>(gen() % 6); i < n; ++i)
            depart.push_back(numero(static_cast<unsigned>(i + 1)));
        ecritFichier(nomFichierModeles, fichierDe(depart));
        BureauTest bureaux[2];
        Form1 fenetres[2]{{bureaux[0], reglagesDeTest("")}, {bureaux[1], reglagesDeTest("")}};
        for (Form1& f : fenetres)
            f.Form_Load();

        std::string trace;
        const int pas = 2 + static_cast<int>(gen() % 6);
        for (int p = 0; p < pas; ++p) {
            Form1& f = fenetres[gen() % 2];
            const char qui = &f == &fenetres[0] ? 'A' : 'B';
            const std::vector<std::string> avant = lignesDu(litFichier(nomFichierModeles));
            const std::vector<std::string> charges = chargesPar(f);
            const int choix = static_cast<int>(gen() % 10);
            std::vector<std::string> attendu = avant;
            std::string commente;
            if (choix < 4) {
                const std::string motif = numero(prochain++);
                peins(f.plateau.Text1, motif);
                trace += std::string(" ") + qui + " saves;";
                f.sauve_Click();
                attendu.push_back(motif);
                commente = "Modèle : " + nombre(static_cast<int>(attendu.size())) + " ajouté.";
            } else if (choix < 8) {
                const int n = static_cast<int>(charges.size());
                const int k = static_cast<int>(gen() % static_cast<unsigned>(n + 2));
                // As showing model k would leave the window.
                f.numModele = k;
                f.modeleDisparu = false;
                trace += std::string(" ") + qui + " deletes " + std::to_string(k) + ";";
                f.supprime_Click();
                // The model that its window means: model k, or its last
                // model when k is past the end.
                const int j = k < n ? k : n - 1;
                const bool inchange = charges == avant;
                if (inchange || (j >= 0 && j < static_cast<int>(avant.size())
                                 && avant[static_cast<std::size_t>(j)] == charges[static_cast<std::size_t>(j)])) {
                    if (j >= 0)
                        attendu.erase(attendu.begin() + j);
                    commente = "Modèle " + nombre(k) + " supprimé.";
                } else {
                    // Nothing deleted. The models are all different, so the
                    // window's model is where the file holds its pattern now,
                    // if anywhere; the number goes with it, and pressing again
                    // deletes that model and no other, or is refused again.
                    ++refusees;
                    const auto ou = j < 0 ? avant.end()
                                          : std::find(avant.begin(), avant.end(), charges[static_cast<std::size_t>(j)]);
                    const bool disparu = j >= 0 && ou == avant.end();
                    const int place = ou == avant.end() ? k : static_cast<int>(ou - avant.begin());
                    ASSERT_EQ(f.Commente, disparu ? attendu::modeleDisparu : attendu::fichierChange)
                        << "mix " << melange << ":" << trace;
                    ASSERT_EQ(f.numModele, place) << "mix " << melange << ":" << trace;
                    ASSERT_EQ(chargesPar(f), avant) << "mix " << melange << ":" << trace;
                    trace += std::string(" ") + qui + " deletes again;";
                    f.supprime_Click();
                    if (disparu) {
                        commente = attendu::modeleDisparu;
                    } else if (j >= 0) {
                        attendu.erase(attendu.begin() + place);
                        commente = "Modèle " + nombre(place) + " supprimé.";
                    } else {
                        // Its list was empty: no model to follow, and the
                        // deletion is the classic one on the list reloaded.
                        const int fin = static_cast<int>(attendu.size());
                        if (fin > 0)
                            attendu.erase(attendu.begin() + (k < fin ? k : fin - 1));
                        commente = "Modèle " + nombre(k) + " supprimé.";
                    }
                }
            } else {
                trace += std::string(" ") + qui + " reloads;";
                f.modele_Click();
                ASSERT_EQ(chargesPar(f), avant) << "mix " << melange << ":" << trace;
                continue;
            }
            changes += charges != avant;
            ASSERT_EQ(lignesDu(litFichier(nomFichierModeles)), attendu) << "mix " << melange << ":" << trace;
            ASSERT_EQ(f.Commente, commente) << "mix " << melange << ":" << trace;
            ASSERT_EQ(chargesPar(f), attendu) << "the window shows the file, mix " << melange << ":" << trace;
        }
    }
    std::cout << "  " << changes << " changes made on a file changed by the other window, " << refusees
              << " deletions refused" << std::endl;
}

// ---------------------------------------------------------------------------
// The folder's lock, held by another process as another window would hold it.

class Verrou {
public:
    // Takes the lock in a child, which then runs pendant and, unless it is
    // killed first, lets go after duree.
    Verrou(std::chrono::milliseconds duree, const std::function<void()>& pendant = {})
    {
        int tube[2];
        if (::pipe(tube) != 0)
            throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(tube[0]);
            CibleFichier cible(nomFichierModeles);
            if (!cible.verrouille(0ms))
                ::_exit(2);
            (void)!::write(tube[1], "v", 1);
            std::this_thread::sleep_for(duree);
            if (pendant)
                pendant();
            ::_exit(0);
        }
        ::close(tube[1]);
        char c = 0;
        const bool pret = ::read(tube[0], &c, 1) == 1;
        ::close(tube[0]);
        if (!pret)
            throw std::runtime_error("the lock was not taken");
    }
    ~Verrou()
    {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;

    // Waits for the child to let go by itself.
    void attendsLaFin() { ::waitpid(pid_, nullptr, 0); }

private:
    pid_t pid_ = -1;
};

const std::string A = numero(1);
const std::string H = numero(2);
const std::string P = numero(3);

TEST(VerrouDuDossier, AChangeWaitsForAnotherWriterAndAppliesToWhatItWrote)
{
    DossierTemporaire dossier;
    ecritFichier(nomFichierModeles, fichierDe({A}));
    BureauTest bureau;
    Form1 f(bureau, reglagesDeTest(""));
    f.Form_Load();
    peins(f.plateau.Text1, P);
    {
        // The other writer appends H while it holds the lock: a save that
        // did not wait would read the file before H and then lose it.
        Verrou v(300ms, [] { (void)remplaceFichier(nomFichierModeles, fichierDe({A, H}), 0644); });
        f.sauve_Click();
        v.attendsLaFin();
    }
    EXPECT_EQ(f.Commente, "Modèle :  3 ajouté.");
    EXPECT_EQ(litFichier(nomFichierModeles), fichierDe({A, H, P}));
}

TEST(VerrouDuDossier, ALockNotHadInTwoSecondsIsGivenUpAndLoadsNeverWait)
{
    DossierTemporaire dossier;
    ecritFichier(nomFichierModeles, fichierDe({A}));
    BureauTest bureau;
    Form1 f(bureau, reglagesDeTest(""));
    const Verrou v(1h);

    auto debut = std::chrono::steady_clock::now();
    f.Form_Load();
    f.modele_Click();
    EXPECT_LT(std::chrono::steady_clock::now() - debut, attenteVerrou) << "a load waited for the lock";
    EXPECT_EQ(f.liste.nbModeles, 1);

    peins(f.plateau.Text1, P);
    debut = std::chrono::steady_clock::now();
    f.sauve_Click();
    EXPECT_GE(std::chrono::steady_clock::now() - debut, attenteVerrou) << "the save did not wait for the lock";
    EXPECT_EQ(f.Commente, "Modèle :  2 ajouté.");
    EXPECT_EQ(litFichier(nomFichierModeles), fichierDe({A, P}));
}

} // namespace
