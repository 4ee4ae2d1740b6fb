#include "tests/support/outils.h"

namespace plivarel::test {

bool estRefus(const std::string& texte)
{
    return texte == attendu::ecritureImpossible || texte == attendu::listePleine
           || texte == attendu::fichierTropLong || texte == attendu::fichierIllisible
           || texte == attendu::fichierChange || texte == attendu::modeleDisparu
           || texte == attendu::fichierOccupe || texte == attendu::verrouImpossible;
}

} // namespace plivarel::test
