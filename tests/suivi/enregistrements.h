#pragma once
// Records written by hand in the tests: a line in a short form that reads
// like the file, "2026-12-22T10:15:03+01:00|Niveau 1|A|3|2|1|42", with "|"
// for each tab and a model written as one letter (modeleLettre) when it is
// a single character.

#include "suivi/ligne.h"
#include "suivi/nom.h"
#include "tests/support/fichiers.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace plivarel::test {

inline std::string ligneCourte(std::string_view courte)
{
    std::string l;
    std::size_t champ = 0;
    for (std::size_t debut = 0;; ++champ) {
        const std::size_t fin = courte.find('|', debut);
        std::string_view c = courte.substr(debut, fin - debut);
        if (champ == 2 && c.size() == 1)
            l += modeleLettre(c[0]);
        else
            l += c;
        if (fin == std::string_view::npos)
            return l;
        l += '\t';
        debut = fin + 1;
    }
}

// The mark line, then each line in short form ended by LF.
inline std::string enregistrement(std::initializer_list<std::string_view> lignes)
{
    std::string s(enteteSuivi);
    for (std::string_view l : lignes)
        s += ligneCourte(l) + "\n";
    return s;
}

// The names in a folder, sorted; none when it does not exist.
inline std::vector<std::string> nomsDans(const std::filesystem::path& dossier)
{
    std::vector<std::string> v;
    if (std::filesystem::exists(dossier))
        for (const auto& e : std::filesystem::directory_iterator(dossier))
            v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

// The name of a record of prenom begun at debut (texteDate's form).
inline std::string nomDEnregistrement(std::string_view prenom, std::string_view debut = "2026-12-22T09:00:00+01:00",
                                      long processus = 100)
{
    return nomFichierSuivi(prenom, *lisDate(debut), "pc-classe", processus, 0x00c0ffee);
}

} // namespace plivarel::test

namespace plivarel {
// A line in a failed expectation, as the file would hold it.
inline void PrintTo(const LigneSuivi& l, std::ostream* os) { *os << texteLigne(l); }
} // namespace plivarel
