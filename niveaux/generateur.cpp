#include "niveaux/generateur.h"

#include "niveaux/cellules.h"
#include "niveaux/mesure.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <unordered_set>

namespace plivarel {

namespace {

using namespace niveaux_detail;

// SplitMix64, written out: the distributions of <random> differ from one
// standard library to another, and a seed must give the same models
// everywhere.
class Tirage {
public:
    explicit Tirage(std::uint64_t graine) : etat_(graine) {}

    std::uint64_t suivant()
    {
        std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    // A whole number from 0 to n - 1, n > 0. For n this small the modulo's
    // bias is below 2^-50.
    int sous(int n) { return static_cast<int>(suivant() % static_cast<std::uint64_t>(n)); }

    // A whole number from a to b.
    int entre(int a, int b) { return a + sous(b - a + 1); }

private:
    std::uint64_t etat_;
};

const TablePlateau& plateau1 = tablesPlateaux[0];

Cellules bord(Cellules c)
{
    Cellules b = 0;
    for (Cellules n = c; n;)
        b |= plateau1.cotes[static_cast<std::size_t>(extraitPremiere(n))];
    return b & ~c;
}

int celluleAuHasard(Cellules c, Tirage& t)
{
    for (int k = t.sous(std::popcount(c)); k > 0; --k)
        c &= c - 1;
    return std::countr_zero(c);
}

// Models of levels 1 and 2 are each one piece of at most as many cells as
// row 2 of the table allows, none beyond its line: every such piece, grown
// one cell at a time, in increasing order.
static_assert(tableNiveaux[0].morceaux == 1 && tableNiveaux[1].morceaux == 1,
              "levels 1 and 2 are listed as single pieces");

const std::vector<Cellules>& petitesFigures()
{
    static const std::vector<Cellules> toutes = [] {
        const LimitesNiveau& l = tableNiveaux[1];
        Cellules zone = 0;
        for (int i = 0; i < nbCellules; ++i)
            if (plateau1.ligne[static_cast<std::size_t>(i)] <= l.eloignement)
                zone |= Cellules{1} << i;
        std::vector<Cellules> taille;
        for (Cellules z = zone; z;)
            taille.push_back(Cellules{1} << extraitPremiere(z));
        std::vector<Cellules> v = taille;
        for (int n = 2; n <= l.noires; ++n) {
            std::vector<Cellules> plus;
            for (Cellules f : taille)
                for (Cellules b = bord(f) & zone; b;)
                    plus.push_back(f | Cellules{1} << extraitPremiere(b));
            std::sort(plus.begin(), plus.end());
            plus.erase(std::unique(plus.begin(), plus.end()), plus.end());
            v.insert(v.end(), plus.begin(), plus.end());
            taille = std::move(plus);
        }
        std::sort(v.begin(), v.end());
        return v;
    }();
    return toutes;
}

// Levels 3 to 5: how many pieces to grow and how many cells in all, drawn
// around what the table gives each level, so that most draws land in it.
struct Gabarit {
    int morceauxMin, morceauxMax, noiresMin, noiresMax;
};

Gabarit gabarit(int niveau)
{
    const LimitesNiveau& l3 = tableNiveaux[2];
    const LimitesNiveau& l4 = tableNiveaux[3];
    switch (niveau) {
    case 3: return {1, l3.morceaux, 1, l3.noires};
    case 4: return {1, l4.morceaux, 2, l4.noires};
    default: return {1, l4.morceaux + 5, l3.noires, l4.noires + 12};
    }
}

// A piece of up to `taille` cells grown by sides from a random free cell;
// it may run into a piece already there and join it.
Cellules croisMorceau(int taille, Cellules deja, Tirage& t)
{
    const Cellules libres = toutes & ~deja;
    if (!libres)
        return 0;
    Cellules m = Cellules{1} << celluleAuHasard(libres, t);
    for (int n = 1; n < taille; ++n) {
        const Cellules b = bord(m) & ~deja;
        if (!b)
            break;
        m |= Cellules{1} << celluleAuHasard(b, t);
    }
    return m;
}

Cellules figureAuHasard(const Gabarit& g, Tirage& t)
{
    const int morceaux = t.entre(g.morceauxMin, g.morceauxMax);
    int reste = t.entre(std::max(g.noiresMin, morceaux), g.noiresMax);
    Cellules c = 0;
    for (int k = morceaux; k > 0; --k) {
        // Each piece at least one cell, the last one takes what is left.
        const int taille = k == 1 ? reste : t.entre(1, reste - (k - 1));
        c |= croisMorceau(taille, c, t);
        reste -= taille;
    }
    return c;
}

} // namespace

Generation genereModeles(int n, int niveau, std::uint64_t graine, std::span<const std::string> existants)
{
    Generation g;
    if (n < 1 || n > nbGeneresMax) {
        g.refus = RefusGeneration::nombre;
        return g;
    }
    if (niveau < niveauMin || niveau > niveauMax) {
        g.refus = RefusGeneration::niveau;
        return g;
    }
    std::unordered_set<Cellules> pris;
    for (const std::string& m : existants)
        pris.insert(cellulesNoires(m));
    Tirage t(graine);
    std::vector<Cellules> choisis;

    if (niveau <= 2) {
        std::vector<Cellules> libres;
        for (Cellules f : petitesFigures())
            if (mesureCellules(f).niveau == niveau && !pris.contains(f))
                libres.push_back(f);
        if (static_cast<int>(libres.size()) < n) {
            g.refus = RefusGeneration::tropPeu;
            g.disponibles = static_cast<int>(libres.size());
            return g;
        }
        // The first n of a shuffle: the same draws whatever n is.
        for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
            const std::size_t j = k + static_cast<std::size_t>(t.sous(static_cast<int>(libres.size() - k)));
            std::swap(libres[k], libres[j]);
            choisis.push_back(libres[k]);
        }
    } else {
        // Most draws land in the level; the bound only keeps a search that
        // has gone wrong from running for ever.
        const Gabarit gab = gabarit(niveau);
        const long tiragesMax = 1000L * n + 100000L;
        for (long k = 0; k < tiragesMax && static_cast<int>(choisis.size()) < n; ++k) {
            const Cellules f = figureAuHasard(gab, t);
            if (mesureCellules(f).niveau == niveau && pris.insert(f).second)
                choisis.push_back(f);
        }
        if (static_cast<int>(choisis.size()) < n) {
            g.refus = RefusGeneration::tropPeu;
            g.disponibles = static_cast<int>(choisis.size());
            return g;
        }
    }
    g.modeles.reserve(choisis.size());
    for (Cellules c : choisis)
        g.modeles.push_back(modeleDe(c));
    return g;
}

std::uint64_t graineFraiche()
{
    std::uint64_t g = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
                      * 0x9E3779B97F4A7C15u;
    try {
        std::random_device r;
        g ^= (std::uint64_t{r()} << 32) ^ r();
    } catch (const std::exception&) {
        // No entropy source: the clock alone still differs from run to run.
    }
    return g;
}

} // namespace plivarel
