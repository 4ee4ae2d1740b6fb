#pragma once
// A copy of the program with the distributed setting beside it, so that the
// tests of `plivarel --mot-de-passe` never touch the build tree's setting.

#include "motdepasse/motdepasse.h"
#include "tests/support/fichiers.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace plivarel::test {

class CopieDuProgramme {
public:
    CopieDuProgramme()
    {
        copieProgramme(PLIVAREL_PROGRAMME, dossier.chemin());
        std::filesystem::copy_file(reglageDistribue(), reglage());
    }
    std::filesystem::path programme() const { return dossier.chemin() / "plivarel"; }
    std::filesystem::path reglage() const { return dossier.chemin() / "motdepasse"; }
    bool accepte(std::string essai) const { return verifieMotDePasse(reglage().string(), essai).juste; }

    // Runs the copy with these arguments (shell words), its standard input
    // read from the file entree; returns its exit status, -1 when it did not
    // exit, and appends what it printed on both streams to sortie.
    int lanceSur(const std::string& arguments, const std::filesystem::path& entree, std::string& sortie) const
    {
        const std::string commande =
            "'" + programme().string() + "' " + arguments + " < '" + entree.string() + "' 2>&1";
        FILE* f = ::popen(commande.c_str(), "r");
        if (!f)
            return -1;
        char tampon[256];
        while (std::fgets(tampon, sizeof tampon, f))
            sortie += tampon;
        const int statut = ::pclose(f);
        return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    }

    // The same with this standard input, written first in the folder.
    int lance(const std::string& arguments, const std::string& entree, std::string& sortie) const
    {
        ecritFichier(dossier.chemin() / "entree", entree);
        return lanceSur(arguments, dossier.chemin() / "entree", sortie);
    }

    DossierTemporaire dossier;
};

} // namespace plivarel::test
