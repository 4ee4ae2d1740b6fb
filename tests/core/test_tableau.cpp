// The whiteboard's arithmetic (--tableau) and the choices made before Qt
// starts: which display Qt will try, what is said when there is none, and
// what the command line asks for.

#include "app/affichage.h"
#include "app/ligne_commande.h"
#include "app/tableau.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace plivarel;

namespace {

// Where the client's device edge falls for Qt's logical coordinate.
int bordAppareil(int origine, int logique, double facteur)
{
    return origine + static_cast<int>(std::lround((logique - origine) * facteur));
}

struct Placement {
    bool dedans;
    int gauche, droite, haut, bas; // free device pixels around the frame
};

// The window with its frame as Qt and the window manager would put it, at
// the place and factor given.
Placement place(TailleLogique fenetre, double f, const EcranTableau& e, CoinLogique coin)
{
    const TailleLogique t = tailleAvecCadre(fenetre, f, Cadre{});
    const int x = bordAppareil(e.moniteur.x, coin.x, f) - e.cadre.gauche;
    const int y = bordAppareil(e.moniteur.y, coin.y, f) - e.cadre.haut;
    const int l = t.largeur + e.cadre.gauche + e.cadre.droite;
    const int h = t.hauteur + e.cadre.haut + e.cadre.bas;
    Placement p{};
    p.gauche = x - e.disponible.x;
    p.haut = y - e.disponible.y;
    p.droite = e.disponible.x + e.disponible.largeur - (x + l);
    p.bas = e.disponible.y + e.disponible.hauteur - (y + h);
    p.dedans = p.gauche >= 0 && p.haut >= 0 && p.droite >= 0 && p.bas >= 0;
    return p;
}

struct Ecran {
    const char* nom;
    EcranTableau e;
    double environ; // the factor expected, to 0.02
};

const Ecran ecrans[] = {
    {"1280x1024, openbox", {{0, 0, 1280, 1024}, {0, 0, 1280, 1024}, {1, 1, 20, 5}}, 2.27},
    {"1280x1024, sans gestionnaire", {{0, 0, 1280, 1024}, {0, 0, 1280, 1024}, {}}, 2.28},
    {"1920x1080, panneau de 32 en haut", {{0, 0, 1920, 1080}, {0, 32, 1920, 1048}, {4, 4, 32, 4}}, 2.33},
    {"second moniteur 1920x1080 à droite", {{1920, 0, 1920, 1080}, {1920, 0, 1920, 1080}, {1, 1, 20, 5}}, 2.43},
    {"vieux 800x600", {{0, 0, 800, 600}, {0, 0, 800, 600}, {1, 1, 20, 5}}, 1.33},
    {"netbook 640x480", {{0, 0, 640, 480}, {0, 0, 640, 480}, {1, 1, 20, 5}}, 1.04},
};

// The factor is the largest at which the window with its frame lies wholly in
// the available area, at a size the window manager keeps and a place Qt can
// give; that place centres it as well as Qt's whole logical pixels allow.
TEST(Tableau, LargestFactorWhoseFramedWindowFitsTheAvailableAreaCentred)
{
    const TailleLogique fenetre = tailleFenetrePrevue();
    for (const Ecran& ecran : ecrans) {
        SCOPED_TRACE(ecran.nom);
        const double f = facteurTableau(fenetre, ecran.e);
        EXPECT_NEAR(f, ecran.environ, 0.02);
        const auto coin = coinTableau(fenetre, f, ecran.e);
        ASSERT_TRUE(coin);
        const Placement p = place(fenetre, f, ecran.e, *coin);
        EXPECT_TRUE(p.dedans) << p.gauche << " " << p.droite << " " << p.haut << " " << p.bas;
        EXPECT_LE(std::abs(p.gauche - p.droite), std::ceil(f) + 1) << p.gauche << " " << p.droite;
        EXPECT_LE(std::abs(p.haut - p.bas), std::ceil(f) + 1) << p.haut << " " << p.bas;
        EXPECT_TRUE(tailleEnPas(fenetre, f));
        // It fills one side, up to the steps of size and place.
        EXPECT_LE(std::min(p.gauche + p.droite, p.haut + p.bas), 4 * std::ceil(f)) << f;
        // No larger step would do.
        for (double plus = f + 0.001; plus < f + 0.05; plus += 0.001) {
            const auto c = coinTableau(fenetre, plus, ecran.e);
            EXPECT_FALSE(c && tailleEnPas(fenetre, plus) && place(fenetre, plus, ecran.e, *c).dedans) << plus;
        }
    }
}

// Under a scale factor Qt sizes the window in steps of round(factor) device
// pixels: a size between two steps would be cut down by the window manager.
TEST(Tableau, ScaledSizeInWholeStepsOfTheRoundedFactor)
{
    struct Cas {
        TailleLogique fenetre;
        double f;
        bool enPas;
    };
    for (const Cas& c : {Cas{{561, 433}, 2.268, true},  // 1272 x 982, steps of 2
                         Cas{{561, 433}, 2.277, false}, // 1277 wide
                         Cas{{561, 433}, 1.0, true},
                         Cas{{561, 433}, 1.5, true},   // 842 x 650 (649.5 rounds up)
                         Cas{{561, 433}, 3.0, true},   // 1683 x 1299, steps of 3
                         Cas{{561, 433}, 2.6, false}}) // 1459 x 1126, steps of 3
        EXPECT_EQ(tailleEnPas(c.fenetre, c.f), c.enPas) << c.f;
}

// The frame does not scale: it is added to the scaled window as it is.
TEST(Tableau, FrameAddedInDevicePixelsToTheRoundedScaledSize)
{
    const TailleLogique t = tailleAvecCadre({561, 433}, 2.0, {1, 2, 20, 5});
    EXPECT_EQ(t.largeur, 1122 + 3);
    EXPECT_EQ(t.hauteur, 866 + 25);
    EXPECT_EQ(tailleFenetrePrevue().largeur, 561);
    EXPECT_EQ(tailleFenetrePrevue().hauteur, 414 + hauteurMenuPrevue);
}

// A frame larger than the area, or an empty window, gives no factor.
TEST(Tableau, NoFactorWhenNothingFits)
{
    const EcranTableau minuscule{{0, 0, 30, 30}, {0, 0, 30, 30}, {10, 10, 40, 10}};
    EXPECT_EQ(facteurTableau(tailleFenetrePrevue(), minuscule), 0);
    EXPECT_EQ(facteurTableau({0, 0}, EcranTableau{{0, 0, 1280, 1024}, {0, 0, 1280, 1024}, {}}), 0);
    EXPECT_FALSE(coinTableau(tailleFenetrePrevue(), 0, minuscule));
}

// Never below 1: a screen smaller than the window gets it at its ordinary
// size, and says so; one where it fits gets the largest factor.
TEST(Tableau, NeverBelowOneAndSaysWhenTheWindowDoesNotFit)
{
    const Cadre openbox{1, 1, 20, 5};
    struct Cas {
        const char* nom;
        EcranTableau e;
        double facteur;
        bool tient;
    };
    for (const Cas& c : {Cas{"560x420", {{0, 0, 560, 420}, {0, 0, 560, 420}, openbox}, 1, false},
                         Cas{"320x240", {{0, 0, 320, 240}, {0, 0, 320, 240}, openbox}, 1, false},
                         Cas{"30x30", {{0, 0, 30, 30}, {0, 0, 30, 30}, openbox}, 1, false},
                         Cas{"640x480", {{0, 0, 640, 480}, {0, 0, 640, 480}, openbox}, 1.04, true},
                         Cas{"1280x1024", {{0, 0, 1280, 1024}, {0, 0, 1280, 1024}, openbox}, 2.27, true}}) {
        SCOPED_TRACE(c.nom);
        const ChoixTableau choix = choixTableau(tailleFenetrePrevue(), c.e);
        EXPECT_NEAR(choix.facteur, c.facteur, 0.02);
        EXPECT_GE(choix.facteur, 1);
        EXPECT_EQ(choix.tient, c.tient);
        if (c.tient) {
            EXPECT_EQ(choix.facteur, facteurTableau(tailleFenetrePrevue(), c.e));
        }
    }
}

// The display Qt will try: its options win over the environment, with one
// dash or two; an option without its value is left to Qt.
TEST(Affichage, QtOptionsWinOverTheEnvironment)
{
    const std::map<std::string, std::string> env{
        {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}};
    const LitVariable variable = [&](const char* nom) {
        const auto v = env.find(nom);
        return v == env.end() ? std::string() : v->second;
    };
    struct Cas {
        std::vector<std::string> arguments;
        std::string plateforme, x;
    };
    for (const Cas& c : {Cas{{}, "xcb", ":0"},
                         Cas{{"-display", ":7"}, "xcb", ":7"},
                         Cas{{"--display", ":7", "--tableau"}, "xcb", ":7"},
                         Cas{{"-platform", "offscreen"}, "offscreen", ":0"},
                         Cas{{"--platform", "wayland", "-display", ":2"}, "wayland", ":2"},
                         Cas{{"--tableau", "-display"}, "xcb", ":0"}}) {
        const Affichage a = affichageDemande(c.arguments, variable);
        EXPECT_EQ(a.plateforme, c.plateforme) << c.arguments.size();
        EXPECT_EQ(a.x, c.x) << c.arguments.size();
        EXPECT_EQ(a.wayland, "wayland-1");
        EXPECT_EQ(a.dossierWayland, "/run/user/1000");
    }
}

// Nothing to try: Qt's own choice with neither DISPLAY nor WAYLAND_DISPLAY,
// or xcb without an X display. A platform without a session needs none.
TEST(Affichage, NoDisplayLineOnlyWhenQtHasNothingToTry)
{
    struct Cas {
        Affichage a;
        const char* cause; // empty: something to try
        bool session, x;
    };
    const Cas cas[] = {
        {{"", "", "", ""}, "DISPLAY et WAYLAND_DISPLAY sont vides", true, true},
        {{"", ":0", "", ""}, "", true, true},
        {{"", "", "wayland-0", ""}, "", true, true},
        {{"xcb", "", "wayland-0", ""}, "DISPLAY est vide", true, true},
        {{"xcb:nograb", ":1", "", ""}, "", true, true},
        {{"wayland", "", "", ""}, "", true, false},
        {{"wayland;xcb", "", "", ""}, "", true, false},
        {{"offscreen", "", "", ""}, "", false, false},
        {{"vnc:size=800x600", "", "", ""}, "", false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("plateforme « " + c.a.plateforme + " », DISPLAY « " + c.a.x + " »");
        const std::string ligne = messageSansAffichage(c.a);
        if (*c.cause == '\0') {
            EXPECT_EQ(ligne, "");
        } else {
            EXPECT_NE(ligne.find(c.cause), std::string::npos) << ligne;
            EXPECT_NE(ligne.find("xvfb-run -a plivarel"), std::string::npos) << ligne;
            EXPECT_EQ(ligne.find('\n'), ligne.size() - 1) << ligne;
        }
        EXPECT_EQ(plateformeDeSession(c.a), c.session);
        EXPECT_EQ(plateformeX(c.a), c.x);
    }
    const std::string muet = messageAffichageMuet({"", ":5", "", ""});
    EXPECT_NE(muet.find("« :5 » ne répond pas"), std::string::npos) << muet;
    EXPECT_NE(muet.find("il faut une session graphique"), std::string::npos) << muet;
}

// --tableau and --message TEXTE on the command line, alone; --help still wins.
TEST(LigneDeCommande, TableauAndMessageTakeTheirOwnArgumentsOnly)
{
    struct Cas {
        std::vector<std::string> arguments;
        Action action;
        bool tableau;
        std::string message;
        bool erreur;
    };
    const Cas cas[] = {
        {{"--tableau"}, Action::fenetre, true, "", false},
        {{}, Action::fenetre, false, "", false},
        {{"--tableau", "modeles.txt"}, Action::fenetre, false, "", true},
        {{"--message", "Le dossier « /srv » manque ; voir -h"}, Action::message, false,
         "Le dossier « /srv » manque ; voir -h", false},
        {{"--message", ""}, Action::message, false, "", false},
        {{"--message"}, Action::fenetre, false, "", true},
        {{"--message", "un", "deux"}, Action::fenetre, false, "", true},
        {{"--tableau", "--help"}, Action::aide, false, "", false},
    };
    for (const Cas& c : cas) {
        const Commande r = analyse(c.arguments);
        SCOPED_TRACE(c.arguments.empty() ? "(rien)" : c.arguments.front() + " … " + r.erreur);
        EXPECT_EQ(r.erreur.empty(), !c.erreur);
        if (c.erreur)
            continue;
        EXPECT_EQ(r.action, c.action);
        EXPECT_EQ(r.tableau, c.tableau);
        EXPECT_EQ(r.message, c.message);
    }
}

// The usage names every option and fits a terminal of 80 columns.
TEST(LigneDeCommande, UsageNamesEveryOptionInLinesUnder80Columns)
{
    const std::string u = usage();
    for (const OptionProgramme& o : optionsProgramme)
        EXPECT_NE(u.find(std::string(o.nom)), std::string::npos) << o.nom;
    std::size_t debut = 0;
    while (debut < u.size()) {
        const std::size_t fin = u.find('\n', debut);
        const std::string ligne = u.substr(debut, fin - debut);
        std::size_t colonnes = 0;
        for (unsigned char ch : ligne)
            colonnes += (ch & 0xC0) != 0x80;
        EXPECT_LE(colonnes, 79u) << ligne;
        debut = fin == std::string::npos ? u.size() : fin + 1;
    }
}

} // namespace
