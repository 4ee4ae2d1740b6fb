#pragma once
// Every helper of the core tests in one include: model strings, files and
// the temporary folder (fichiers.h), grids as strings (grilles.h), the list
// as a file (listes.h), the window's texts and tables, and its texts written
// out (textes_attendus.h). The tests of one layer include only that layer's
// header.

#include "app/fenetre/commandes.h"
#include "app/fenetre/form1.h"
#include "app/fenetre/textes.h"
#include "tests/support/fichiers.h"
#include "tests/support/grilles.h"
#include "tests/support/listes.h"
#include "tests/support/textes_attendus.h"

#include <string>

namespace plivarel::test {

// Whether a status text is one of the refusals of a save or a deletion.
bool estRefus(const std::string& texte);

// Clicks the cells of grid g marked "1" in a pattern, through the window's
// handler, as the pupil would.
void cliqueMotif(Form1& f, NumGrille g, const std::string& cellules);

// The settings of a window whose password setting is the file reglage (a
// relative path is looked up in the current folder at each check), checked
// by the password's library itself.
Reglages reglagesDeTest(const std::string& reglage);

} // namespace plivarel::test
