// Worksheets without a toolkit: the command line of --fiches and
// --catalogue, the lists of model numbers, the draw at random, and the page
// plans in millimetres that the PDF and the printer are painted from.

#include "app/fiches.h"
#include "app/ligne_commande.h"
#include "board/geometrie.h"
#include "tests/support/outils.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace plivarel;
using namespace plivarel::test;

namespace plivarel {
// Checks the worksheet rules by calling the plain functions behind them and comparing what they
// return. Arguments go through analyse to a DemandeFiches; analyseListe, tireModeles and
// modelesDemandes give model indices counted from 0; planFiches, pagesFiches and planCatalogue
// give layouts whose rectangles are measured here. The command line and list tests are tables:
// each row is a struct whose PrintTo supplies the text shown on failure, and
// INSTANTIATE_TEST_SUITE_P feeds the rows to one TEST_P body. This first PrintTo stands in
// plivarel because GoogleTest finds it by argument-dependent lookup, in the namespace of
// DemandeFiches.
void PrintTo(const DemandeFiches& d, std::ostream* os)
{
    *os << "{catalogue " << d.catalogue << ", liste " << (d.liste ? "\"" + *d.liste + "\"" : "none")
        << ", hasard " << d.hasard << ", sortie \"" << d.sortie << "\", carreau " << d.carreauMm
        << ", corrige " << d.corrige << "}";
}
} // namespace plivarel

namespace {

// ---- The command line

struct CasCommande {
    std::vector<std::string> arguments;
    Action action;
    DemandeFiches demande; // compared when the arguments are right
};

// The default arguments are themselves expectations: a row that leaves them out asserts that
// analyse fills in 8 mm squares, an answer key and no catalogue. Changing a default here changes
// what the rows below demand.
DemandeFiches demande(std::optional<std::string> liste, int hasard, std::string sortie, int carreau = 8,
                      bool corrige = true, bool catalogue = false)
{
    DemandeFiches d;
    d.catalogue = catalogue;
    d.liste = std::move(liste);
    d.hasard = hasard;
    d.sortie = std::move(sortie);
    d.carreauMm = carreau;
    d.corrige = corrige;
    return d;
}

// Prints the row as the words typed, so a failure can be replayed by hand; without it GoogleTest
// would dump the struct as raw bytes.
void PrintTo(const CasCommande& c, std::ostream* os)
{
    for (const std::string& a : c.arguments)
        *os << a << " ";
}

class CommandeJuste : public ::testing::TestWithParam<CasCommande> {};

TEST_P(CommandeJuste, OptionsInAnyOrderGiveTheirRequestAndDefaults)
{
    const CasCommande& cas = GetParam();
    const Commande c = analyse(cas.arguments);
    EXPECT_EQ(c.erreur, "");
    EXPECT_EQ(c.action, cas.action);
    // The request is compared for the two worksheet actions alone. The --help row leaves its
    // demande empty, and what analyse puts in fiches there is not tested.
    if (cas.action == Action::fichesPdf || cas.action == Action::fenetreFiches) {
        EXPECT_EQ(c.fiches, cas.demande);
    }
}

// A list or --hasard leads straight to a PDF, while --fiches without either opens the window, even
// when --carreau is given. The default output name follows the mode: fiches.pdf or catalogue.pdf.
INSTANTIATE_TEST_SUITE_P(
    Fiches, CommandeJuste,
    ::testing::Values(
        CasCommande{{"--fiches", "1,4,7-9"}, Action::fichesPdf, demande("1,4,7-9", 0, "fiches.pdf")},
        CasCommande{{"-o", "a.pdf", "--sans-corrige", "--fiches", "tout", "--carreau", "10"},
                    Action::fichesPdf, demande("tout", 0, "a.pdf", 10, false)},
        CasCommande{{"--fiches", "--hasard", "5"}, Action::fichesPdf, demande(std::nullopt, 5, "fiches.pdf")},
        CasCommande{{"--fiches", "--carreau", "6"}, Action::fenetreFiches,
                    demande(std::nullopt, 0, "fiches.pdf", 6)},
        CasCommande{{"--fiches"}, Action::fenetreFiches, demande(std::nullopt, 0, "fiches.pdf")},
        CasCommande{{"--catalogue"}, Action::fichesPdf,
                    demande(std::nullopt, 0, "catalogue.pdf", 8, true, true)},
        CasCommande{{"--catalogue", "-o", "c.pdf"}, Action::fichesPdf,
                    demande(std::nullopt, 0, "c.pdf", 8, true, true)},
        // The value of -o is a name whatever it looks like.
        CasCommande{{"--fiches", "2", "-o", "--carreau"}, Action::fichesPdf, demande("2", 0, "--carreau")},
        // --help wins over everything, as before.
        CasCommande{{"--fiches", "--carreau", "99", "--help"}, Action::aide, {}}));

struct CasMauvais {
    std::vector<std::string> arguments;
    std::string attendu; // a part of the message that names what is wrong
};

void PrintTo(const CasMauvais& c, std::ostream* os)
{
    for (const std::string& a : c.arguments)
        *os << a << " ";
}

class CommandeMauvaise : public ::testing::TestWithParam<CasMauvais> {};

// Looks for a fragment, so the rest of the message may be reworded freely. A command wrongly
// accepted fails too: its erreur is empty and no fragment can be found in it.
TEST_P(CommandeMauvaise, IsRefusedWithAFrenchMessageNamingTheFault)
{
    const Commande c = analyse(GetParam().arguments);
    EXPECT_NE(c.erreur.find(GetParam().attendu), std::string::npos) << c.erreur;
}

// The sizes 5 and 13 sit one step outside the accepted 6 to 12. Several rows hold options that are
// valid alone but wrong together, or wrong without --fiches, and each must get its own message
// rather than "option inconnue".
INSTANTIATE_TEST_SUITE_P(
    Fiches, CommandeMauvaise,
    ::testing::Values(
        CasMauvais{{"--fiches", "1", "--inconnue"}, "option inconnue : --inconnue"},
        CasMauvais{{"--fiches", "1", "2"}, "argument inattendu : 2"},
        CasMauvais{{"--fiches", "1", "--carreau", "5"}, "de 6 à 12 : « 5 »"},
        CasMauvais{{"--fiches", "1", "--carreau", "13"}, "de 6 à 12 : « 13 »"},
        CasMauvais{{"--fiches", "1", "--carreau", "8,5"}, "« 8,5 »"},
        CasMauvais{{"--fiches", "1", "--carreau"}, "--carreau attend"},
        CasMauvais{{"--fiches", "--hasard", "0"}, "au moins 1 : « 0 »"},
        CasMauvais{{"--fiches", "--hasard", "trois"}, "« trois »"},
        CasMauvais{{"--fiches", "1", "--hasard", "2"}, "pas les deux"},
        CasMauvais{{"--fiches", "1", "-o"}, "-o attend un nom de fichier"},
        CasMauvais{{"--fiches", "1", "-o", "a.pdf", "-o", "b.pdf"}, "-o est donné deux fois"},
        CasMauvais{{"--fiches", "-o", "a.pdf"}, "-o demande une liste ou --hasard"},
        CasMauvais{{"-o", "a.pdf"}, "-o ne sert qu'avec --fiches ou --catalogue"},
        CasMauvais{{"--carreau", "8"}, "--carreau ne sert qu'avec"},
        CasMauvais{{"--fiches", "--catalogue"}, "ne vont pas ensemble"},
        CasMauvais{{"--catalogue", "-o", "c.pdf", "--carreau", "8"}, "--catalogue ne prend que -o : --carreau"},
        CasMauvais{{"--catalogue", "1,2"}, "argument inattendu : 1,2"},
        CasMauvais{{"--fiches", "1", "--mot-de-passe"}, "--mot-de-passe ne va pas avec les fiches"}));

TEST(UsageFiches, NamesEveryWorksheetOptionOnLinesUnder80Columns)
{
    const std::string u = usage();
    for (const char* o : {"--fiches LISTE", "--hasard N", "-o FICHIER", "--carreau MM", "--sans-corrige",
                          "--catalogue"})
        EXPECT_NE(u.find(o), std::string::npos) << o;
    // Walks the text line by line, debut being the start of the current line. The loop has to
    // advance past each newline, or it would find the same one for ever.
    std::size_t debut = 0;
    while (debut < u.size()) {
        const std::size_t fin = u.find('\n', debut);
        // On a last line without a newline fin is npos, and the huge length that results is cut by
        // substr to what remains.
        const std::string ligne = u.substr(debut, fin - debut);
        // Code points, not bytes: the accents take two bytes each.
        const auto largeur = std::count_if(ligne.begin(), ligne.end(),
                                           [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
        // The count skips continuation bytes, those of the form 10xxxxxx: "é" is C3 A9, so C3
        // counts and A9 does not. The widest line allowed is 79 columns.
        EXPECT_LT(largeur, 80) << ligne;
        debut = fin == std::string::npos ? u.size() : fin + 1;
    }
}

// ---- Lists of model numbers

struct CasListe {
    std::string liste;
    // The highest number a list may name, since users count from 1; the indices below count from
    // 0.
    int nbModeles;
    std::vector<int> indices; // expected when erreur is empty
    std::string erreur;       // a part of the expected message
};

void PrintTo(const CasListe& c, std::ostream* os) { *os << "\"" << c.liste << "\" of " << c.nbModeles; }

class Liste : public ::testing::TestWithParam<CasListe> {};

TEST_P(Liste, NumbersFromOneRangesAndToutGiveIndicesOrAPreciseError)
{
    const CasListe& cas = GetParam();
    const ChoixModeles c = analyseListe(cas.liste, cas.nbModeles);
    // An empty erreur in the row means the list must be accepted, so a row that expects a refusal
    // has to give some text.
    if (cas.erreur.empty()) {
        EXPECT_EQ(c.erreur, "");
        EXPECT_EQ(c.indices, cas.indices);
    } else {
        EXPECT_NE(c.erreur.find(cas.erreur), std::string::npos) << c.erreur;
        // A refused list yields nothing at all, not the part read before the fault: "2,40" out of
        // 39 must not leave index 1 behind.
        EXPECT_TRUE(c.indices.empty());
    }
}

// "1,4,7-9" becomes 0, 3, 6, 7, 8. Order and repeats are kept as typed: " 9 , 2 - 3 " gives 8, 1,
// 2 and "3,3" gives 2 twice. 99999999999 does not fit a 32-bit int and must still be quoted whole.
// The last row has ten ranges of 1001, exactly 10010 sheets, and one more number to pass the
// limit.
INSTANTIATE_TEST_SUITE_P(
    Fiches, Liste,
    ::testing::Values(
        CasListe{"1,4,7-9", 39, {0, 3, 6, 7, 8}, ""},
        CasListe{" 9 , 2 - 3 ", 39, {8, 1, 2}, ""},
        CasListe{"3,3", 5, {2, 2}, ""},
        CasListe{"5-5", 5, {4}, ""},
        CasListe{"tout", 3, {0, 1, 2}, ""},
        CasListe{"Tout", 2, {0, 1}, ""},
        CasListe{"1001", 1001, {1000}, ""},
        CasListe{"", 39, {}, "la liste des modèles est vide"},
        CasListe{"  ", 39, {}, "la liste des modèles est vide"},
        CasListe{"0", 39, {}, "il n'y a pas de modèle n° 0 : les modèles vont de 1 à 39"},
        CasListe{"2,40", 39, {}, "il n'y a pas de modèle n° 40 : les modèles vont de 1 à 39"},
        CasListe{"38-40", 39, {}, "n° 40"},
        CasListe{"99999999999", 39, {}, "n° 99999999999"},
        CasListe{"a", 39, {}, "« a » n'est pas un numéro de modèle"},
        CasListe{"1.5", 39, {}, "« 1.5 » n'est pas un numéro de modèle"},
        CasListe{"+1", 39, {}, "« +1 » n'est pas un numéro de modèle"},
        CasListe{"9-7", 39, {}, "l'intervalle « 9-7 » finit avant de commencer : écrivez 7-9"},
        CasListe{"1,,4", 39, {}, "place vide"},
        CasListe{"1,", 39, {}, "place vide"},
        CasListe{"-3", 39, {}, "« -3 » n'est pas un intervalle"},
        CasListe{"1-2-3", 39, {}, "n'est pas un intervalle"},
        CasListe{"1-1001,1-1001,1-1001,1-1001,1-1001,1-1001,1-1001,1-1001,1-1001,1-1001,1", 1001, {},
                 "la liste demande plus de 10010 fiches"}));

TEST(TirageFiches, NDifferentModelsInOrderOrAllOfThemWhenFewer)
{
    std::set<std::vector<int>> tirages;
    // The seeds are fixed, so the test sees the same twenty draws on each run as long as a seed
    // gives its draw again.
    for (std::uint64_t graine = 1; graine <= 20; ++graine) {
        const std::vector<int> t = tireModeles(5, 39, graine);
        // An assertion that stops the test, because front() and back() below are undefined on an
        // empty vector.
        ASSERT_EQ(t.size(), 5u);
        EXPECT_TRUE(std::is_sorted(t.begin(), t.end()));
        EXPECT_EQ(std::set<int>(t.begin(), t.end()).size(), 5u) << "no model twice";
        // The draw is sorted, so checking the first and last index bounds all five.
        EXPECT_GE(t.front(), 0);
        EXPECT_LT(t.back(), 39);
        EXPECT_EQ(tireModeles(5, 39, graine), t) << "a seed gives its draw again";
        tirages.insert(t);
    }
    // At least 16 of the 20 draws must differ. A few coincidences are tolerated, but a generator
    // that ignored its seed would leave a single draw in the set.
    EXPECT_GT(tirages.size(), 15u) << "different seeds, different draws";
    // Asking for 10 out of 3 is no error: it gives the three there are. The next line takes the
    // exact limit, 3 out of 3.
    EXPECT_EQ(tireModeles(10, 3, 7), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(tireModeles(3, 3, 7), (std::vector<int>{0, 1, 2}));
}

TEST(ModelesDemandes, NoModelIsAnErrorThatTellsAMissingFileFromAnEmptyOne)
{
    const DemandeFiches tout = demande("tout", 0, "fiches.pdf");
    // Both calls have zero models; the third argument alone, whether the file exists, selects the
    // message.
    EXPECT_EQ(modelesDemandes(tout, 0, false, 1).erreur,
              "il n'y a pas de fichier modeles.txt dans le dossier courant");
    EXPECT_EQ(modelesDemandes(tout, 0, true, 1).erreur,
              "le fichier modeles.txt du dossier courant ne contient aucun modèle");
    // A catalogue request carries neither list nor draw, and takes every model.
    EXPECT_EQ(modelesDemandes(demande(std::nullopt, 0, "c.pdf", 8, true, true), 3, true, 1).indices,
              (std::vector<int>{0, 1, 2}));
    // The draw depends on the seed, the last argument, so its size is checked and not its
    // contents.
    EXPECT_EQ(modelesDemandes(demande(std::nullopt, 2, "f.pdf"), 9, true, 4).indices.size(), 2u);
    // The error of the list reaches the caller with the same wording that analyseListe gives.
    EXPECT_EQ(modelesDemandes(demande("4", 0, "f.pdf"), 3, true, 1).erreur,
              "il n'y a pas de modèle n° 4 : les modèles vont de 1 à 3");
}

TEST(RefusSortie, TheModelFileFoldersFifosAndDevicesAreNeverTheOutput)
{
    DossierTemporaire dossier;
    ecritFichier("modeles.txt", "000\n");
    std::filesystem::create_directory("rangement");
    // A hard link is a second name for the same file, with nothing in its path to show it.
    // Refusing lien.pdf therefore takes a comparison of the files themselves, not of their names.
    std::filesystem::create_hard_link("modeles.txt", "lien.pdf");
    EXPECT_NE(refusSortie("modeles.txt").find("est le fichier des modèles"), std::string::npos);
    // The detour goes through a folder that exists, so the path resolves to the model file
    // although its text differs.
    EXPECT_NE(refusSortie("./rangement/../modeles.txt").find("est le fichier des modèles"), std::string::npos);
    EXPECT_NE(refusSortie("lien.pdf").find("est le fichier des modèles"), std::string::npos);
    EXPECT_NE(refusSortie("rangement").find("est un dossier"), std::string::npos);
    // Nothing but a regular file, links followed: a FIFO, a device.
    ASSERT_EQ(::mkfifo("tube.pdf", 0644), 0);
    std::filesystem::create_symlink("tube.pdf", "lien-tube.pdf");
    std::filesystem::create_symlink("/dev/null", "nul.pdf");
    for (const char* special : {"tube.pdf", "lien-tube.pdf", "nul.pdf", "/dev/null"})
        EXPECT_EQ(refusSortie(special), std::string("« ") + special + " » n'est pas un fichier ordinaire : choisissez un autre nom");
    // The link leads to a name that does not exist yet, so there is no special file behind it and
    // the name is accepted.
    std::filesystem::create_symlink("absent.pdf", "lien-pendant.pdf");
    EXPECT_EQ(refusSortie("lien-pendant.pdf"), "");
    EXPECT_NE(refusSortie("").find("vide"), std::string::npos);
    // A file that does not exist yet is the ordinary case and gives an empty refusal, in the
    // current folder or in a subfolder.
    EXPECT_EQ(refusSortie("fiches.pdf"), "");
    EXPECT_EQ(refusSortie("rangement/fiches.pdf"), "");
}

// ---- The page plans

constexpr double tolerance = 1e-9;

// The smallest rectangle holding the 45 squares of a grid.
RectMm englobe(const std::array<RectMm, nbCellules>& cases)
{
    // Starts from the first square and not from zeros, which would stretch the result to the
    // corner of the page. y grows downwards, so the bottom is the largest value.
    double l = cases[0].x, t = cases[0].y, r = cases[0].droite(), b = cases[0].bas();
    for (const RectMm& c : cases) {
        l = std::min(l, c.x);
        t = std::min(t, c.y);
        r = std::max(r, c.droite());
        b = std::max(b, c.bas());
    }
    // Width and height are differences of edges; adding them back can be off by a rounding error,
    // hence the tolerance in the comparisons.
    return {l, t, r - l, b - t};
}

const std::array<RectMm, nbCellules>& grille(const PlanBloc& b, NumGrille g)
{
    // The grid's enumerator is the index into cases, so the order of the enumerators and that of
    // the array must stay the same.
    return b.cases[static_cast<std::size_t>(g)];
}

bool seCoupent(const RectMm& a, const RectMm& b)
{
    // Shared edges do not count as an overlap: with one rectangle ending at 80 and the next
    // starting at 80, 80 < 80 - 1e-9 is false. The axes touch their grids, so a plain comparison
    // could fail on rounding alone.
    return a.x < b.droite() - tolerance && b.x < a.droite() - tolerance && a.y < b.bas() - tolerance
           && b.y < a.bas() - tolerance;
}

class PlanParCarreau : public ::testing::TestWithParam<int> {};

TEST_P(PlanParCarreau, EveryBlockLiesWithinTheMarginsOfItsOwnBandOfTheSheet)
{
    const int c = GetParam();
    const PlanFiches plan = planFiches(c);
    // Has to come before the division by the number of blocks and before size() - 1 below, which
    // would wrap round on an empty plan.
    ASSERT_GE(plan.blocs.size(), 1u);
    const double bande = hauteurPageMm / static_cast<double>(plan.blocs.size());
    for (std::size_t k = 0; k < plan.blocs.size(); ++k) {
        const PlanBloc& b = plan.blocs[k];
        // The margins are taken from the band and not from the sheet, so each part keeps a full
        // margin on every side once the sheet is cut.
        const RectMm zone{margeMm, static_cast<double>(k) * bande + margeMm, largeurPageMm - 2 * margeMm, bande - 2 * margeMm};
        std::vector<RectMm> morceaux{b.titre, b.prenom, b.consigne, b.axe1, b.axe2};
        // A grid counts as one piece, its enclosing rectangle, which also keeps the titles and
        // axes out of the space between its squares.
        for (NumGrille g : toutesLesGrilles)
            morceaux.push_back(englobe(grille(b, g)));
        for (const RectMm& m : morceaux) {
            EXPECT_TRUE(zone.contient(m)) << "block " << k << " at " << m.x << ", " << m.y;
            EXPECT_TRUE(b.cadre.contient(m));
        }
        // j starts after i, so each pair is tested once and no piece is compared with itself.
        for (std::size_t i = 0; i < morceaux.size(); ++i)
            for (std::size_t j = i + 1; j < morceaux.size(); ++j)
                EXPECT_FALSE(seCoupent(morceaux[i], morceaux[j])) << "pieces " << i << " and " << j;
    }
    // One cut fewer than blocks: two blocks have a single cut at half the height, and one block
    // has none.
    ASSERT_EQ(plan.decoupes.size(), plan.blocs.size() - 1);
    for (std::size_t k = 0; k < plan.decoupes.size(); ++k)
        EXPECT_NEAR(plan.decoupes[k], static_cast<double>(k + 1) * bande, tolerance);
}

TEST_P(PlanParCarreau, EachSquareStandsWhereTheWindowShowsItsCell)
{
    const int c = GetParam();
    for (const PlanBloc& b : planFiches(c).blocs)
        for (NumGrille g : toutesLesGrilles) {
            // Positions are measured from the grid's own corner, so the test holds wherever the
            // block puts the grid on the page.
            const RectMm tout = englobe(grille(b, g));
            for (int i = 0; i < nbCellules; ++i) {
                const RectMm& carre = grille(b, g)[static_cast<std::size_t>(i)];
                const PlaceEcran place = placeEcran(g, i);
                EXPECT_NEAR(carre.largeur, c, tolerance);
                EXPECT_NEAR(carre.hauteur, c, tolerance);
                // With 8 mm squares, a cell in column 3 of the window must start 24 mm from the
                // left edge of its grid.
                EXPECT_NEAR(carre.x - tout.x, place.colonne * c, tolerance) << "grid " << int(g) << " cell " << i;
                EXPECT_NEAR(carre.y - tout.y, place.ligne * c, tolerance) << "grid " << int(g) << " cell " << i;
            }
        }
}

TEST_P(PlanParCarreau, EachAxisIsNineSquaresLongAtLeastOneMillimetreThickBetweenItsHalves)
{
    const int c = GetParam();
    for (const PlanBloc& b : planFiches(c).blocs) {
        // Text1 and Text3 are the model grids, Text2 and Text4 the answer grids. The first pair is
        // separated by a horizontal axis, the second by a vertical one.
        const RectMm m1 = englobe(grille(b, NumGrille::Text1)), r1 = englobe(grille(b, NumGrille::Text2));
        const RectMm m2 = englobe(grille(b, NumGrille::Text3)), r2 = englobe(grille(b, NumGrille::Text4));
        // At 8 mm the bar is 72 mm long, the width of nine squares; the second axis has the same
        // length, measured downwards.
        EXPECT_NEAR(b.axe1.largeur, 9.0 * c, tolerance);
        EXPECT_GE(b.axe1.hauteur, 1.0);
        EXPECT_NEAR(b.axe1.x, m1.x, tolerance);
        EXPECT_NEAR(b.axe1.y, m1.bas(), tolerance) << "touches model grid 1";
        EXPECT_NEAR(b.axe1.bas(), r1.y, tolerance) << "touches answer grid 1";
        EXPECT_NEAR(b.axe2.hauteur, 9.0 * c, tolerance);
        EXPECT_GE(b.axe2.largeur, 1.0);
        EXPECT_NEAR(b.axe2.y, m2.y, tolerance);
        EXPECT_NEAR(b.axe2.x, m2.droite(), tolerance) << "touches model grid 2";
        EXPECT_NEAR(b.axe2.droite(), r2.x, tolerance) << "touches answer grid 2";
        // The bars stand where the window's bars begin, one pitch a square.
        const double mmParTwip = c / static_cast<double>(pasCellule);
        // Cell 0 is the common origin. Both sides measure from its corner, so where the window or
        // the page places the board cancels out.
        const RectMm& cellule0 = grille(b, NumGrille::Text1)[0];
        EXPECT_NEAR(b.axe1.y - cellule0.y,
                    (dessin(Forme::Shape1).rect.top - rectCellule(NumGrille::Text1, 0).top) * mmParTwip, tolerance);
        const RectMm& cellule0g2 = grille(b, NumGrille::Text3)[0];
        EXPECT_NEAR(b.axe2.x - cellule0g2.x,
                    (dessin(Forme::Shape2).rect.left - rectCellule(NumGrille::Text3, 0).left) * mmParTwip,
                    tolerance);
    }
}

// Range leaves out its end, so the + 1 is what brings carreauMaxMm into the tests.
INSTANTIATE_TEST_SUITE_P(Fiches, PlanParCarreau, ::testing::Range(carreauMinMm, carreauMaxMm + 1));

TEST(PlanFiches, TwoBlocksAPageSideBySideAt8mmOneStackedAt10mm)
{
    const PlanFiches huit = planFiches(8);
    EXPECT_EQ(huit.blocs.size(), 2u);
    EXPECT_TRUE(huit.coteACote);
    const PlanBloc& b = huit.blocs[0];
    // As in the window: board 2 left of board 1, its grids beside each other.
    EXPECT_LT(englobe(grille(b, NumGrille::Text4)).droite(), englobe(grille(b, NumGrille::Text1)).x);
    const PlanFiches dix = planFiches(10);
    EXPECT_EQ(dix.blocs.size(), 1u);
    EXPECT_FALSE(dix.coteACote);
    const PlanBloc& d = dix.blocs[0];
    // Stacked, the whole first board, answer grid included, ends above the second.
    EXPECT_LT(englobe(grille(d, NumGrille::Text2)).bas(), englobe(grille(d, NumGrille::Text3)).y);
}

TEST(PlanFiches, PagesHoldTheExercisesInOrderThenTheKeyInTheSamePlaces)
{
    const std::vector<int> modeles{4, 0, 7, 2, 9};
    const std::vector<PageFiches> avec = pagesFiches(modeles, 2, true);
    // Five models at two a page fill three pages, the last holding one. The key repeats the same
    // split after all the exercises, so a model keeps its place on the page.
    const std::vector<PageFiches> attendu{{false, {4, 0}}, {false, {7, 2}}, {false, {9}},
                                          {true, {4, 0}},  {true, {7, 2}},  {true, {9}}};
    EXPECT_EQ(avec, attendu);
    const std::vector<PageFiches> sans = pagesFiches(modeles, 1, false);
    // Must stop on a wrong size: the loop uses the page number as an index into modeles, which has
    // five entries.
    ASSERT_EQ(sans.size(), 5u);
    for (std::size_t k = 0; k < sans.size(); ++k)
        EXPECT_EQ(sans[k], (PageFiches{false, {modeles[k]}}));
}

TEST(PlanCatalogue, PicturesOfModelGrid1AboveItsAxisFillThePageWithoutOverlapping)
{
    const PlanCatalogue plan = planCatalogue();
    EXPECT_GE(plan.vignettes.size(), 30u);
    EXPECT_TRUE(zoneImprimable.contient(plan.titre));
    for (std::size_t k = 0; k < plan.vignettes.size(); ++k) {
        const PlanVignette& v = plan.vignettes[k];
        EXPECT_TRUE(zoneImprimable.contient(v.cadre)) << k;
        // Checked apart from the pairs below, which compare the pictures with one another and not
        // with the title.
        EXPECT_FALSE(seCoupent(v.cadre, plan.titre));
        for (std::size_t j = k + 1; j < plan.vignettes.size(); ++j)
            EXPECT_FALSE(seCoupent(v.cadre, plan.vignettes[j].cadre)) << k << " and " << j;
        // As on the worksheets, the squares are compared with the window's layout relative to
        // their grid, here with Text1 alone and the catalogue's smaller plan.
        const RectMm grilleV = englobe(v.cases);
        EXPECT_NEAR(v.axe.largeur, 9 * carreauCatalogueMm, tolerance);
        EXPECT_GE(v.axe.hauteur, 1.0);
        EXPECT_NEAR(v.axe.y, grilleV.bas(), tolerance);
        // The number goes under the axis and may touch it.
        EXPECT_GE(v.numero.y, v.axe.bas());
        for (int i = 0; i < nbCellules; ++i) {
            const PlaceEcran p = placeEcran(NumGrille::Text1, i);
            EXPECT_NEAR(v.cases[static_cast<std::size_t>(i)].x - grilleV.x, p.colonne * carreauCatalogueMm, tolerance);
            EXPECT_NEAR(v.cases[static_cast<std::size_t>(i)].y - grilleV.y, p.ligne * carreauCatalogueMm, tolerance);
        }
    }
    // The arguments are numbers from 1, as printed, not indices; equal ends give a single number
    // instead of "n° 46 à 46".
    EXPECT_EQ(titreCatalogue(1, 45), "Catalogue des modèles : n° 1 à 45");
    EXPECT_EQ(titreCatalogue(46, 46), "Catalogue des modèles : n° 46");
}

TEST(ChoixFiches, CheckedModelsDecideThePagesTheTextAndWhetherPrintingIsOpen)
{
    // Five models, 8 mm squares and the key switched on; nothing is checked at the start, so
    // printing is closed.
    ChoixFiches choix({"1", "0", "1", "0", "1"}, 8, true);
    EXPECT_FALSE(choix.peutImprimer());
    EXPECT_EQ(choix.etat(), "Aucun modèle coché.");
    choix.coche(3, true);
    EXPECT_TRUE(choix.peutImprimer());
    // One page of exercises and one of key; switching the key off below brings it down to one.
    EXPECT_EQ(choix.etat(), "1 modèle coché : 2 pages.");
    choix.choisitCorrige(false);
    EXPECT_EQ(choix.etat(), "1 modèle coché : 1 page.");
    choix.coche(0, true);
    choix.coche(4, true);
    // The models were checked in the order 3, 0, 4 and come back in increasing order.
    EXPECT_EQ(choix.cochees(), (std::vector<int>{0, 3, 4}));
    // Two models fit a page at 8 mm, so three need two pages without a key. At 10 mm a page holds
    // one, and the same choice takes three.
    EXPECT_EQ(choix.etat(), "3 modèles cochés : 2 pages.");
    choix.choisitCarreau(10);
    EXPECT_EQ(choix.etat(), "3 modèles cochés : 3 pages.");
    choix.choisitCarreau(40);
    // A size out of range is brought back to the limit instead of being refused, unlike --carreau
    // on the command line.
    EXPECT_EQ(choix.carreauMm(), carreauMaxMm);
    choix.toutCocher(true);
    EXPECT_EQ(choix.cochees().size(), 5u);
    choix.toutCocher(false);
    EXPECT_FALSE(choix.peutImprimer());
}

} // namespace
