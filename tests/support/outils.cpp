#include "tests/support/outils.h"

#include "motdepasse/motdepasse.h"

namespace plivarel::test {

bool estRefus(const std::string& texte)
{
    return texte == textes::ecritureImpossible || texte == textes::listePleine
           || texte == textes::fichierTropLong || texte == textes::fichierIllisible
           || texte == textes::fichierChange || texte == textes::modeleDisparu;
}

Reglages reglagesDeTest(const std::string& reglage)
{
    return {reglage, [](const std::filesystem::path& r, std::string& saisie) {
                return verifieMotDePasse(r.string(), saisie).juste;
            }};
}

} // namespace plivarel::test
