// The handlers of the core with Google Benchmark, no display. Each handler is
// timed on the state it finds after the steps the pupil or the teacher takes
// before it; the model file has 1001 models unless the name says otherwise.
//
// The floor of a load, lectureSimple, is one plain read of the same file
// split into lines into the same slots, with none of the load's care for
// line ends, limits or odd files.

#include "app/classe/seance.h"
#include "app/fenetre/form1.h"
#include "models/liste.h"
#include "motdepasse/motdepasse.h"
#include "tests/support/bureau_test.h"
#include "tests/support/fichiers.h"
#include "tests/support/outils.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace plivarel;
using test::BureauMuet;
using test::DossierTemporaire;

// The private working folder: a subfolder per list size (entre).
DossierTemporaire* dossier = nullptr;
// A second folder in memory (/dev/shm), where a rewrite of the model file
// costs no disk flush, to show the handlers' own share of a save.
std::optional<DossierTemporaire> dossierMemoire;

void entre(const DossierTemporaire& ou, int n) { test::entreDansDossierDeModeles(ou.chemin(), n); }

struct Fenetre {
    BureauMuet bureau;
    Form1 form{bureau, test::reglagesDeTest((dossier->chemin() / "motdepasse").string())};
};

std::unique_ptr<Fenetre> fenetreChargee(int n)
{
    entre(*dossier, n);
    auto f = std::make_unique<Fenetre>();
    f->form.Form_Load();
    return f;
}

void lectureSimple(std::array<std::string, nbSlots>& lignes, int& n)
{
    n = 0;
    const int fd = ::open(nomFichierModeles, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    ::fstat(fd, &st);
    std::string contenu(static_cast<std::size_t>(st.st_size), '\0');
    const ssize_t lu = ::read(fd, contenu.data(), contenu.size());
    ::close(fd);
    const char* p = contenu.data();
    const char* fin = p + (lu > 0 ? lu : 0);
    while (p < fin && n < nbSlots) {
        const void* trouve = std::memchr(p, '\n', static_cast<std::size_t>(fin - p));
        const char* e = trouve ? static_cast<const char*>(trouve) : fin;
        lignes[static_cast<std::size_t>(n++)].assign(p, e);
        p = e + 1;
    }
}

// --- The model file -------------------------------------------------------

void BM_chargeModeles(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    entre(*dossier, n);
    auto liste = std::make_unique<ListeModeles>();
    for (auto _ : state) {
        chargeModeles(*liste);
        benchmark::DoNotOptimize(liste->nbModeles);
    }
    if (liste->nbModeles != n)
        state.SkipWithError("wrong number of models");
    state.SetComplexityN(n);
}
BENCHMARK(BM_chargeModeles)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);
// How the load grows with the file.
BENCHMARK(BM_chargeModeles)
    ->Name("BM_chargeModeles_croissance")
    ->Arg(1)->Arg(10)->Arg(100)->Arg(1001)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

void BM_lectureSimple(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    entre(*dossier, n);
    auto lignes = std::make_unique<std::array<std::string, nbSlots>>();
    int lues = 0;
    for (auto _ : state) {
        lectureSimple(*lignes, lues);
        benchmark::DoNotOptimize(lues);
    }
    if (lues != n)
        state.SkipWithError("wrong number of lines");
    state.SetComplexityN(n);
}
BENCHMARK(BM_lectureSimple)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_lectureSimple)
    ->Name("BM_lectureSimple_croissance")
    ->Arg(1)->Arg(10)->Arg(100)->Arg(1001)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// --- Start-up and the exercise modes --------------------------------------

// A handler that needs nothing before it but the start-up, run again and
// again on the state it leaves.
void gestionnaire(benchmark::State& state, void (Form1::*handler)())
{
    auto f = fenetreChargee(1001);
    for (auto _ : state)
        (f->form.*handler)();
}
#define BANC_GESTIONNAIRE(nom) \
    BENCHMARK_CAPTURE(gestionnaire, nom, &Form1::nom)->Name("BM_" #nom)->Unit(benchmark::kMicrosecond)

BANC_GESTIONNAIRE(Form_Load);

void BM_modele_Click(benchmark::State& state)
{
    auto f = fenetreChargee(1001);
    for (auto _ : state)
        f->form.modele_Click();
    if (f->form.liste.nbModeles != 1001)
        state.SkipWithError("wrong number of models");
}
BENCHMARK(BM_modele_Click)->Unit(benchmark::kMicrosecond);

void BM_prepareExercice(benchmark::State& state)
{
    auto f = fenetreChargee(1001);
    f->form.numModele = 500;
    for (auto _ : state)
        f->form.prepareExercice();
}
BENCHMARK(BM_prepareExercice)->Unit(benchmark::kMicrosecond);

BANC_GESTIONNAIRE(suivant_Click);
BANC_GESTIONNAIRE(precedant_Click);
BANC_GESTIONNAIRE(libre_Click);

// --- Cell clicks ----------------------------------------------------------

// A click in model grid 1 in free mode, which also paints model grid 2.
void BM_Text1_Click(benchmark::State& state)
{
    auto f = fenetreChargee(1001);
    int i = 0;
    for (auto _ : state) {
        f->form.clicCellule(NumGrille::Text1, i);
        i = (i + 1) % nbCellules;
    }
}
BENCHMARK(BM_Text1_Click)->Unit(benchmark::kMicrosecond);

// A click in answer grid 1 during an exercise.
void BM_Text2_Click(benchmark::State& state)
{
    auto f = fenetreChargee(1001);
    f->form.prepareExercice();
    int i = 0;
    for (auto _ : state) {
        f->form.clicCellule(NumGrille::Text2, i);
        i = (i + 1) % nbCellules;
    }
}
BENCHMARK(BM_Text2_Click)->Unit(benchmark::kMicrosecond);

// --- Check and correction -------------------------------------------------

// With errors: every wrong cell marked, "Corriger" shown. A repeated check
// finds the same errors, so every pass does the same work.
void BM_Corrige_Click_erreurs(benchmark::State& state)
{
    auto f = fenetreChargee(1001);
    f->form.prepareExercice();
    for (auto _ : state)
        f->form.Corrige_Click();
    if (f->form.plateau.erreurs == 0)
        state.SkipWithError("expected errors");
}
BENCHMARK(BM_Corrige_Click_erreurs)->Unit(benchmark::kMicrosecond);

// The same check with the class's record on: its line made and queued for
// the pupil's record, which a thread of the journal writes. What the drill
// pays for being recorded is the difference with the check above. The
// queue is emptied, untimed, every thousand checks, so that none is
// dropped.
void BM_Corrige_Click_suivi(benchmark::State& state)
{
    const std::filesystem::path ici = dossier->chemin() / "suivi-banc";
    std::filesystem::create_directories(ici);
    test::ecritFichier(ici / "modeles.txt", test::fichierDe(test::modelesDistincts(1001)));
    test::ecritFichier(ici / "eleves.txt", "Léa\n");
    std::filesystem::current_path(ici);
    {
        SeanceSuivi seance(classeDuDossier(ici), "Léa", {});
        BureauMuet bureau;
        Form1 form(bureau, test::reglagesDeTest((dossier->chemin() / "motdepasse").string()), &seance);
        form.Form_Load();
        form.prepareExercice();
        std::int64_t n = 0;
        for (auto _ : state) {
            form.Corrige_Click();
            if (++n % 1000 == 0) {
                state.PauseTiming();
                seance.journal().attends(std::chrono::seconds(60));
                state.ResumeTiming();
            }
        }
        seance.journal().attends(std::chrono::seconds(60));
        if (seance.journal().lignesEcrites() != static_cast<std::uint64_t>(n) || seance.journal().panne())
            state.SkipWithError("lines lost");
    }
    std::filesystem::current_path(dossier->chemin());
    std::filesystem::remove_all(ici);
}
BENCHMARK(BM_Corrige_Click_suivi)->Unit(benchmark::kMicrosecond);

// Without errors: the beep.
void BM_Corrige_Click_juste(benchmark::State& state)
{
    auto f = fenetreChargee(1001);
    f->form.prepareExercice();
    for (int i = 0; i < nbCellules; ++i) {
        f->form.plateau.Text2[i].couleur = f->form.plateau.Text1[i].couleur;
        f->form.plateau.Text4[i].couleur = f->form.plateau.Text3[i].couleur;
    }
    for (auto _ : state)
        f->form.Corrige_Click();
    if (f->form.plateau.erreurs != 0)
        state.SkipWithError("expected no error");
}
BENCHMARK(BM_Corrige_Click_juste)->Unit(benchmark::kMicrosecond);

void BM_corriger_Click(benchmark::State& state)
{
    auto f = fenetreChargee(1001);
    f->form.prepareExercice();
    f->form.Corrige_Click();
    for (auto _ : state)
        f->form.corriger_Click();
}
BENCHMARK(BM_corriger_Click)->Unit(benchmark::kMicrosecond);

// --- Menus ----------------------------------------------------------------

BANC_GESTIONNAIRE(aide_Click);
BANC_GESTIONNAIRE(about_Click);
BANC_GESTIONNAIRE(cacheBG_Click);

// The password check: argon2id at libsodium's interactive limits, slow by
// design so that the hash resists guessing.
void BM_afficheBG_Click(benchmark::State& state)
{
    const std::string reglage = (dossier->chemin() / "motdepasse").string();
    if (!enregistreMotDePasse(reglage, "Grûnel")) {
        state.SkipWithError("cannot write the setting file");
        return;
    }
    auto f = fenetreChargee(1001);
    for (auto _ : state) {
        f->bureau.reponse = "Grûnel";
        f->form.afficheBG_Click();
    }
    if (!f->form.visible(Bouton::sauve))
        state.SkipWithError("password refused");
}
BENCHMARK(BM_afficheBG_Click)->Unit(benchmark::kMillisecond);

// --- Model management -----------------------------------------------------

// A save of the drawn pattern onto 1000 models, then the deletion of the model
// just saved, which puts the file back as it was: two rewrites of the file,
// each flushed to its storage, and two reloads.
void sauveSupprime(benchmark::State& state, DossierTemporaire& ou)
{
    entre(ou, 1000);
    BureauMuet bureau;
    auto f = std::make_unique<Form1>(bureau, test::reglagesDeTest(""));
    f->Form_Load();
    f->clicCellule(NumGrille::Text1, 4);
    for (auto _ : state) {
        f->sauve_Click();
        f->numModele = f->liste.nbModeles - 1;
        f->supprime_Click();
    }
    if (f->liste.nbModeles != 1000)
        state.SkipWithError("the file did not come back to 1000 models");
}

void BM_sauve_supprime_disque(benchmark::State& state) { sauveSupprime(state, *dossier); }
BENCHMARK(BM_sauve_supprime_disque)->Unit(benchmark::kMicrosecond);

void BM_sauve_supprime_memoire(benchmark::State& state)
{
    if (!dossierMemoire) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    sauveSupprime(state, *dossierMemoire);
}
BENCHMARK(BM_sauve_supprime_memoire)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    DossierTemporaire principal;
    dossier = &principal;
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) {
        const std::filesystem::path avant = std::filesystem::temp_directory_path();
        ::setenv("TMPDIR", "/dev/shm", 1);
        dossierMemoire.emplace();
        ::setenv("TMPDIR", avant.c_str(), 1);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    dossierMemoire.reset();
    return 0;
}
