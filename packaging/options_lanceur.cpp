// Writes the launcher from its template, with the program's options that
// take the next argument as their value written in from the table of
// options (app/commande/options.h), so that the launcher passes them on
// with their values as the program reads them.
//
// Usage: options_lanceur TEMPLATE LAUNCHER

#include "app/commande/options.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: options_lanceur TEMPLATE LAUNCHER\n";
        return 2;
    }
    std::ifstream modele(argv[1]);
    std::stringstream texte;
    texte << modele.rdbuf();
    std::string s = texte.str();

    std::set<std::string_view> vus;
    std::string motif;
    for (const plivarel::OptionProgramme& o : plivarel::optionsProgramme)
        if (o.suivieDeSaValeur && vus.insert(o.nom).second)
            motif += (motif.empty() ? "" : " | ") + std::string(o.nom);
    const std::string marque = "%OPTIONS_AVEC_VALEUR%";
    const std::size_t k = s.find(marque);
    if (k == std::string::npos || motif.empty()) {
        std::cerr << "options_lanceur: " << argv[1] << " has no " << marque << "\n";
        return 1;
    }
    s.replace(k, marque.size(), motif);

    std::ofstream lanceur(argv[2], std::ios::trunc);
    lanceur << s;
    lanceur.close();
    if (!lanceur)
        return 1;
    namespace fs = std::filesystem;
    fs::permissions(argv[2], fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                 | fs::perms::others_read | fs::perms::others_exec);
    return 0;
}
