/*
 * Recognises refusal texts, plays patterns as clicks and builds settings whose password check runs
 * the real verifieMotDePasse.
 */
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

void cliqueMotif(Form1& f, NumGrille g, const std::string& cellules)
{
    // Clicks follow cell order and stop at the shorter of string and grid; a '0' sends no click,
    // so it does not clear a cell.
    for (std::size_t i = 0; i < cellules.size() && i < nbCellules; ++i)
        if (cellules[i] == '1')
            f.clicCellule(g, static_cast<int>(i));
}

Reglages reglagesDeTest(const std::string& reglage)
{
    return {reglage, [](const std::filesystem::path& r, std::string& saisie) {
                return verifieMotDePasse(r.string(), saisie).juste;
            }};
}

} // namespace plivarel::test
