#include "tests/support/outils.h"

namespace plivarel::test {

bool estRefus(const std::string& texte)
{
    return texte == textes::ecritureImpossible || texte == textes::listePleine
           || texte == textes::fichierTropLong || texte == textes::fichierIllisible
           || texte == textes::fichierChange || texte == textes::fichierOccupe
           || texte == textes::verrouImpossible;
}

} // namespace plivarel::test
