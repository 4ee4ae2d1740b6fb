// `plivarel --fiches` and `--catalogue` as a teacher runs them, with no
// display: the PDF is rendered by poppler's pdftoppm and every check is made
// on its pixels. The grids are found from the red axis bars alone, and each
// square is read at the place that the drill's own rules give it: model
// grid 1 row by row from the top-left above the horizontal bar, answer grid 1
// its mirror below; model grid 2 the model turned a quarter turn
// counter-clockwise left of the vertical bar, answer grid 2 its mirror on
// the right.

#include "niveaux/mesure.h"
#include "tests/support/fichiers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace plivarel::test;
using plivarel::mesure;
namespace fs = std::filesystem;

namespace {

constexpr int dpi = 150;
constexpr double pixelsParMm = dpi / 25.4;

struct Sortie {
    int statut = -1;
    std::string texte; // standard output and standard error
};

// Runs a shell command line and collects what it prints.
Sortie execute(const std::string& commande)
{
    Sortie s;
    FILE* f = ::popen((commande + " 2>&1").c_str(), "r");
    if (!f)
        return s;
    char tampon[4096];
    std::size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0)
        s.texte.append(tampon, n);
    const int statut = ::pclose(f);
    s.statut = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    return s;
}

std::string cite(const std::string& s)
{
    std::string r = "'";
    for (char c : s)
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

// The program with no display of any kind; a platform asked for in the
// environment is overridden by the PDF mode.
Sortie plivarel(const std::vector<std::string>& arguments, const std::string& avant = "")
{
    std::string c = avant + "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="
                    + cite(fs::temp_directory_path().string()) + " " + cite(PLIVAREL_PROGRAMME);
    for (const std::string& a : arguments)
        c += " " + cite(a);
    return execute(c);
}

struct Image {
    int largeur = 0, hauteur = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* px(int x, int y) const
    {
        return &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur) + static_cast<std::size_t>(x)) * 3];
    }
    bool rouge(int x, int y) const
    {
        const unsigned char* p = px(x, y);
        return p[0] > 180 && p[1] < 110 && p[2] < 110;
    }
    // Mean grey of the 5 x 5 patch around a point.
    double gris(double x, double y) const
    {
        double s = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const unsigned char* p = px(static_cast<int>(x) + dx, static_cast<int>(y) + dy);
                s += (p[0] + p[1] + p[2]) / 3.0;
            }
        return s / 25.0;
    }
};

// Page k (from 1) of a PDF as pdftoppm renders it.
Image page(const std::string& pdf, int k)
{
    Image im;
    const std::string c = "pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(k) + " -l "
                          + std::to_string(k) + " " + cite(pdf);
    FILE* f = ::popen(c.c_str(), "r");
    if (!f)
        return im;
    std::string tout;
    char tampon[1 << 16];
    std::size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0)
        tout.append(tampon, n);
    ::pclose(f);
    int maxi = 0, lus = 0;
    if (std::sscanf(tout.c_str(), "P6 %d %d %d%n", &im.largeur, &im.hauteur, &maxi, &lus) != 3 || maxi != 255)
        return Image{};
    const std::size_t debut = static_cast<std::size_t>(lus) + 1;
    im.rgb.assign(tout.begin() + static_cast<std::ptrdiff_t>(debut), tout.end());
    if (im.rgb.size() != static_cast<std::size_t>(im.largeur) * static_cast<std::size_t>(im.hauteur) * 3)
        return Image{};
    return im;
}

int nbPages(const std::string& pdf)
{
    const Sortie s = execute("pdfinfo " + cite(pdf));
    // No std::regex in this file: GCC 12 flags its inlined code under the
    // sanitizers' flags.
    const std::size_t k = s.texte.find("Pages:");
    if (k == std::string::npos)
        return -1;
    std::istringstream ligne(s.texte.substr(k + 6));
    int n = -1;
    ligne >> n;
    return n;
}

std::string texte(const std::string& pdf, int k)
{
    return execute("pdftotext -layout -f " + std::to_string(k) + " -l " + std::to_string(k) + " " + cite(pdf) + " -").texte;
}

// The model numbers of a page's titles, top down.
std::vector<int> numeros(const std::string& t)
{
    std::vector<int> v;
    const std::string titre = "Modèle n° ";
    for (std::size_t k = t.find(titre); k != std::string::npos; k = t.find(titre, k + 1)) {
        const std::size_t chiffres = k + titre.size();
        if (chiffres < t.size() && std::isdigit(static_cast<unsigned char>(t[chiffres])))
            v.push_back(std::stoi(t.substr(chiffres)));
    }
    return v;
}

struct Boite {
    int x0, y0, x1, y1; // inclusive
    double largeur() const { return x1 - x0 + 1; }
    double hauteur() const { return y1 - y0 + 1; }
};

// The red patches of a page, each as its bounding box, sorted top down then
// left to right; specks of a few pixels are left out.
std::vector<Boite> tachesRouges(const Image& im)
{
    std::vector<Boite> taches;
    std::vector<char> vu(static_cast<std::size_t>(im.largeur) * static_cast<std::size_t>(im.hauteur), 0);
    for (int y = 0; y < im.hauteur; ++y)
        for (int x = 0; x < im.largeur; ++x) {
            const std::size_t k = static_cast<std::size_t>(y) * static_cast<std::size_t>(im.largeur) + static_cast<std::size_t>(x);
            if (vu[k] || !im.rouge(x, y))
                continue;
            Boite b{x, y, x, y};
            int n = 0;
            std::vector<std::pair<int, int>> pile{{x, y}};
            vu[k] = 1;
            while (!pile.empty()) {
                auto [px, py] = pile.back();
                pile.pop_back();
                ++n;
                b = {std::min(b.x0, px), std::min(b.y0, py), std::max(b.x1, px), std::max(b.y1, py)};
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int qx = px + dx, qy = py + dy;
                    if (qx < 0 || qy < 0 || qx >= im.largeur || qy >= im.hauteur)
                        continue;
                    const std::size_t q = static_cast<std::size_t>(qy) * static_cast<std::size_t>(im.largeur) + static_cast<std::size_t>(qx);
                    if (!vu[q] && im.rouge(qx, qy)) {
                        vu[q] = 1;
                        pile.push_back({qx, qy});
                    }
                }
            }
            if (n > 20)
                taches.push_back(b);
        }
    return taches;
}

// The drill's model-string rule: "0" is white; any other character, and a
// missing one, is black.
bool noir(const std::string& modele, int i)
{
    return static_cast<std::size_t>(i) >= modele.size() || modele[static_cast<std::size_t>(i)] != '0';
}

enum class Lu { blanc, noir, flou };
Lu lis(const Image& im, double x, double y)
{
    const double g = im.gris(x, y);
    return g < 60 ? Lu::noir : g > 200 ? Lu::blanc : Lu::flou;
}

// One board as read from the page: the 45 squares of its model grid and of
// its answer grid, by cell index.
struct Plateau {
    std::vector<Lu> modele, reponse;
};

// Board 1 from its horizontal bar: the pitch is the bar's length over 9.
Plateau lisPlateau1(const Image& im, const Boite& axe)
{
    const double s = axe.largeur() / 9.0;
    Plateau p;
    for (int i = 0; i < 45; ++i) {
        const int r = i / 9, q = i % 9; // row from the top of model grid 1, column from the left
        const double x = axe.x0 + (q + 0.5) * s;
        p.modele.push_back(lis(im, x, axe.y0 - (4 - r + 0.5) * s));
        p.reponse.push_back(lis(im, x, axe.y1 + 1 + (4 - r + 0.5) * s));
    }
    return p;
}

// Board 2 from its vertical bar: cell i of model grid 1 in row r, column q
// goes to column r from the left and row 8 - q from the top of model grid 2.
Plateau lisPlateau2(const Image& im, const Boite& axe)
{
    const double s = axe.hauteur() / 9.0;
    Plateau p;
    for (int i = 0; i < 45; ++i) {
        const int colonne = i / 9, ligne = 8 - i % 9;
        const double y = axe.y0 + (ligne + 0.5) * s;
        p.modele.push_back(lis(im, axe.x0 - (4 - colonne + 0.5) * s, y));
        p.reponse.push_back(lis(im, axe.x1 + 1 + (4 - colonne + 0.5) * s, y));
    }
    return p;
}

// What each board shows must be the model, and the answer grid white on a
// sheet or the model's mirror in the key.
void verifiePlateau(const Plateau& p, const std::string& modele, bool corrige, const std::string& ou)
{
    for (int i = 0; i < 45; ++i) {
        SCOPED_TRACE(ou + ", cell " + std::to_string(i));
        EXPECT_EQ(p.modele[static_cast<std::size_t>(i)], noir(modele, i) ? Lu::noir : Lu::blanc);
        EXPECT_EQ(p.reponse[static_cast<std::size_t>(i)], corrige && noir(modele, i) ? Lu::noir : Lu::blanc);
    }
}

// Models that tell a mirror from a copy and a turn from a turn the other
// way; the last is shorter than 45, with a character other than 0 and 1.
const std::vector<std::string> modelesEssai{
    modeleAvec({0}),
    modeleAvec({8}),
    modeleAvec({36, 37, 38, 39, 40, 41, 42, 43, 44}),
    modeleAvec({0, 1, 2, 9, 18, 27, 31, 40, 44}),
    std::string(40, '0') + "1x0",
};

class FichesPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (execute("command -v pdftoppm && command -v pdfinfo && command -v pdffonts").statut != 0)
            FAIL() << "pdftoppm, pdfinfo and pdffonts are needed: install poppler-utils";
        ecritFichier("modeles.txt", fichierDe(modelesEssai));
    }

    // Checks every page of a set of worksheets: the page size, the axis
    // bars' length, the boards against their models, the key after the
    // exercises. Returns the model numbers in print order.
    std::vector<int> verifieFiches(const std::string& pdf, int carreau, bool corrige,
                                   std::optional<int> blocsParPage = std::nullopt)
    {
        std::vector<int> imprimes;
        const int pages = nbPages(pdf);
        EXPECT_GT(pages, 0);
        std::vector<std::vector<int>> parPage;
        for (int k = 1; k <= pages; ++k) {
            SCOPED_TRACE("page " + std::to_string(k));
            const Image im = page(pdf, k);
            EXPECT_NEAR(im.largeur, 210 * pixelsParMm, 2.0) << "A4 portrait";
            EXPECT_NEAR(im.hauteur, 297 * pixelsParMm, 2.0) << "A4 portrait, whole points";
            const std::string t = texte(pdf, k);
            const bool cle = t.find("Corrigé") != std::string::npos;
            const std::vector<int> n = numeros(t);
            parPage.push_back(n);
            std::vector<Boite> barres = tachesRouges(im);
            EXPECT_EQ(barres.size(), 2 * n.size());
            if (barres.size() != 2 * n.size())
                continue;
            if (blocsParPage && k == 1) {
                EXPECT_EQ(static_cast<int>(n.size()), *blocsParPage);
            }
            for (std::size_t b = 0; b < n.size(); ++b) {
                Boite h = barres[2 * b], v = barres[2 * b + 1];
                if (h.hauteur() > h.largeur())
                    std::swap(h, v);
                const std::string ou = "model " + std::to_string(n[b]);
                EXPECT_NEAR(h.largeur() / pixelsParMm, 9 * carreau, 0.35) << ou;
                EXPECT_NEAR(v.hauteur() / pixelsParMm, 9 * carreau, 0.35) << ou;
                EXPECT_GE(h.hauteur() / pixelsParMm, 1.0) << ou;
                EXPECT_GE(v.largeur() / pixelsParMm, 1.0) << ou;
                const std::string& m = modelesEssai.at(static_cast<std::size_t>(n[b] - 1));
                verifiePlateau(lisPlateau1(im, h), m, cle, ou + ", board 1");
                verifiePlateau(lisPlateau2(im, v), m, cle, ou + ", board 2");
                if (!cle) {
                    imprimes.push_back(n[b]);
                    EXPECT_NE(t.find("Prénom"), std::string::npos);
                    EXPECT_NE(t.find("Date"), std::string::npos);
                }
            }
        }
        // The key repeats the exercise pages, model for model.
        const std::size_t exercices = corrige ? parPage.size() / 2 : parPage.size();
        EXPECT_EQ(corrige ? 2 * exercices : exercices, parPage.size());
        for (std::size_t k = 0; corrige && k < exercices; ++k)
            EXPECT_EQ(parPage[k], parPage[exercices + k]) << "key page " << exercices + k + 1;
        for (std::size_t k = 0; k < parPage.size(); ++k)
            EXPECT_EQ(texte(pdf, static_cast<int>(k) + 1).find("Corrigé") != std::string::npos, k >= exercices);
        return imprimes;
    }

    DossierTemporaire dossier;
};

class FichesParCarreau : public FichesPdf, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(FichesParCarreau, EachBoardShowsItsModelTheSheetLeavesTheAnswersWhiteTheKeyFillsTheMirror)
{
    const auto [carreau, blocs] = GetParam();
    const std::string avant = litFichier("modeles.txt");
    const Sortie s = plivarel({"--fiches", "tout", "--carreau", std::to_string(carreau)});
    ASSERT_EQ(s.statut, 0) << s.texte;
    EXPECT_EQ(verifieFiches("fiches.pdf", carreau, true, blocs), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(litFichier("modeles.txt"), avant) << "the model file is only read";
}

// Two blocks a page with 8 mm squares, one with 10 mm, as the teacher was
// promised; 6 and 12 are the ends of the range.
INSTANTIATE_TEST_SUITE_P(Fiches, FichesParCarreau,
                         ::testing::Values(std::pair{8, 2}, std::pair{10, 1}, std::pair{6, 2},
                                           std::pair{12, 1}));

TEST_F(FichesPdf, AListPrintsItsModelsInItsOrderAndSansCorrigeLeavesTheKeyOut)
{
    const Sortie s = plivarel({"--fiches", "5,2-3", "-o", "classe.pdf", "--sans-corrige"});
    ASSERT_EQ(s.statut, 0) << s.texte;
    EXPECT_FALSE(fs::exists("fiches.pdf"));
    EXPECT_EQ(nbPages("classe.pdf"), 2);
    EXPECT_EQ(verifieFiches("classe.pdf", 8, false), (std::vector<int>{5, 2, 3}));
}

TEST_F(FichesPdf, HasardPicksDifferentModelsOrAllOfThemWhenFewer)
{
    const Sortie deux = plivarel({"--fiches", "--hasard", "2", "-o", "deux.pdf"});
    ASSERT_EQ(deux.statut, 0) << deux.texte;
    const std::vector<int> n = verifieFiches("deux.pdf", 8, true);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_NE(n[0], n[1]);
    const Sortie tous = plivarel({"--fiches", "--hasard", "9", "-o", "tous.pdf", "--sans-corrige"});
    ASSERT_EQ(tous.statut, 0) << tous.texte;
    const std::vector<int> t = verifieFiches("tous.pdf", 8, false);
    EXPECT_EQ(std::set<int>(t.begin(), t.end()), (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(t.size(), 5u);
}

// The test's models are of levels 3, 3, 3, 4, 4.
TEST_F(FichesPdf, ALevelPrintsEveryModelOfThatLevelOrADrawAmongThem)
{
    const Sortie s = plivarel({"--fiches", "--niveau", "3", "-o", "trois.pdf", "--sans-corrige"});
    ASSERT_EQ(s.statut, 0) << s.texte;
    EXPECT_EQ(verifieFiches("trois.pdf", 8, false), (std::vector<int>{1, 2, 3}));
    const Sortie h = plivarel({"--fiches", "--hasard", "1", "--niveau", "4", "-o", "un.pdf"});
    ASSERT_EQ(h.statut, 0) << h.texte;
    const std::vector<int> n = verifieFiches("un.pdf", 8, true);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_TRUE(n[0] == 4 || n[0] == 5) << n[0];
}

// New models need no model file and leave none: the sheets show, exercise
// by exercise, the models that --genere prints for the same seed, each of
// its level, and the key their mirrors.
TEST_F(FichesPdf, NewModelsOfALevelNumberedAsExercisesWithoutAModelFile)
{
    fs::remove("modeles.txt");
    const Sortie lignes = plivarel({"--genere", "3", "--niveau", "2", "--graine", "41"});
    ASSERT_EQ(lignes.statut, 0) << lignes.texte;
    const std::vector<std::string> modeles = lignesDe(lignes.texte);
    ASSERT_EQ(modeles.size(), 3u);
    const Sortie s = plivarel({"--fiches", "--genere", "3", "--niveau", "2", "--graine", "41", "--carreau", "10"});
    ASSERT_EQ(s.statut, 0) << s.texte;
    EXPECT_EQ(s.texte, "fiches.pdf écrit : 3 modèles, avec le corrigé.\n");
    EXPECT_FALSE(fs::exists("modeles.txt")) << "no model file written";
    ASSERT_EQ(nbPages("fiches.pdf"), 6);
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("page " + std::to_string(k));
        const bool cle = k > 3;
        const std::string t = texte("fiches.pdf", k);
        EXPECT_NE(t.find((cle ? "Corrigé – Exercice " : "Exercice ") + std::to_string(cle ? k - 3 : k)),
                  std::string::npos) << t;
        std::vector<Boite> barres = tachesRouges(page("fiches.pdf", k));
        ASSERT_EQ(barres.size(), 2u);
        Boite h = barres[0], v = barres[1];
        if (h.hauteur() > h.largeur())
            std::swap(h, v);
        const Image im = page("fiches.pdf", k);
        const std::string& m = modeles[static_cast<std::size_t>((k - 1) % 3)];
        EXPECT_EQ(mesure(m).niveau, 2) << m;
        verifiePlateau(lisPlateau1(im, h), m, cle, "board 1");
        verifiePlateau(lisPlateau2(im, v), m, cle, "board 2");
    }
}

TEST_F(FichesPdf, ASuccessSaysOneFrenchLineAndNothingElseEvenWithoutASession)
{
    // No display and no runtime folder either, as on a terminal opened
    // over the network.
    const Sortie s = execute("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM "
                             + cite(PLIVAREL_PROGRAMME) + " --fiches 2-3 --sans-corrige");
    ASSERT_EQ(s.statut, 0) << s.texte;
    EXPECT_EQ(s.texte, "fiches.pdf écrit : 2 modèles, sans le corrigé.\n");
    EXPECT_EQ(nbPages("fiches.pdf"), 1);
}

TEST_F(FichesPdf, EveryFontIsEmbedded)
{
    ASSERT_EQ(plivarel({"--fiches", "1"}).statut, 0);
    const Sortie f = execute("pdffonts fiches.pdf");
    ASSERT_EQ(f.statut, 0);
    int polices = 0;
    std::size_t debut = f.texte.find("-----");
    debut = f.texte.find('\n', debut);
    // A font line ends with "emb sub uni object-id generation": three
    // yes/no words then two numbers; "emb" is the first of the three.
    for (std::size_t k = debut + 1; k < f.texte.size();) {
        const std::size_t fin = f.texte.find('\n', k);
        const std::string l = f.texte.substr(k, fin - k);
        std::istringstream mots(l);
        std::vector<std::string> v;
        for (std::string mot; mots >> mot;)
            v.push_back(mot);
        const auto ouiNon = [](const std::string& m) { return m == "yes" || m == "no"; };
        const std::size_t n = v.size();
        if (n >= 6 && ouiNon(v[n - 5]) && ouiNon(v[n - 4]) && ouiNon(v[n - 3])) {
            ++polices;
            EXPECT_EQ(v[n - 5], "yes") << l;
        }
        k = fin == std::string::npos ? f.texte.size() : fin + 1;
    }
    EXPECT_GE(polices, 1) << f.texte;
}

TEST_F(FichesPdf, TheCatalogueShowsEveryModelNumberedOverItsAxis)
{
    std::vector<std::string> cinquante;
    for (int k = 0; k < 50; ++k)
        cinquante.push_back(k % 2 ? modelesEssai[static_cast<std::size_t>(k % 5)]
                                  : modeleAvec({k % 45, (k * 7) % 45}));
    ecritFichier("modeles.txt", fichierDe(cinquante));
    const Sortie s = plivarel({"--catalogue"});
    ASSERT_EQ(s.statut, 0) << s.texte;
    const int pages = nbPages("catalogue.pdf");
    ASSERT_GE(pages, 2);
    std::vector<int> vus;
    for (int k = 1; k <= pages; ++k) {
        const Image im = page("catalogue.pdf", k);
        const std::vector<int> n = numeros(texte("catalogue.pdf", k));
        const std::vector<Boite> axes = tachesRouges(im);
        ASSERT_EQ(axes.size(), n.size()) << "page " << k;
        for (std::size_t b = 0; b < axes.size(); ++b) {
            const Boite& a = axes[b];
            EXPECT_NEAR(a.largeur() / pixelsParMm, 27.0, 0.35);
            const double c = a.largeur() / 9.0;
            const std::string& m = cinquante.at(static_cast<std::size_t>(n[b] - 1));
            for (int i = 0; i < 45; ++i) {
                const Lu l = lis(im, a.x0 + (i % 9 + 0.5) * c, a.y0 - (4 - i / 9 + 0.5) * c);
                EXPECT_EQ(l, noir(m, i) ? Lu::noir : Lu::blanc) << "model " << n[b] << ", cell " << i;
            }
            vus.push_back(n[b]);
        }
    }
    std::vector<int> attendus(50);
    for (int k = 0; k < 50; ++k)
        attendus[static_cast<std::size_t>(k)] = k + 1;
    EXPECT_EQ(vus, attendus);
    // Under each number its level, row for row as the numbers read.
    std::vector<int> niveaux;
    for (int k = 1; k <= pages; ++k) {
        const std::string t = texte("catalogue.pdf", k);
        const std::string mot = "Niveau ";
        for (std::size_t i = t.find(mot); i != std::string::npos; i = t.find(mot, i + 1))
            niveaux.push_back(t[i + mot.size()] - '0');
    }
    ASSERT_EQ(niveaux.size(), 50u);
    for (int k = 0; k < 50; ++k)
        EXPECT_EQ(niveaux[static_cast<std::size_t>(k)], mesure(cinquante[static_cast<std::size_t>(k)]).niveau)
            << "model " << k + 1;
}

// ---- What is refused

// What stands at the name given to -o, besides the regular files.
enum class Special { aucun, tube, peripherique };

struct CasRefus {
    std::string nom;
    std::vector<std::string> arguments;
    std::optional<std::string> modeles; // the model file, none when absent
    std::string message;                // a part of what stderr says
    Special special = Special::aucun;   // made as "special.pdf", and still there afterwards
};

void PrintTo(const CasRefus& c, std::ostream* os) { *os << c.nom; }

class Refus : public FichesPdf, public ::testing::WithParamInterface<CasRefus> {};

TEST_P(Refus, StatusTwoAFrenchMessageNoFileWrittenAndTheModelFileUntouched)
{
    const CasRefus& cas = GetParam();
    fs::remove("modeles.txt");
    if (cas.modeles)
        ecritFichier("modeles.txt", *cas.modeles);
    ecritFichier("fiches.pdf", "ancien contenu");
    const auto avant = fs::last_write_time("fiches.pdf");
    // The null device's numbers, in a node of the test's own (only root
    // may make one): a program that wrote over it replaces no real device.
    if (cas.special == Special::tube) {
        ASSERT_EQ(::mkfifo("special.pdf", 0644), 0);
    }
    if (cas.special == Special::peripherique && ::mknod("special.pdf", S_IFCHR | 0666, ::makedev(1, 3)) != 0)
        GTEST_SKIP() << "only root makes a device node";
    std::set<std::string> fichiersAvant;
    for (const auto& e : fs::directory_iterator("."))
        fichiersAvant.insert(e.path().filename().string());

    const Sortie s = plivarel(cas.arguments);
    EXPECT_EQ(s.statut, 2) << s.texte;
    EXPECT_NE(s.texte.find(cas.message), std::string::npos) << s.texte;
    std::set<std::string> fichiersApres;
    for (const auto& e : fs::directory_iterator("."))
        fichiersApres.insert(e.path().filename().string());
    EXPECT_EQ(fichiersApres, fichiersAvant) << "nothing written, no file left over";
    EXPECT_EQ(litFichier("fiches.pdf"), "ancien contenu");
    EXPECT_EQ(fs::last_write_time("fiches.pdf"), avant);
    if (cas.special != Special::aucun) {
        const fs::file_type t = fs::symlink_status("special.pdf").type();
        EXPECT_EQ(t, cas.special == Special::tube ? fs::file_type::fifo : fs::file_type::character) << "replaced";
    }
    if (cas.modeles) {
        EXPECT_EQ(litFichier("modeles.txt"), *cas.modeles);
    }
}

const std::string cinqModeles = fichierDe(modelesEssai);

INSTANTIATE_TEST_SUITE_P(
    Fiches, Refus,
    ::testing::Values(
        CasRefus{"zero", {"--fiches", "0"}, cinqModeles, "il n'y a pas de modèle n° 0"},
        CasRefus{"apres_le_dernier", {"--fiches", "2,6"}, cinqModeles, "il n'y a pas de modèle n° 6"},
        CasRefus{"pas_un_nombre", {"--fiches", "deux"}, cinqModeles, "« deux » n'est pas un numéro de modèle"},
        CasRefus{"liste_vide", {"--fiches", ""}, cinqModeles, "la liste des modèles est vide"},
        CasRefus{"intervalle_a_l_envers", {"--fiches", "4-2"}, cinqModeles, "finit avant de commencer"},
        CasRefus{"option_inconnue", {"--fiches", "1", "--couleur"}, cinqModeles, "option inconnue : --couleur"},
        CasRefus{"option_a_un_tiret", {"--fiches", "1", "-x"}, cinqModeles, "option inconnue : -x"},
        CasRefus{"hasard_nul", {"--fiches", "--hasard", "0"}, cinqModeles, "--hasard attend"},
        CasRefus{"carreau_trop_petit", {"--fiches", "1", "--carreau", "5"}, cinqModeles, "de 6 à 12"},
        CasRefus{"carreau_trop_grand", {"--fiches", "1", "--carreau", "13"}, cinqModeles, "de 6 à 12"},
        CasRefus{"pas_de_fichier", {"--fiches", "1"}, std::nullopt, "il n'y a pas de fichier modeles.txt"},
        CasRefus{"fichier_vide", {"--fiches", "tout"}, "", "ne contient aucun modèle"},
        CasRefus{"catalogue_sans_fichier", {"--catalogue", "-o", "fiches.pdf"}, std::nullopt,
                 "il n'y a pas de fichier modeles.txt"},
        CasRefus{"dossier_absent", {"--fiches", "1", "-o", "absent/fiches.pdf"}, cinqModeles,
                 "ne peut pas être écrit"},
        CasRefus{"sortie_dossier", {"--fiches", "1", "-o", "."}, cinqModeles, "est un dossier"},
        CasRefus{"sortie_fichier_des_modeles", {"--fiches", "1", "-o", "modeles.txt"}, cinqModeles,
                 "est le fichier des modèles"},
        CasRefus{"sortie_tube", {"--fiches", "1", "-o", "special.pdf"}, cinqModeles,
                 "« special.pdf » n'est pas un fichier ordinaire", Special::tube},
        CasRefus{"catalogue_sur_un_peripherique", {"--catalogue", "-o", "special.pdf"}, cinqModeles,
                 "« special.pdf » n'est pas un fichier ordinaire", Special::peripherique},
        CasRefus{"niveau_sans_modele", {"--fiches", "--niveau", "1"}, cinqModeles,
                 "modeles.txt ne contient aucun modèle de niveau 1"},
        CasRefus{"niveau_hors_de_1_a_5", {"--fiches", "--niveau", "6"}, cinqModeles, "de 1 à 5 : « 6 »"},
        CasRefus{"nouveaux_sans_niveau", {"--fiches", "--genere", "3"}, cinqModeles, "--genere demande aussi"},
        CasRefus{"trop_de_nouveaux", {"--fiches", "--genere", "66", "--niveau", "1"}, std::nullopt,
                 "le niveau 1 n'a que 65 modèles"},
        CasRefus{"nouveaux_et_liste", {"--fiches", "1", "--genere", "2", "--niveau", "3"}, cinqModeles,
                 "une liste ou --genere, pas les deux"}),
    [](const ::testing::TestParamInfo<CasRefus>& i) { return i.param.nom; });

TEST_F(FichesPdf, AWriteThatFailsHalfWayLeavesTheOldFileWholeAndNoTemporaryFile)
{
    ecritFichier("fiches.pdf", "ancien contenu");
    // A file size limit of 8 KiB, far below the PDF; SIGXFSZ ignored so that
    // the write fails instead of killing the program.
    const Sortie s = plivarel({"--fiches", "tout"}, "trap '' XFSZ; ulimit -f 8; ");
    EXPECT_EQ(s.statut, 2) << s.texte;
    EXPECT_NE(s.texte.find("n'a pas pu être écrit"), std::string::npos) << s.texte;
    EXPECT_EQ(litFichier("fiches.pdf"), "ancien contenu");
    std::set<std::string> fichiers;
    for (const auto& e : fs::directory_iterator("."))
        fichiers.insert(e.path().filename().string());
    EXPECT_EQ(fichiers, (std::set<std::string>{"fiches.pdf", "modeles.txt"}));
}

} // namespace
