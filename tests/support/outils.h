#pragma once
// Helpers shared by the tests: grids written as "0"/"1" strings in the model
// file's own format, a temporary working folder, and files.

#include "app/form1.h"
#include "app/commandes.h"
#include "app/textes.h"
#include "board/grille.h"

#include <filesystem>
#include <string>
#include <vector>

namespace plivarel::test {

// A grid's colours as the model file writes a pattern: "1" for black, "0"
// for white, "R" for light red, anything else '?'.
std::string motif(const Grille& g);

// Colours from a "0"/"1"/"R" string, cell i from character i; a missing
// character is white.
std::array<Couleur, nbCellules> couleurs(const std::string& s);

// Paints grid g of the form from a "0"/"1"/"R" string.
void peins(Grille& g, const std::string& s);

// A model string with black cells at the given indices.
std::string modeleAvec(std::initializer_list<int> noirs);

// Makes a fresh temporary folder the current directory for the lifetime of
// the object, and goes back and removes it afterwards.
class DossierTemporaire {
public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;
    const std::filesystem::path& chemin() const { return chemin_; }

private:
    std::filesystem::path chemin_;
    std::filesystem::path precedent_;
};

void ecritFichier(const std::filesystem::path& p, const std::string& contenu);
std::string litFichier(const std::filesystem::path& p);
// The lines of a "modeles.txt" holding these models, each ended by LF.
std::string fichierDe(const std::vector<std::string>& modeles);
// The file that the list's slots 0 to nbModeles - 1 make, as fichierDe.
std::string fichierDesSlots(const ListeModeles& liste);
// n distinct model strings of "0" and "1"; the same n always gives the same.
std::vector<std::string> modelesDistincts(int n);

// Whether a status text is one of the refusals of a save or a deletion.
bool estRefus(const std::string& texte);

// The setting file of the distributed password, in the source tree.
std::string reglageDistribue();

} // namespace plivarel::test
