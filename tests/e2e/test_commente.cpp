// The status box of the real program under X: a paste by every gesture
// (Ctrl+V, Shift+Insert, a middle click) on a desktop where nothing was
// ever copied, and with another program holding the clipboard (no format,
// text, an image, a huge text), leaves the window running and answering,
// and the model file untouched.

#include "tests/e2e/fixture.h"
#include "tests/support/outils.h"

#include <filesystem>

namespace plivarel::e2e {
namespace {

using test::fichierDe;
using test::litFichier;
using test::modeleAvec;

class Collage : public FenetreReelle {
protected:
    // Every paste gesture into the status box, then a click on a cell that
    // must still turn it black: the window still answers.
    void colleDeToutesLesFacons(const char* quoi)
    {
        Plivarel& p = demarre(fichierDe(modelesSansSymetrie));
        const std::string fichier = litFichier(p.fichierModeles());
        p.prendFocus();
        const auto [x, y] = p.centre(placement(Controle::Commente).rect);
        for (const char* geste : {"ctrl+v", "shift+Insert", "milieu"}) {
            SCOPED_TRACE(std::string(quoi) + ", " + geste);
            clique(d(), x, y);
            if (std::string(geste) == "milieu")
                clique(d(), x, y, 2);
            else
                touches(d(), geste);
            // Once the window has painted a click made after the paste, the
            // paste has been handled.
            p.clicCellule(NumGrille::Text1, 0);
            ASSERT_TRUE(p.attendsMotif(NumGrille::Text1, modeleAvec({0})))
                << "la fenêtre ne répond plus ; journal :\n" << p.journal();
            p.clicCellule(NumGrille::Text1, 0);
            ASSERT_TRUE(p.attendsMotif(NumGrille::Text1, modeleAvec({})));
            ASSERT_FALSE(p.processus().fini().has_value()) << "le programme s'est arrêté ; journal :\n" << p.journal();
        }
        EXPECT_EQ(litFichier(p.fichierModeles()), fichier);
    }
};

// A fresh X server: no program ever owned the clipboard or the selection.
TEST_F(Collage, PressePapiersJamaisRempliLaFenetreTientEtRepond)
{
    colleDeToutesLesFacons("presse-papiers jamais rempli");
}

TEST_F(Collage, PressePapiersDUnAutreProgrammeLaFenetreTientEtRepond)
{
    for (const char* genre : {"sans-format", "texte", "image", "enorme"}) {
        const std::filesystem::path journal = std::filesystem::temp_directory_path()
                                              / ("plivarel-presse-papiers-" + std::to_string(::getpid()));
        Processus proprietaire(Processus::Options{{PLIVAREL_PRESSE_PAPIERS, genre},
                                                  {{"DISPLAY", serveur_->display()}, {"QT_QPA_PLATFORM", "xcb"}},
                                                  {},
                                                  journal,
                                                  -1});
        ASSERT_TRUE(attends([&] { return litFichier(journal).find("pret") != std::string::npos; }))
            << genre << " : le presse-papiers n'a pas été pris ; " << litFichier(journal);
        colleDeToutesLesFacons(genre);
        arrete();
        proprietaire.arrete();
        std::filesystem::remove(journal);
    }
}

} // namespace
} // namespace plivarel::e2e
