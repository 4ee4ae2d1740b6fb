#pragma once
// Texts of the program written out here, apart from the program's own
// tables, for the tests of the core and of the view to compare with.

#include <string>
#include <vector>

namespace plivarel::test {

// The lines of the help box, in order.
inline const std::vector<std::string> lignesAide{
    "Plivarel:   CP CE1", // three blanks after the colon
    "",
    // ends with a blank
    "Il faut créer ou choisir un modèle et construire son symétrique en cliquant sur les autres "
    "quadrillages. ",
    "Version pour Windows 98",
    "",
    "Pour plus de détails, consulter le fichier Manuel.txt .", // blank before the full stop
};

} // namespace plivarel::test
