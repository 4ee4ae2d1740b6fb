#pragma once
// Helpers that every test area shares, with the standard library only:
// model strings and model files written as the program writes them, a
// temporary working folder, and whole files read and written.

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace plivarel::test {

// The characters of a model string that the program writes: one per cell.
inline constexpr int longueurModele = 45;

// The most characters of one line that a load keeps: a longer line is kept
// cut to this length, and the load stops there.
inline constexpr std::size_t longueurLigneGardee = 4096;

// A model string of "0" with "1" at the given indices.
std::string modeleAvec(std::initializer_list<int> noirs);

// Distinct models named by a letter from 'A' (up to 'W'): black at c - 'A'
// and at its mirror 44 - (c - 'A'), so that a test reads as "A, B, P".
std::string modeleLettre(char c);

// n distinct model strings of "0" and "1"; the same n always gives the same.
std::vector<std::string> modelesDistincts(int n);

// The lines of a "modeles.txt" holding these models, each ended by LF, as
// the program writes them: a first model that starts with the bytes of a
// byte order mark (UTF-8 or UTF-16) is preceded by a UTF-8 one, so that a
// load reads it back unchanged.
std::string fichierDe(const std::vector<std::string>& modeles);

// The lock file that the first save or deletion makes beside "modeles.txt"
// and that stays there, empty; a folder compared before and after a change
// leaves it out.
inline const std::string verrouModeles = ".modeles.txt.verrou";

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

// Makes the subfolder "n<N>" of racine the current directory; the first
// time, it is created with a "modeles.txt" of fichierDe(modelesDistincts(n)).
// For programs that go from one list size to another, as the benchmarks do.
void entreDansDossierDeModeles(const std::filesystem::path& racine, int n);

// What a folder looks like: each entry with its type, size, inode and
// modification time, and the bytes of small regular files. Equal before and
// after an operation when the operation wrote nothing there. sansVerrou
// leaves the lock file out, which a change that wrote nothing may still
// have made.
std::map<std::string, std::string> etatDuDossier(const std::filesystem::path& dossier, bool sansVerrou = false);

void ecritFichier(const std::filesystem::path& p, const std::string& contenu);
std::string litFichier(const std::filesystem::path& p);

// The lines of a text split at LF only, so that a CR left in a line shows
// as a fault of that line. A final LF ends the last line.
std::vector<std::string> lignesDe(const std::string& contenu);

// A copy of the built program at programme in dossier, whole: with the
// parts that it opens on demand, which lie beside it (plivarel-*.so), and
// the graded series of the levels (niveaux/).
void copieProgramme(const std::filesystem::path& programme, const std::filesystem::path& dossier);

// The setting file of the distributed password, in the source tree.
std::string reglageDistribue();

} // namespace plivarel::test
