#pragma once
// The model list seen as the file it makes, for the tests of the model
// library and above.

#include "models/liste.h"
#include "tests/support/fichiers.h"

#include <string>
#include <vector>

namespace plivarel::test {

// Slots 0 to nbModeles - 1 of the list.
inline std::vector<std::string> modelesCharges(const ListeModeles& liste)
{
    return {liste.modeles.begin(), liste.modeles.begin() + liste.nbModeles};
}

// The file that the list's slots 0 to nbModeles - 1 make, as fichierDe.
inline std::string fichierDesSlots(const ListeModeles& liste) { return fichierDe(modelesCharges(liste)); }

} // namespace plivarel::test
