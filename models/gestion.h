#pragma once
// The teacher's two changes to the model file: append a model, delete one.
// Each rewrites the whole file from the list in memory and reloads the list
// at once, with no confirmation, and says how it went; the window turns that
// into its status text.

#include "models/liste.h"

#include <string>

namespace plivarel {

enum class IssueGestion {
    ajoute,             // the model is now the file's last
    supprime,           // model k is gone
    listePleine,        // 1001 models loaded: no slot for a new one
    fichierTropLong,    // the file holds more than the list: a rewrite would drop models
    ecritureImpossible, // the file could not be replaced; it is as it was
};

// Stores motif in the slot just after the loaded models, rewrites the file
// with it and reloads: nbModeles grows by one. Refused, with the list and
// the file untouched, when the list is full or stopped short of the file.
// A failed rewrite leaves the file as it was and the list reloaded from it.
IssueGestion ajouteModele(ListeModeles& liste, const std::string& motif);

// Removes model k the classic way: slots k to n - 1 take the texts of
// slots k + 1 to n (no step when k >= n), the file is rewritten from slots
// 0 to n - 2 and reloaded. So k past the end removes the last model, and an
// empty list leaves an empty file. With 1001 models loaded the slot past
// the last reads as empty. Refused like a save when the list stopped short
// of the file. A negative k shifts nothing.
IssueGestion supprimeModele(ListeModeles& liste, int k);

} // namespace plivarel
