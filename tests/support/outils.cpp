#include "tests/support/outils.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace plivarel::test {

std::string motif(const Grille& g)
{
    std::string s;
    for (int i = 0; i < nbCellules; ++i) {
        switch (g[i].couleur) {
        case Couleur::Noir: s += '1'; break;
        case Couleur::BlancBrillant: s += '0'; break;
        case Couleur::RougeClair: s += 'R'; break;
        default: s += '?'; break;
        }
    }
    return s;
}

std::array<Couleur, nbCellules> couleurs(const std::string& s)
{
    std::array<Couleur, nbCellules> c{};
    for (std::size_t i = 0; i < c.size(); ++i) {
        const char x = i < s.size() ? s[i] : '0';
        c[i] = x == '1' ? Couleur::Noir : x == 'R' ? Couleur::RougeClair : Couleur::BlancBrillant;
    }
    return c;
}

void peins(Grille& g, const std::string& s)
{
    const auto c = couleurs(s);
    for (int i = 0; i < nbCellules; ++i)
        g[i].couleur = c[static_cast<std::size_t>(i)];
}

std::string modeleAvec(std::initializer_list<int> noirs)
{
    std::string s(nbCellules, '0');
    for (int i : noirs)
        s[static_cast<std::size_t>(i)] = '1';
    return s;
}

DossierTemporaire::DossierTemporaire() : precedent_(std::filesystem::current_path())
{
    std::string gabarit = (std::filesystem::temp_directory_path() / "plivarel-test-XXXXXX").string();
    if (!::mkdtemp(gabarit.data()))
        throw std::runtime_error("mkdtemp");
    chemin_ = gabarit;
    std::filesystem::current_path(chemin_);
}

DossierTemporaire::~DossierTemporaire()
{
    std::error_code ec;
    std::filesystem::current_path(precedent_, ec);
    std::filesystem::permissions(chemin_, std::filesystem::perms::all, ec);
    std::filesystem::remove_all(chemin_, ec);
}

void ecritFichier(const std::filesystem::path& p, const std::string& contenu)
{
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << contenu;
}

std::string litFichier(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string fichierDe(const std::vector<std::string>& modeles)
{
    std::string s;
    for (const auto& m : modeles)
        s += m + '\n';
    return s;
}

std::string fichierDesSlots(const ListeModeles& liste)
{
    std::string s;
    for (int i = 0; i < liste.nbModeles; ++i)
        s += liste.modeles[static_cast<std::size_t>(i)] + '\n';
    return s;
}

std::vector<std::string> modelesDistincts(int n)
{
    std::vector<std::string> v;
    for (int k = 0; k < n; ++k) {
        std::string s(nbCellules, '0');
        for (int b = 0; b < 11; ++b)
            if ((k >> b) & 1)
                s[static_cast<std::size_t>(b * 4)] = '1';
        s[44] = k % 2 ? '1' : '0';
        v.push_back(s);
    }
    return v;
}

bool estRefus(const std::string& texte)
{
    return texte == textes::ecritureImpossible || texte == textes::listePleine
           || texte == textes::fichierTropLong || texte == textes::fichierIllisible
           || texte == textes::fichierChange;
}

std::string reglageDistribue() { return PLIVAREL_SOURCE_DIR "/data/motdepasse"; }

} // namespace plivarel::test
