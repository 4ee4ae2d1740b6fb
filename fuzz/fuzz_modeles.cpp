// libFuzzer target: arbitrary bytes as "modeles.txt" in the current folder.
// Start-up loads them, every loaded slot is shown, then a save and a deletion
// rewrite the file; after each step the file and the list must agree.
// A broken rule aborts with its name on standard error.
//
// Run it in a scratch folder: each fuzzing process makes a folder of its own
// there and writes "modeles.txt" in it, so that parallel workers (-fork,
// -jobs) never share the file.

#include "tests/support/banc.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

using namespace plivarel;

namespace {

void exige(bool condition, const char* regle)
{
    if (!condition) {
        std::fprintf(stderr, "rule broken: %s\n", regle);
        std::abort();
    }
}

std::string lit()
{
    std::ifstream f(nomFichierModeles, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The models of a file as a teacher reads it: its lines, ended by LF, CRLF
// or CR, without the empty ones.
std::vector<std::string> lignes(const std::string& s)
{
    std::vector<std::string> v;
    std::string courante;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
            if (!courante.empty())
                v.push_back(courante);
            courante.clear();
        } else {
            courante += c;
        }
    }
    if (!courante.empty())
        v.push_back(courante);
    return v;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char dossier[] = "plivarel-fuzz-XXXXXX";
    exige(::mkdtemp(dossier) != nullptr && ::chdir(dossier) == 0, "a folder of its own for each process");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string contenu(reinterpret_cast<const char*>(donnees), taille);
    {
        std::ofstream f(nomFichierModeles, std::ios::binary | std::ios::trunc);
        f << contenu;
    }
    const std::vector<std::string> attendus = lignes(contenu);

    test::Fenetre w("motdepasse-absent");
    Form1& f = w.f;
    const int charges = attendus.size() > static_cast<std::size_t>(nbSlots) ? nbSlots : static_cast<int>(attendus.size());
    exige(f.liste.nbModeles == charges, "a load reads the file's non-empty lines, at most 1001");
    exige(f.liste.fichierTropLong == (attendus.size() > static_cast<std::size_t>(nbSlots)),
          "a file of more than 1001 models is flagged");
    for (int i = 0; i < charges; ++i)
        exige(f.liste.modeles[static_cast<std::size_t>(i)] == attendus[static_cast<std::size_t>(i)],
              "each line is loaded unchanged into its slot");

    // Every loaded slot, and the first one past them: the slots above are
    // all empty, like that one.
    for (int k = 0; k <= charges && k < nbSlots; ++k) {
        f.numModele = k;
        f.prepareExercice();
        const std::string& s = f.liste.modeles[static_cast<std::size_t>(k)];
        for (int i = 0; i < nbCellules; ++i) {
            const bool blanc = static_cast<std::size_t>(i) < s.size() && s[static_cast<std::size_t>(i)] == '0';
            exige(f.plateau.Text1[i].couleur == (blanc ? Couleur::BlancBrillant : Couleur::Noir),
                  "a model string paints \"0\" white and anything else black");
            exige(f.plateau.Text3[i].couleur == f.plateau.Text1[i].couleur, "both model grids show the same string");
        }
    }
    exige(lit() == contenu, "showing models does not write the file");

    // Draw something from the input, save it, then delete a model chosen by
    // the input. The lists that each must leave are kept here, from the
    // file's own lines: the loaded models plus the drawing, then less the
    // model deleted.
    std::string dessin;
    for (int i = 0; i < nbCellules; ++i) {
        const bool noir = taille > 0 && (donnees[static_cast<std::size_t>(i) % taille] & 1);
        f.plateau.Text1[i].couleur = noir ? Couleur::Noir : Couleur::BlancBrillant;
        dessin += noir ? '1' : '0';
    }
    std::vector<std::string> attendue(attendus.begin(), attendus.begin() + charges);
    f.sauve_Click();
    if (test::estRefus(f.Commente)) {
        exige(lit() == contenu, "a refused save leaves the file as it was");
    } else {
        attendue.push_back(dessin);
        exige(test::modelesCharges(f.liste) == attendue, "a save appends the drawing to the list");
        exige(lit() == test::fichierDe(attendue), "after a save the file holds the list and the drawing");
    }

    const std::string avant = lit();
    const int m = f.liste.nbModeles;
    const int k = static_cast<int>(taille % static_cast<std::size_t>(m + 2));
    f.numModele = k;
    f.supprime_Click();
    if (test::estRefus(f.Commente)) {
        exige(lit() == avant, "a refused deletion leaves the file as it was");
    } else {
        if (m > 0)
            attendue.erase(attendue.begin() + (k < m ? k : m - 1));
        exige(test::modelesCharges(f.liste) == attendue,
              "a deletion removes model k, or the last when k is past the end");
        exige(lit() == test::fichierDe(attendue), "after a deletion the file holds the list less model k");
    }
    f.suivant_Click();
    f.precedant_Click();
    exige(f.numModele >= 0 && f.numModele < nbSlots, "the current index stays within the slots");
    return 0;
}
