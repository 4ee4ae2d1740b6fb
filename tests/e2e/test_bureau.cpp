// The program on a desktop as other Qt programs are: Qt's own options on
// the command line, a window manager that frames the window, and the
// launcher's message box within the screen however long its text.

#include "tests/e2e/fixture.h"
#include "tests/support/outils.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace plivarel::e2e {
namespace {

using test::fichierDe;

// QApplication takes its own options out of the command line before the
// program reads what is left: each of these starts the window.
TEST_F(FenetreReelle, OptionsDeQtPrisesParQtLaFenetreSAffiche)
{
    const std::vector<std::vector<std::string>> lignes{
        {"-style", "Fusion"},
        {"-reverse"},
        {"-platform", "xcb"},
        {"-display", serveur_->display()},
        {"-style", "Fusion", "-reverse"},
    };
    for (const auto& arguments : lignes) {
        std::string texte;
        for (const std::string& a : arguments)
            texte += a + " ";
        // demarre throws when no window with its cells comes up.
        Plivarel& p = demarre(fichierDe(modelesSansSymetrie), 1, arguments);
        EXPECT_FALSE(p.processus().fini().has_value()) << texte << p.journal();
        EXPECT_EQ(p.journal().find("Usage"), std::string::npos) << texte << p.journal();
        EXPECT_TRUE(p.attendsMotif(NumGrille::Text1, std::string(nbCellules, '0'))) << texte;
        arrete();
    }
}

// Under a window manager the frame, not the client area, is centred on the
// available area, and the window appears there: it never moves once mapped.
// The window manager gives the frame in the screen's pixels, Qt places the
// window in its scaled ones: both scales put the frame's centre within a
// pixel of the area's.
TEST_F(FenetreReelle, SousUnGestionnaireLeCadreEstCentreDesLAffichageSansSaut)
{
    Gestionnaire openbox(*serveur_);
    for (const double echelle : {1.0, 2.0}) {
        SCOPED_TRACE("échelle " + std::to_string(echelle));
        Deplacements deplacements(serveur_->display());
        Plivarel& p = demarre(fichierDe(modelesSansSymetrie), echelle);
        // The frame margins as the window manager reports them: left,
        // right, top, bottom.
        std::vector<long> marges;
        ASSERT_TRUE(attends([&] {
            marges = cardinaux(d(), p.fenetre(), "_NET_FRAME_EXTENTS");
            return marges.size() == 4;
        }));
        const int gauche = static_cast<int>(marges[0]), droite = static_cast<int>(marges[1]);
        const int haut = static_cast<int>(marges[2]), bas = static_cast<int>(marges[3]);
        ASSERT_GT(haut, 0) << "openbox n'a pas mis de barre de titre";
        const Window cadre = fenetreRacine(d(), p.fenetre());
        ASSERT_NE(cadre, p.fenetre()) << "la fenêtre n'est pas dans un cadre";
        // A late move, in answer to the mapping, has reached the server
        // once the window manager and the program have answered.
        ASSERT_TRUE(attendsGestionnaireEtProgramme(d(), p.fenetre()))
            << "openbox or the program did not answer";

        const Rect client = geometrie(d(), p.fenetre());
        const Rect cadreVu = geometrie(d(), cadre);
        EXPECT_EQ(cadreVu.x, client.x - gauche);
        EXPECT_EQ(cadreVu.y, client.y - haut);
        // The work area: x, y, width, height of the first desktop.
        const std::vector<long> zone = cardinaux(d(), racine(d()), "_NET_WORKAREA");
        ASSERT_GE(zone.size(), 4u);
        // Doubled, so that half pixels stay whole.
        const int centreX2 = static_cast<int>(2 * zone[0] + zone[2]);
        const int centreY2 = static_cast<int>(2 * zone[1] + zone[3]);
        EXPECT_LE(std::abs(2 * cadreVu.x + client.w + gauche + droite - centreX2), 2);
        EXPECT_LE(std::abs(2 * cadreVu.y + client.h + haut + bas - centreY2), 2);

        const auto places = deplacements.depuisAffichage(cadre);
        ASSERT_FALSE(places.empty()) << "le cadre n'a jamais été vu affiché";
        EXPECT_EQ(places.size(), 1u) << "la fenêtre a bougé après son affichage, de ("
                                     << places.front().first << ", " << places.front().second << ") à ("
                                     << places.back().first << ", " << places.back().second << ")";
        EXPECT_EQ(places.back(), std::make_pair(cadreVu.x, cadreVu.y));
        arrete();
    }
}

// plivarel --message, as the launcher runs it, with a text far longer than
// a screen: the box with its frame lies within the work area, and Return
// closes it.
TEST_F(FenetreEncadree, MessageTresLongTientDansLaZoneDeTravailEtEntreeLeFerme)
{
    const auto zone = zoneDeTravail(d());
    ASSERT_TRUE(zone);
    std::string lignes;
    for (int i = 0; i < 2000; ++i)
        lignes += "ligne " + std::to_string(i) + "\n";
    for (const std::string& texte : {std::string(131000, 'x'), lignes}) {
        SCOPED_TRACE(std::to_string(texte.size()) + " caractères");
        Processus boite(Processus::Options{{PLIVAREL_EXE, "--message", texte},
                                           {{"DISPLAY", serveur_->display()}, {"QT_QPA_PLATFORM", "xcb"}},
                                           {},
                                           {},
                                           -1});
        Window w = 0;
        ASSERT_TRUE(attends([&] {
            const auto f = fenetresDe(d(), boite.pid());
            w = f.empty() ? 0 : f.front();
            return w != 0 && cadreGestionnaire(d(), w).has_value();
        }, 10000ms)) << "aucune boîte encadrée";
        // Placed once mapped: let the frame settle.
        Rect cadre{};
        ASSERT_TRUE(attends([&] {
            const Rect g = geometrie(d(), w);
            const auto m = *cadreGestionnaire(d(), w);
            const Rect avant = cadre;
            cadre = {g.x - m[0], g.y - m[2], g.w + m[0] + m[1], g.h + m[2] + m[3]};
            return cadre.x == avant.x && cadre.y == avant.y && cadre.w == avant.w && cadre.h == avant.h;
        }, 3000ms, 100ms));
        EXPECT_GE(cadre.x, zone->x);
        EXPECT_GE(cadre.y, zone->y);
        EXPECT_LE(cadre.x + cadre.w, zone->x + zone->w) << cadre.w;
        EXPECT_LE(cadre.y + cadre.h, zone->y + zone->h) << cadre.h;
        focus(d(), w);
        touches(d(), "Return");
        EXPECT_EQ(boite.attendsFin(5000ms), std::optional<int>(0));
    }
}

} // namespace
} // namespace plivarel::e2e
