// "Vérifie" and "Corriger": marks, frames, the count, the beep, the saved
// answers; and a long run of mixed events against the visibility rules.

#include "tests/support/banc.h"
#include "tests/support/outils.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace plivarel;
using namespace plivarel::test;

namespace {

// Compares a pupil's answers with the models, first on tabled cases, then in one scenario with
// three checks, then in a long run of pseudo-random events. Each test builds a Banc around a
// Form1, calls its click handlers and reads back the boards, buttons and beep count. Text2 answers
// the model in Text1, and Text4 the one in Text3. A check saves the answers before it marks them
// and closes the grids; after errors, "Corriger" must come before the next check. The long run
// compares the window with Attendu, a table updated beside it.
const std::string toutBlanc(nbCellules, '0');
const std::string toutNoir(nbCellules, '1');
// The order fixes the positions in the string that visibles returns: "000001" means that corriger
// alone shows, "111110" that it alone is hidden.
const Bouton boutonsExercice[] = {Bouton::libre, Bouton::modele, Bouton::precedant,
                                  Bouton::suivant, Bouton::Corrige, Bouton::corriger};

std::string visibles(const Form1& f)
{
    std::string s;
    for (Bouton b : boutonsExercice)
        s += f.visible(b) ? '1' : '0';
    return s;
}

void attendToutFerme(const Form1& f)
{
    for (NumGrille g : toutesLesGrilles)
        for (int i = 0; i < nbCellules; ++i)
            EXPECT_FALSE(f.plateau.grille(g)[i].ouverte) << "grid " << static_cast<int>(g) + 1 << " cell " << i;
}

struct CasControle {
    const char* nom;
    std::string fichier;            // the one model of the file
    const char* avant;              // the steps that set the boards up
    std::string modele;             // model grid 1 then, and so model grid 2
    std::string reponse1, reponse2; // cells clicked black in each answer grid
    // The sum over both boards: a cell wrong on each counts twice, so 45 cells give at most 90.
    int erreurs;
    std::string marques1, marques2; // answer grids after the check, "R" light red
    Couleur shape4, shape6;
};

// GoogleTest finds this overload through the namespace of CasControle and prints the row's name
// instead of its raw bytes.
void PrintTo(const CasControle& c, std::ostream* os) { *os << c.nom; }

class Verifie : public ::testing::TestWithParam<CasControle> {};

TEST_P(Verifie, CheckMarksEachWrongAnswerCellAndCountsThemOnBothBoards)
{
    const CasControle& c = GetParam();
    Banc b({c.fichier});
    b.joue(c.avant);
    // With a wrong set-up every later result would be meaningless, so these two comparisons stop
    // the test.
    ASSERT_EQ(motif(b.f.plateau.Text1), c.modele);
    ASSERT_EQ(motif(b.f.plateau.Text3), c.modele);
    b.clique(NumGrille::Text2, c.reponse1);
    b.clique(NumGrille::Text4, c.reponse2);

    b.f.Corrige_Click();
    EXPECT_EQ(b.f.plateau.erreurs, c.erreurs);
    EXPECT_EQ(b.f.Commente, "Erreurs:  " + std::to_string(c.erreurs));
    EXPECT_EQ(motif(b.f.plateau.Text2), c.marques1);
    EXPECT_EQ(motif(b.f.plateau.Text4), c.marques2);
    EXPECT_EQ(b.f.plateau.Shape4, c.shape4);
    EXPECT_EQ(b.f.plateau.Shape6, c.shape6);
    // The answers as they stood before the marks.
    EXPECT_EQ(b.f.plateau.reponse1, couleurs(c.reponse1));
    EXPECT_EQ(b.f.plateau.reponse2, couleurs(c.reponse2));
    // Model grids keep their colours; every grid is closed.
    EXPECT_EQ(motif(b.f.plateau.Text1), c.modele);
    EXPECT_EQ(motif(b.f.plateau.Text3), c.modele);
    attendToutFerme(b.f);
    if (c.erreurs != 0) {
        EXPECT_EQ(b.bureau.bips, 0);
        EXPECT_EQ(visibles(b.f), "000001");
        return;
    }
    EXPECT_EQ(b.bureau.bips, 1);
    EXPECT_EQ(visibles(b.f), "111110");
    // "Vérifie" is still there: checking the unchanged cells again gives the
    // same result and another beep.
    const EtatForm1 apres = b.etat();
    b.joue("Vérifie");
    EXPECT_EQ(b.bureau.bips, 2);
    EXPECT_TRUE(b.etat() == apres);
}

// With several marks: a white model cell answered black and a black one
// answered white count one each.
std::string marque(const std::string& reponse, std::initializer_list<int> fausses)
{
    // The answer must have all 45 characters, because indexing does not extend a string; the row
    // without clicks therefore passes toutBlanc. With model {0, 8, 20, 44} and answer {0, 8, 21},
    // cells 20 and 44 are missed and 21 is extra, so three become R.
    std::string s = reponse;
    for (int i : fausses)
        s[static_cast<std::size_t>(i)] = 'R';
    return s;
}

const std::string m = modeleAvec({0, 8, 20, 44});
// The free-drawing rows put this model in the file while m is drawn on the board. Judging by the
// file's model would give 10 errors in libreJuste, five cells on each board, instead of 0.
const std::string autre = modeleAvec({1});
const char* const hasard = "Hasard";
const char* const libre = "Libre 1:0,8,20,44"; // draws m

INSTANTIATE_TEST_SUITE_P(
    Reponses, Verifie,
    ::testing::Values(
        // Right after start-up every grid is white: nothing to find.
        CasControle{"auDemarrage", autre, "", toutBlanc, "", "", 0, toutBlanc, toutBlanc, Couleur::VertClair,
                    Couleur::VertClair},
        CasControle{"justes", m, hasard, m, m, m, 0, m, m, Couleur::VertClair, Couleur::VertClair},
        CasControle{"fautesSurLePlateau2Seul", m, hasard, m, m, modeleAvec({0, 8, 21}), 3, m,
                    marque(modeleAvec({0, 8, 21}), {20, 21, 44}), Couleur::VertClair, Couleur::RougeClair},
        CasControle{"fautesSurLePlateau1Seul", m, hasard, m, modeleAvec({0, 8, 20, 43, 44}), m, 1,
                    marque(modeleAvec({0, 8, 20, 43, 44}), {43}), m, Couleur::RougeClair, Couleur::VertClair},
        CasControle{"reponsesBlanches", m, hasard, m, "", "", 8, marque(toutBlanc, {0, 8, 20, 44}),
                    marque(toutBlanc, {0, 8, 20, 44}), Couleur::RougeClair, Couleur::RougeClair},
        CasControle{"toutFaux", toutNoir, hasard, toutNoir, "", "", 90, std::string(45, 'R'), std::string(45, 'R'),
                    Couleur::RougeClair, Couleur::RougeClair},
        CasControle{"toutFauxInverse", toutBlanc, hasard, toutBlanc, toutNoir, toutNoir, 90, std::string(45, 'R'),
                    std::string(45, 'R'), Couleur::RougeClair, Couleur::RougeClair},
        CasControle{"libreJuste", autre, libre, m, m, m, 0, m, m, Couleur::VertClair, Couleur::VertClair},
        CasControle{"libreFaux", autre, libre, m, modeleAvec({0, 8, 20}), modeleAvec({0, 8, 20, 44, 1}), 2,
                    marque(modeleAvec({0, 8, 20}), {44}), marque(modeleAvec({0, 8, 20, 44, 1}), {1}),
                    Couleur::RougeClair, Couleur::RougeClair}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(Controle, CorrigerRestoresTheAnswersAndReopensThemKeepingFramesAndStatus)
{
    const std::string modele = modeleAvec({0, 8, 20, 44});
    const std::string reponse1 = modeleAvec({0, 8, 20, 43});
    const std::string reponse2 = modele;
    Banc b({modele});
    b.f.modele_Click();
    b.clique(NumGrille::Text2, reponse1);
    b.clique(NumGrille::Text4, reponse2);
    b.f.Corrige_Click();
    // Cell 43 is black where the model is white, and 44 is white where it is black; board 2 has no
    // error.
    ASSERT_EQ(b.f.plateau.erreurs, 2);

    b.f.corriger_Click();
    EXPECT_EQ(motif(b.f.plateau.Text2), reponse1); // wrong cells included
    EXPECT_EQ(motif(b.f.plateau.Text4), reponse2);
    EXPECT_EQ(motif(b.f.plateau.Text1), modele);
    EXPECT_EQ(motif(b.f.plateau.Text3), modele);
    EXPECT_EQ(b.f.plateau.Shape4, Couleur::RougeClair);
    EXPECT_EQ(b.f.plateau.Shape6, Couleur::VertClair);
    EXPECT_EQ(b.f.Commente, "Erreurs:  2");
    EXPECT_EQ(visibles(b.f), "111110");
    for (int i = 0; i < nbCellules; ++i) {
        EXPECT_FALSE(b.f.plateau.Text1[i].ouverte);
        EXPECT_TRUE(b.f.plateau.Text2[i].ouverte);
        EXPECT_FALSE(b.f.plateau.Text3[i].ouverte);
        EXPECT_TRUE(b.f.plateau.Text4[i].ouverte);
    }

    // The pupil mends one answer and breaks the other: the second check saves
    // the new answers and fills both frames anew.
    b.f.clicCellule(NumGrille::Text2, 43);
    // A click toggles its cell: 43 went back to white and 44 now turns black, so this answer
    // equals its model. Cell 30 below becomes the only error, on the other board.
    b.f.clicCellule(NumGrille::Text2, 44);
    b.f.clicCellule(NumGrille::Text4, 30);
    b.f.Corrige_Click();
    EXPECT_EQ(b.f.plateau.erreurs, 1);
    EXPECT_EQ(b.f.Commente, "Erreurs:  1");
    EXPECT_EQ(b.f.plateau.reponse1, couleurs(modele));
    EXPECT_EQ(b.f.plateau.reponse2, couleurs(modeleAvec({0, 8, 20, 30, 44})));
    EXPECT_EQ(b.f.plateau.Shape4, Couleur::VertClair);
    EXPECT_EQ(b.f.plateau.Shape6, Couleur::RougeClair);
    EXPECT_EQ(motif(b.f.plateau.Text4), marque(modeleAvec({0, 8, 20, 30, 44}), {30}));
    EXPECT_EQ(visibles(b.f), "000001");

    // Third try, all right: one beep, both frames green, buttons stay.
    b.f.corriger_Click();
    b.f.clicCellule(NumGrille::Text4, 30);
    b.f.Corrige_Click();
    EXPECT_EQ(b.f.plateau.erreurs, 0);
    EXPECT_EQ(b.bureau.bips, 1);
    EXPECT_EQ(b.f.plateau.Shape4, Couleur::VertClair);
    EXPECT_EQ(b.f.plateau.Shape6, Couleur::VertClair);
    EXPECT_EQ(visibles(b.f), "111110");
}

// ------------------------------------------------------- a long mixed run

// A fixed sequence of choices, the same on every machine.
class Suite {
public:
    // Advances a 64-bit congruential generator, relying on unsigned overflow to wrap modulo 2^64.
    // The shift drops the low bits, which repeat after short periods, and leaves 31 bits that fit
    // an unsigned int. The result lies in 0 to n - 1, and n must not be 0.
    unsigned sous(unsigned n)
    {
        etat_ = etat_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<unsigned>(etat_ >> 33) % n;
    }

private:
    std::uint64_t etat_ = 20260101;
};

// What the tables say the exercise buttons and the grids are after an event,
// kept apart from the window.
struct Attendu {
    // The initial values are the start-up state. pas stands for both arrow buttons, and ouvertes
    // below is indexed by the value of NumGrille, 0 to 3.
    bool libre = true, modele = true, corrige = true, corriger = false, pas = true;
    bool ouvertes[4] = {true, true, false, true};

    // Leaves pas alone: the Corriger branch sets it itself, and the other caller runs only while
    // libre is visible, when pas is already true.
    void exercice(bool text1Ouverte)
    {
        libre = modele = corrige = true;
        corriger = false;
        ouvertes[0] = text1Ouverte;
        ouvertes[1] = ouvertes[3] = true;
        ouvertes[2] = false;
    }
};

TEST(Sequence, EveryEventKeepsTheButtonAndGridTablesAndShowsOneOfVerifieAndCorriger)
{
    std::vector<std::string> fichier;
    // Seven different models: k = 0 blackens cells 0, 44 and 20, k = 6 blackens 6, 38 and 26.
    for (int k = 0; k < 7; ++k)
        fichier.push_back(modeleAvec({k, 44 - k, 20 + k}));
    Banc b(fichier);
    Suite suite;
    Attendu a;
    bool gestionVisible = false;

    for (int pas = 0; pas < 2000; ++pas) {
        std::string evenement;
        const unsigned choix = suite.sous(100);
        // Only a visible button can be clicked.
        const bool exercice = b.f.visible(Bouton::libre);
        // Draws 62 to 91 press an exercise button and 97 to 99 save or delete, so they are dropped
        // while those buttons are hidden. A dropped draw still uses up one of the 2000 rounds.
        if ((choix >= 62 && choix < 92 && !exercice) || (choix >= 97 && !gestionVisible))
            continue;
        if (choix < 40) {
            const auto g = static_cast<NumGrille>(suite.sous(4));
            const int i = static_cast<int>(suite.sous(nbCellules));
            evenement = "click grid " + std::to_string(static_cast<int>(g) + 1) + " cell " + std::to_string(i);
            b.f.clicCellule(g, i);
        } else if (choix < 48) {
            // A pupil who answers one board right, cell by cell.
            const bool board1 = suite.sous(2) == 0;
            evenement = board1 ? "right answer on board 1" : "right answer on board 2";
            const Grille& modele = board1 ? b.f.plateau.Text1 : b.f.plateau.Text3;
            const NumGrille reponse = board1 ? NumGrille::Text2 : NumGrille::Text4;
            // Clicks only the cells that differ, since a click on a correct one would spoil it.
            // Random single clicks alone would hardly ever reach a check without errors.
            for (int i = 0; i < nbCellules; ++i)
                if (b.f.plateau.grille(reponse)[i].couleur != modele[i].couleur)
                    b.f.clicCellule(reponse, i);
        } else if (choix < 62) {
            if (b.f.visible(Bouton::Corrige)) {
                // Counted before the click, because the marks overwrite the colours of the wrong
                // answers.
                int differences = 0;
                for (int i = 0; i < nbCellules; ++i)
                    differences += (b.f.plateau.Text1[i].couleur != b.f.plateau.Text2[i].couleur)
                                   + (b.f.plateau.Text3[i].couleur != b.f.plateau.Text4[i].couleur);
                evenement = "Vérifie with " + std::to_string(differences) + " differences";
                const int bips = b.bureau.bips;
                b.f.Corrige_Click();
                // Without errors the buttons keep their state, so the check can be repeated; the
                // grids close in both cases.
                if (differences > 0) {
                    a.libre = a.modele = a.corrige = a.pas = false;
                    a.corriger = true;
                }
                for (bool& o : a.ouvertes)
                    o = false;
                EXPECT_EQ(b.bureau.bips - bips, differences == 0 ? 1 : 0) << evenement;
                EXPECT_EQ(b.f.plateau.erreurs, differences) << evenement;
            } else {
                evenement = "Corriger";
                b.f.corriger_Click();
                // The first grid stays closed, even when its model was drawn by hand after
                // "Libre".
                a.exercice(false);
                a.pas = true;
            }
        } else if (choix < 92) {
            const unsigned bouton = suite.sous(4);
            const char* const noms[] = {"Libre", "Modèle au hasard", "<", ">"};
            evenement = noms[bouton];
            switch (bouton) {
            case 0: b.f.libre_Click(); break;
            case 1: b.f.modele_Click(); break;
            case 2: b.f.precedant_Click(); break;
            default: b.f.suivant_Click(); break;
            }
            a.exercice(bouton == 0);
        } else if (choix < 96) {
            evenement = "hide management";
            b.f.cacheBG_Click();
            gestionVisible = false;
        } else if (choix < 97) {
            const bool bon = suite.sous(2) == 0;
            evenement = bon ? "show management, right password" : "show management, wrong password";
            // The answer has to be queued before the click that asks for it. The wrong one differs
            // only in the case of its first letter, so a comparison that ignored case would fail
            // here.
            b.bureau.reponses.push_back(bon ? "Grûnel" : "grûnel");
            b.f.afficheBG_Click();
            // A wrong password opens nothing, but it does not hide buttons that already show.
            gestionVisible = gestionVisible || bon;
        } else {
            // This can also happen while "Corriger" shows. Attendu is not touched, so neither
            // action may change the exercise buttons or open or close a grid.
            evenement = suite.sous(2) == 0 ? "save model" : "delete model";
            if (evenement == "save model")
                b.f.sauve_Click();
            else
                b.f.supprime_Click();
        }

        SCOPED_TRACE("event " + std::to_string(pas) + ": " + evenement);
        ASSERT_EQ(b.f.visible(Bouton::libre), a.libre);
        ASSERT_EQ(b.f.visible(Bouton::modele), a.modele);
        ASSERT_EQ(b.f.visible(Bouton::Corrige), a.corrige);
        ASSERT_EQ(b.f.visible(Bouton::corriger), a.corriger);
        ASSERT_EQ(b.f.visible(Bouton::precedant), a.pas);
        ASSERT_EQ(b.f.visible(Bouton::suivant), a.pas);
        // Compares the two buttons on the window itself: with both hidden, the pupil could neither
        // check nor go back to the answers.
        ASSERT_NE(b.f.visible(Bouton::Corrige), b.f.visible(Bouton::corriger));
        ASSERT_EQ(b.f.visible(Bouton::sauve), gestionVisible);
        ASSERT_EQ(b.f.visible(Bouton::supprime), gestionVisible);
        for (NumGrille g : toutesLesGrilles) {
            for (int i = 0; i < nbCellules; ++i)
                ASSERT_EQ(b.f.plateau.grille(g)[i].ouverte, a.ouvertes[static_cast<int>(g)])
                    << "grid " << static_cast<int>(g) + 1 << " cell " << i;
        }
        ASSERT_GE(b.f.numModele, 0);
        ASSERT_LE(b.f.numModele, 1000);
    }
}

} // namespace
