#include "tests/support/outils.h"

#include "motdepasse/motdepasse.h"

namespace plivarel::test {

bool estRefus(const std::string& texte)
{
    return texte == attendu::ecritureImpossible || texte == attendu::listePleine
           || texte == attendu::fichierTropLong || texte == attendu::fichierIllisible
           || texte == attendu::fichierChange || texte == attendu::modeleDisparu
           || texte == attendu::fichierOccupe || texte == attendu::verrouImpossible;
}

Reglages reglagesDeTest(const std::string& reglage)
{
    return {reglage, [](const std::filesystem::path& r, std::string& saisie) {
                return verifieMotDePasse(r.string(), saisie).juste;
            }};
}

} // namespace plivarel::test
