#pragma once
// The folder suivi/ and its files as the reader and the forgetting see
// them: which entries are records, and what one record file holds. For
// suivi/ itself; the rest of the program uses suivi/lecture.h and
// suivi/oubli.h.

#include "suivi/lecture.h"

#include <optional>
#include <string>
#include <vector>

namespace plivarel::fichiers_suivi {

// dossierModeles/suivi opened as a folder, or -1 with errno set.
int ouvreDossier(const std::string& dossierModeles);

struct Entree {
    std::string nom;
    std::optional<std::string> prenom; // none: not a record file's name, or not a regular file
};
// The entries of the open folder (".", ".." left out), sorted by name.
// Links and other non-regular entries get no first name.
std::vector<Entree> entrees(int dossier);

struct Contenu {
    VersionSuivi version = VersionSuivi::etranger;
    bool complet = false;              // opened and read to its end (its size when opened)
    int erreur = 0;                    // errno when not complet
    std::int64_t lignes = 0;           // every line after the mark, torn ones too
    std::int64_t verifications = 0;    // the checks among them (this version only)
    std::int64_t illisibles = 0;       // the others
};
// Opens nom in the folder (never following a link, never blocking on a
// FIFO) and reads it; each check goes to lecteur when there is one. An
// empty file is a record of this version with no line.
Contenu lis(int dossier, const std::string& nom, LecteurSuivi* lecteur);

} // namespace plivarel::fichiers_suivi
