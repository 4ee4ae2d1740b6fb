/*
 * Turns a grid's colours into a string of one character per cell and back, so that tests set and
 * compare boards as text.
 */
#include "tests/support/grilles.h"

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
        // A short string reads as if padded with '0', characters past the last cell are ignored,
        // and a '?' from motif comes back white.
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

} // namespace plivarel::test
