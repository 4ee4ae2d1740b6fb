// The observer of the exercises (app/fenetre/temoin.h): what the handlers
// tell it, in the order of the pupil's steps. Free drawing at start-up and
// at "Libre", each model shown with its number and its string as the list
// holds it, each check with model grid 1 as checked and the errors of the
// status box; nothing from the cells, the menus or the management.

#include "tests/support/banc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plivarel;
using namespace plivarel::test;

namespace {

class TemoinTest : public TemoinExercice {
public:
    std::vector<std::string> vus;
    void dessinLibre() override { vus.push_back("libre"); }
    void modeleMontre(int numero, std::string_view modele) override
    {
        vus.push_back("montre " + std::to_string(numero) + " " + std::string(modele));
    }
    void verification(std::string_view modele, int erreurs) override
    {
        vus.push_back("vérifie " + std::string(modele) + " " + std::to_string(erreurs));
    }
};

TEST(Temoin, HearsEachExerciseOfTheDrillInTheOrderOfThePupilsSteps)
{
    const std::string A = modeleLettre('A'), B = modeleLettre('B'), C = modeleLettre('C');
    // The fourth line as a hand-edited file may hold it: two characters.
    DossierDeDepart dossier(Fichier::octets(fichierDe({A, B, C}) + "01\n"));
    TemoinTest t;
    Fenetre w(reglageDistribue(), &t);
    const std::string courtEnGrille = "01" + std::string(43, '1');

    struct Etape {
        const char* pas;
        std::vector<std::string> attendu;
    };
    const Etape etapes[] = {
        {"", {"libre"}},
        // Start-up made model 2 current: ">" shows the third.
        {">", {"montre 3 " + C}},
        {"Vérifie", {"vérifie " + C + " 4"}},
        {"Corriger 2:2,42 4:2,42 Vérifie", {"vérifie " + C + " 0"}},
        // A check again on the same cells is a check again.
        {"Vérifie", {"vérifie " + C + " 0"}},
        // The string as the list holds it; the check sees the grid it painted.
        {"> Vérifie", {"montre 4 01", "vérifie " + courtEnGrille + " 88"}},
        {"Corriger Libre 1:0 Vérifie", {"libre", "vérifie " + modeleAvec({0}) + " 2"}},
        {"Corriger < <", {"montre 3 " + C, "montre 2 " + B}},
        // Cells, menus and the management tell it nothing.
        {"2:5 Gestion Cache Aide APropos 4:6,7", {}},
    };
    std::size_t deja = 0;
    for (const Etape& e : etapes) {
        SCOPED_TRACE(e.pas);
        w.joue(e.pas);
        const std::vector<std::string> nouveaux(t.vus.begin() + static_cast<std::ptrdiff_t>(deja), t.vus.end());
        EXPECT_EQ(nouveaux, e.attendu);
        deja = t.vus.size();
    }
    // "Modèle au hasard" tells the model that it drew, by its number.
    w.joue("Hasard");
    ASSERT_EQ(t.vus.size(), deja + 1);
    const int n = w.f.numModele;
    EXPECT_EQ(t.vus.back(), "montre " + std::to_string(n + 1) + " " + w.f.liste.modeles[static_cast<std::size_t>(n)]);
}

} // namespace
