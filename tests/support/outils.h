#pragma once
// Every helper of the core tests in one include: model strings, files and
// the temporary folder (fichiers.h), grids as strings (grilles.h), the list
// as a file (listes.h), the window's texts and tables, and its texts written
// out (textes_attendus.h). The tests of one layer include only that layer's
// header.

#include "app/commandes.h"
#include "app/form1.h"
#include "app/textes.h"
#include "tests/support/fichiers.h"
#include "tests/support/grilles.h"
#include "tests/support/listes.h"
#include "tests/support/textes_attendus.h"

#include <string>

namespace plivarel::test {

// Whether a status text is one of the refusals of a save or a deletion.
bool estRefus(const std::string& texte);

} // namespace plivarel::test
