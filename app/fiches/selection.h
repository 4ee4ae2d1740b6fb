#pragma once
// Which models the window "Fiches à imprimer" lists: the file's, all of them
// or those of one level, or new models of a level, made for the sheets and
// written nowhere.

#include "app/fiches/document.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace plivarel {

struct SelectionFiches {
    int niveau = 0;        // 1 to 5; 0 for every level
    bool nouveaux = false; // new models of niveau, in place of the file's
    int nombre = 10;       // how many new ones
    bool operator==(const SelectionFiches&) const = default;
};

struct ModelesListes {
    std::vector<ModeleAImprimer> modeles;
    std::string erreur; // French, when new models cannot be had as many as asked
};

// The models that the selection lists, among the file's models (fichier),
// titled by their number in the file; new ones (made from graine, different
// from the file's) have no title, and print as exercises alone. New models
// need a level.
ModelesListes modelesSelectionnes(const SelectionFiches& selection, std::span<const std::string> fichier,
                                  std::uint64_t graine);

} // namespace plivarel
