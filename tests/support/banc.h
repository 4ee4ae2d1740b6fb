#pragma once
// A window started by Form_Load in a fresh working folder that holds the
// given models, with the desktop double: the usual bench of the core tests.

#include "tests/support/bureau_test.h"
#include "tests/support/outils.h"

#include <string>
#include <vector>

namespace plivarel::test {

struct Banc {
    DossierTemporaire dossier;
    BureauTest bureau;
    Form1 f{bureau, MotDePasse(reglageDistribue())};

    explicit Banc(const std::vector<std::string>& fichier = {})
    {
        ecritFichier("modeles.txt", fichierDe(fichier));
        f.Form_Load();
    }

    // Clicks the cells marked "1" in a pattern, as the pupil would.
    void clique(NumGrille g, const std::string& cellules)
    {
        for (std::size_t i = 0; i < cellules.size() && i < nbCellules; ++i)
            if (cellules[i] == '1')
                f.clicCellule(g, static_cast<int>(i));
    }

    const EtatForm1& etat() const { return f; }
};

} // namespace plivarel::test
