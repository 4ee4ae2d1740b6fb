// The layers include only downward, read from the sources themselves:
// board/ and models/ include nothing of app/ nor of each other, niveaux/
// nothing above board/, the grid view does not include the window, and no
// library below app/qt/ includes Qt. The tests of one layer include only
// that layer, and the tests that need no display (and their helpers)
// include no Qt either.

#include "tests/support/fichiers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path racine = PLIVAREL_SOURCE_DIR;

// What a source names in its #include lines, in order: a line that starts,
// blanks aside, with "#", then "include", then a name in <> or "".
std::vector<std::string> inclusions(const std::string& source)
{
    std::vector<std::string> v;
    std::istringstream flux(source);
    for (std::string l; std::getline(flux, l);) {
        std::size_t i = l.find_first_not_of(" \t");
        if (i == std::string::npos || l[i] != '#')
            continue;
        i = l.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos || l.compare(i, 7, "include") != 0)
            continue;
        i = l.find_first_not_of(" \t", i + 7);
        if (i == std::string::npos || (l[i] != '<' && l[i] != '"'))
            continue;
        const std::size_t fin = l.find(l[i] == '<' ? '>' : '"', i + 1);
        if (fin != std::string::npos)
            v.push_back(l.substr(i + 1, fin - i - 1));
    }
    return v;
}

// The name of an include as seen from the top of the source tree: a name
// that exists next to the including file ("form1.h", "../app/form1.h") is
// that file, whatever the include path; any other name stays as written.
std::string depuisLaRacine(const fs::path& fichier, const std::string& inclus)
{
    const fs::path voisin = (fichier.parent_path() / inclus).lexically_normal();
    if (!inclus.empty() && fs::is_regular_file(voisin))
        return voisin.lexically_relative(racine).generic_string();
    return inclus;
}

bool estQt(const std::string& inclus)
{
    // Qt's headers are its classes (<QWidget>) and its modules (<QtCore/...>).
    return inclus.size() > 1 && inclus[0] == 'Q'
           && (std::isupper(static_cast<unsigned char>(inclus[1])) || inclus.starts_with("Qt"));
}

struct Regle {
    const char* dossier;   // under the source tree, searched recursively
    const char* sauf;      // a subfolder left out, or ""
    std::vector<std::string> prefixesInterdits;
    bool qtInterdit;
};

// "app/" stands for app/ and everything under it, app/qt/ included.
const Regle regles[] = {
    {"board", "", {"app/", "models/", "tests/"}, true},
    {"models", "", {"app/", "board/", "tests/"}, true},
    {"niveaux", "", {"app/", "models/", "suivi/", "tests/"}, true},
    {"suivi", "", {"app/", "board/", "models/", "niveaux/", "tests/"}, true},
    {"app", "app/qt", {"app/qt/", "tests/"}, true},
    {"tests/board", "", {"app/", "models/", "tests/support/banc", "tests/support/outils.h",
                         "tests/support/listes.h", "tests/support/pas.h"}, true},
    {"tests/models", "", {"app/", "board/", "tests/support/banc", "tests/support/outils.h",
                          "tests/support/grilles.h", "tests/support/pas.h"}, true},
    {"tests/niveaux", "", {"app/", "models/", "tests/support/banc", "tests/support/outils.h",
                           "tests/support/listes.h", "tests/support/pas.h"}, true},
    {"tests/core", "", {"app/qt/", "tests/support/banc_qt.h"}, true},
    {"tests/robust", "", {"app/qt/", "tests/support/banc_qt.h"}, true},
    {"tests/suivi", "", {"app/", "board/", "models/", "tests/support/banc", "tests/support/outils.h",
                         "tests/support/grilles.h", "tests/support/listes.h", "tests/support/pas.h"}, true},
    {"tests/e2e", "", {"app/qt/", "tests/support/banc_qt.h"}, true},
    {"tests/fiches", "", {"app/qt/", "tests/support/banc_qt.h"}, true},
    {"tests/support", "tests/support/banc_qt.h", {"app/qt/"}, true},
    {"fuzz", "", {"app/qt/", "tests/support/banc_qt.h"}, true},
};

std::vector<fs::path> sources(const Regle& r)
{
    std::vector<fs::path> v;
    for (const auto& e : fs::recursive_directory_iterator(racine / r.dossier)) {
        const fs::path& p = e.path();
        if (*r.sauf && fs::relative(p, racine).string().starts_with(r.sauf))
            continue;
        if (p.extension() == ".h" || p.extension() == ".cpp")
            v.push_back(p);
    }
    return v;
}

TEST(Couches, SourceReaderFindsEveryIncludeOfALine)
{
    const std::string source = "#include \"app/form1.h\"\n"
                               "  #  include <QWidget>\n"
                               "// a word about #include <QColor> in a comment\n"
                               "#include <vector> // and a comment\n"
                               "int x; #include \"pas/une/inclusion.h\"\n";
    EXPECT_EQ(inclusions(source), (std::vector<std::string>{"app/form1.h", "QWidget", "vector"}));
    EXPECT_TRUE(estQt("QWidget"));
    EXPECT_TRUE(estQt("QtCore/qglobal.h"));
    EXPECT_FALSE(estQt("queue"));
    EXPECT_FALSE(estQt("Q"));
    // A way round the folder names through the including file's own folder
    // is read as the file it reaches.
    EXPECT_EQ(depuisLaRacine(racine / "board/plateau.cpp", "../app/form1.h"), "app/form1.h");
    EXPECT_EQ(depuisLaRacine(racine / "app/form1.cpp", "form1.h"), "app/form1.h");
    EXPECT_EQ(depuisLaRacine(racine / "board/plateau.cpp", "app/form1.h"), "app/form1.h");
    EXPECT_EQ(depuisLaRacine(racine / "board/plateau.cpp", "vector"), "vector");
}

TEST(Couches, EveryLayerIncludesOnlyWhatLiesBelowIt)
{
    for (const Regle& r : regles) {
        const std::vector<fs::path> fichiers = sources(r);
        EXPECT_FALSE(fichiers.empty()) << r.dossier << " holds no source: the rule checks nothing";
        for (const fs::path& p : fichiers) {
            const std::string nom = fs::relative(p, racine).string();
            for (const std::string& ecrit : inclusions(plivarel::test::litFichier(p))) {
                const std::string inclus = depuisLaRacine(p, ecrit);
                for (const std::string& interdit : r.prefixesInterdits)
                    EXPECT_FALSE(inclus.starts_with(interdit)) << nom << " includes " << inclus;
                EXPECT_FALSE(r.qtInterdit && estQt(inclus)) << nom << " includes the Qt header " << inclus;
            }
        }
    }
}

TEST(Couches, GridViewDoesNotIncludeTheWindow)
{
    for (const char* f : {"app/qt/vue_grille.h", "app/qt/vue_grille.cpp"}) {
        const std::vector<std::string> v = inclusions(plivarel::test::litFichier(racine / f));
        EXPECT_FALSE(v.empty()) << f;
        for (const std::string& inclus : v)
            EXPECT_NE(fs::path(inclus).filename(), "fenetre.h") << f << " includes " << inclus;
    }
}

} // namespace
