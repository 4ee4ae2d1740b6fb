// The whole drill without a mouse, and the window at a doubled scale.

#include "tests/e2e/fixture.h"
#include "tests/support/outils.h"

#include <algorithm>
#include <set>
#include <vector>

namespace plivarel::e2e {
namespace {

using test::fichierDe;

// Presses one key n times.
void repete(Display* d, const std::string& touche, int n)
{
    for (int k = 0; k < n; ++k)
        touches(d, touche);
}

// With the keyboard on grid g: goes to its top-left cell (the arrows stop
// at the edges), then walks to each cell black in attendu and toggles it.
void repondAuClavier(Display* d, NumGrille g, const std::string& attendu)
{
    repete(d, "Up", 9);
    repete(d, "Left", 9);
    int ligne = 0, colonne = 0;
    for (int i = 0; i < nbCellules; ++i) {
        if (attendu[static_cast<std::size_t>(i)] != '1')
            continue;
        const auto [l, c] = placeEcran(g, i);
        repete(d, l > ligne ? "Down" : "Up", std::abs(l - ligne));
        repete(d, c > colonne ? "Right" : "Left", std::abs(c - colonne));
        touches(d, "space");
        ligne = l;
        colonne = c;
    }
}

// The focus starts on "Libre" and Tab runs through the visible buttons, the
// status box and the open grids, in the order of the panel and the boards.
TEST_F(FenetreReelle, ClavierSeulTabFlechesEspaceJouentUnExerciceJusquAuControleSansErreur)
{
    Plivarel& p = demarre(fichierDe(modelesSansSymetrie));
    Cloches cloches(serveur_->display());
    p.prendFocus();

    touches(d(), "Tab"); // "Modèle au hasard"
    touches(d(), "space");
    std::string modele;
    ASSERT_TRUE(attends([&] {
        modele = p.motif(*p.capture(), NumGrille::Text1);
        return std::find(modelesSansSymetrie.begin(), modelesSansSymetrie.end(), modele) != modelesSansSymetrie.end();
    })) << "aucun modèle affiché : " << modele;

    // "<", ">", "Vérifie", the status box, then answer grid 1 (model grid 1
    // is closed and takes no focus).
    repete(d(), "Tab", 5);
    repondAuClavier(d(), NumGrille::Text2, modele);
    EXPECT_TRUE(p.attendsMotif(NumGrille::Text2, modele));
    touches(d(), "Tab"); // answer grid 2; model grid 2 never takes the focus
    repondAuClavier(d(), NumGrille::Text4, modele);
    EXPECT_TRUE(p.attendsMotif(NumGrille::Text4, modele));

    // Back past answer grid 1 and the status box to "Vérifie".
    cloches.remetAZero();
    repete(d(), "shift+Tab", 3);
    touches(d(), "space");
    EXPECT_TRUE(p.attendsForme(Forme::Shape4, vertClair));
    EXPECT_TRUE(p.attendsForme(Forme::Shape6, vertClair));
    EXPECT_TRUE(cloches.attendsAuMoins(1));
    EXPECT_EQ(cloches.comptees(), 1);
    const auto c = p.capture();
    EXPECT_EQ(p.motif(*c, NumGrille::Text2), modele);
    EXPECT_EQ(p.motif(*c, NumGrille::Text4), modele);
}

// Places in twips where the window shows a known thing, besides the cells.
struct Repere {
    const char* nom;
    int x, y;
};
constexpr Repere reperes[] = {
    {"bandeau Label3", 300, 1500},       {"panneau Label2", 4600, 1500},
    {"Commente", 6200, 1400},            {"légende Label1(0)", 4960, 1700},
    {"légende Label1(1)", 400, 1940},    {"axe Shape1", 6306, 3906},
    {"axe Shape2", 2226, 3906},          {"cadre Shape3", 7000, 1860},
    {"cadre Shape4", 6000, 5952},        {"cadre Shape5", 1000, 5712},
    {"cadre Shape6", 3000, 5712},        {"fond noir", 8300, 6150},
};

// Every place of the twips layout doubles at scale factor 2: the same
// colours stand at twice the distance from the client's corner.
TEST_F(FenetreReelle, EchelleDeuxDoubleChaquePlaceDuTableauDesTwips)
{
    struct Vue {
        int largeur = 0, hauteur = 0;
        std::vector<Rgb> couleurs;
    };
    auto releve = [&](int echelle) {
        Plivarel& p = demarre(fichierDe(modelesSansSymetrie), echelle);
        // ">" right after start-up shows the third model: cells of both
        // colours at the same places whatever the scale.
        p.clicControle(Controle::suivant);
        EXPECT_TRUE(p.attendsMotif(NumGrille::Text1, modelesSansSymetrie[2])) << "échelle " << echelle;
        Vue v;
        v.largeur = p.cadre().w;
        v.hauteur = p.cadre().y + p.cadre().h - p.origineY();
        const auto c = p.capture();
        for (NumGrille g : toutesLesGrilles)
            for (int i = 0; i < nbCellules; ++i)
                v.couleurs.push_back(p.couleurCellule(*c, g, i));
        for (const Repere& r : reperes)
            v.couleurs.push_back(p.couleur(*c, r.x, r.y));
        arrete();
        return v;
    };
    const Vue un = releve(1);
    const Vue deux = releve(2);
    EXPECT_EQ(deux.largeur, 2 * un.largeur);
    EXPECT_EQ(deux.hauteur, 2 * un.hauteur);
    ASSERT_EQ(un.couleurs.size(), deux.couleurs.size());
    for (std::size_t k = 0; k < un.couleurs.size(); ++k) {
        const std::size_t cellules = 4 * nbCellules;
        const std::string quoi = k < cellules ? "grille " + std::to_string(k / nbCellules + 1) +
                                                    ", cellule " + std::to_string(k % nbCellules)
                                              : reperes[k - cellules].nom;
        EXPECT_EQ(un.couleurs[k], deux.couleurs[k])
            << quoi << " : " << texte(un.couleurs[k]) << " puis " << texte(deux.couleurs[k]);
    }
}

// Where runs of the cells' edge greys begin and how wide they are, along
// len pixels from one place.
std::vector<std::pair<int, int>> bordsLe(const Capture& c, int x, int y, int dx, int dy, int len)
{
    std::vector<std::pair<int, int>> bords;
    for (int k = 0; k < len; ++k) {
        const Rgb q = c.pixel(x + k * dx, y + k * dy);
        if (q != Rgb{128, 128, 128} && q != Rgb{192, 192, 192})
            continue;
        if (!bords.empty() && bords.back().first + bords.back().second == k)
            ++bords.back().second;
        else
            bords.push_back({k, 1});
    }
    return bords;
}

// At scale factor 1.5 the logical edges of the cells fall on half device
// pixels. The cells keep their colours, and along every row and column of a
// grid each edge is one whole device pixel with the pitch the same all
// along; only the outer edge may stand one pixel further, where the
// widget's own rounding ends.
TEST_F(FenetreReelle, EchelleUnEtDemiBordsDeCellulesDUnPixelAuPasRegulier)
{
    Plivarel& p = demarre(fichierDe(modelesSansSymetrie), 1.5);
    p.clicControle(Controle::suivant);
    ASSERT_TRUE(p.attendsMotif(NumGrille::Text1, modelesSansSymetrie[2]));
    const auto c = p.capture();
    EXPECT_EQ(p.motif(*c, NumGrille::Text3), modelesSansSymetrie[2]);
    EXPECT_EQ(p.motif(*c, NumGrille::Text2), std::string(nbCellules, '0'));
    EXPECT_EQ(p.motif(*c, NumGrille::Text4), std::string(nbCellules, '0'));

    const int pas = p.aLEchelle(versPixel(pasCellule));
    for (NumGrille g : toutesLesGrilles) {
        const RectTwips tout = rectGrille(g);
        const auto [gauche, haut] = p.point(tout.left, tout.top);
        const auto [droite, bas] = p.point(tout.right(), tout.bottom());
        // The rows and the columns through the cells' centres.
        std::set<int> xs, ys;
        for (int i = 0; i < nbCellules; ++i) {
            xs.insert(p.centre(rectCellule(g, i)).first);
            ys.insert(p.centre(rectCellule(g, i)).second);
        }
        struct Ligne {
            std::string nom;
            std::vector<std::pair<int, int>> bords;
            std::size_t cellules;
        };
        std::vector<Ligne> lignes;
        for (int y : ys)
            lignes.push_back({"ligne y=" + std::to_string(y),
                              bordsLe(*c, gauche - 2, y, 1, 0, droite - gauche + 4), xs.size()});
        for (int x : xs)
            lignes.push_back({"colonne x=" + std::to_string(x),
                              bordsLe(*c, x, haut - 2, 0, 1, bas - haut + 4), ys.size()});
        for (const Ligne& l : lignes) {
            const std::string ou =
                "grille " + std::to_string(static_cast<int>(g) + 1) + ", " + l.nom;
            ASSERT_EQ(l.bords.size(), l.cellules + 1) << ou;
            for (std::size_t k = 0; k < l.bords.size(); ++k) {
                EXPECT_EQ(l.bords[k].second, 1) << ou << ", bord " << k;
                if (k == 0)
                    continue;
                const int ecart = l.bords[k].first - l.bords[k - 1].first;
                if (k + 1 < l.bords.size())
                    EXPECT_EQ(ecart, pas) << ou << ", bord " << k;
                else
                    EXPECT_TRUE(ecart == pas || ecart == pas + 1) << ou << " : " << ecart;
            }
        }
    }
}

} // namespace
} // namespace plivarel::e2e
