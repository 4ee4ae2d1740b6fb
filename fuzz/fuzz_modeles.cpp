// libFuzzer target: arbitrary bytes as "modeles.txt" in the current folder.
// Start-up loads them, every loaded slot is shown, then a save and a deletion
// rewrite the file; after each step the file and the list must agree, and a
// file that was not read whole is never rewritten.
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

void utf8(std::string& s, unsigned c)
{
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | c >> 6);
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | c >> 12);
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | c >> 18);
        s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The text of a file as an editor shows it: after a UTF-8 byte order mark
// the rest; after a UTF-16 one the code units decoded, each unpaired
// surrogate and a cut last unit as U+FFFD; else the bytes themselves.
std::string texte(const std::string& s)
{
    if (s.starts_with("\xEF\xBB\xBF"))
        return s.substr(3);
    const bool le = s.starts_with("\xFF\xFE");
    if (!le && !s.starts_with("\xFE\xFF"))
        return s;
    std::vector<unsigned> unites;
    for (std::size_t i = 2; i + 1 < s.size(); i += 2) {
        const unsigned a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
        unites.push_back(le ? a | b << 8 : a << 8 | b);
    }
    std::string r;
    for (std::size_t i = 0; i < unites.size(); ++i) {
        const unsigned u = unites[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < unites.size() && unites[i + 1] >= 0xDC00 && unites[i + 1] <= 0xDFFF) {
            utf8(r, 0x10000 + ((u - 0xD800) << 10) + (unites[i + 1] - 0xDC00));
            ++i;
        } else {
            utf8(r, u >= 0xD800 && u <= 0xDFFF ? 0xFFFD : u);
        }
    }
    if (s.size() % 2 != 0)
        utf8(r, 0xFFFD);
    return r;
}

// The models of a file as a teacher reads it: its lines, ended by LF, CRLF
// or CR, without the empty ones; at most 1001 of them, and none after a
// line longer than 4,096 characters, which is kept cut.
struct Attendu {
    std::vector<std::string> modeles;
    bool tropLong = false;
    bool incomplete = false;
};

Attendu lignes(const std::string& fichier)
{
    const std::string s = texte(fichier);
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
    Attendu a;
    for (const std::string& l : v) {
        if (a.modeles.size() == static_cast<std::size_t>(nbSlots)) {
            a.tropLong = true;
            break;
        }
        if (l.size() > test::longueurLigneGardee) {
            a.modeles.push_back(l.substr(0, test::longueurLigneGardee));
            a.incomplete = true;
            break;
        }
        a.modeles.push_back(l);
    }
    return a;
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
    const Attendu attendu = lignes(contenu);
    const std::vector<std::string>& attendus = attendu.modeles;

    test::Fenetre w("motdepasse-absent");
    Form1& f = w.f;
    const int charges = attendus.size() > static_cast<std::size_t>(nbSlots) ? nbSlots : static_cast<int>(attendus.size());
    exige(f.liste.nbModeles == charges, "a load reads the file's non-empty lines, at most 1001");
    exige(f.liste.fichierTropLong == attendu.tropLong, "a file of more than 1001 models is flagged");
    exige(f.liste.lectureIncomplete == attendu.incomplete, "a file with a line too long to keep is flagged");
    for (int i = 0; i < charges; ++i)
        exige(f.liste.modeles[static_cast<std::size_t>(i)] == attendus[static_cast<std::size_t>(i)],
              "each line is loaded unchanged into its slot, in UTF-8");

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
    exige(!attendu.incomplete || f.Commente == test::attendu::fichierIllisible,
          "a file that was not read whole is never rewritten");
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
