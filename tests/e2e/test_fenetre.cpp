// The real window under Xvfb, along the roads a person takes: start-up,
// one exercise from the model to the corrected check, the teacher's save
// and delete behind the password, quitting.

#include "tests/e2e/fixture.h"
#include "tests/support/outils.h"

#include <algorithm>

namespace plivarel::e2e {
namespace {

using test::fichierDe;
using test::litFichier;
using test::modeleAvec;

const std::string blancs(nbCellules, '0');

TEST_F(FenetreReelle, DemarrageCentreALaTailleDuClientCellulesBlanchesAxesEtCadres)
{
    Plivarel& p = demarre(fichierDe(modelesSansSymetrie));
    const Rect w = p.cadre();
    const int basClient = w.y + w.h;
    EXPECT_EQ(w.w, 561);
    EXPECT_EQ(basClient - p.origineY(), 414);
    // No window manager frames it: the X window is the whole window, and
    // the program itself puts it in the middle of the screen.
    EXPECT_NEAR(w.x + w.w / 2.0, serveur_->largeur() / 2.0, 2.0);
    EXPECT_NEAR(w.y + w.h / 2.0, serveur_->hauteur() / 2.0, 2.0);

    const auto c = p.capture();
    for (NumGrille g : toutesLesGrilles)
        EXPECT_EQ(p.motif(*c, g), blancs) << "grille " << static_cast<int>(g) + 1;
    EXPECT_EQ(p.forme(*c, Forme::Shape1), rouge) << texte(p.forme(*c, Forme::Shape1));
    EXPECT_EQ(p.forme(*c, Forme::Shape2), rouge) << texte(p.forme(*c, Forme::Shape2));
    EXPECT_EQ(p.forme(*c, Forme::Shape3), orangeCadre) << texte(p.forme(*c, Forme::Shape3));
    EXPECT_EQ(p.forme(*c, Forme::Shape5), orangeCadre) << texte(p.forme(*c, Forme::Shape5));
    EXPECT_EQ(p.forme(*c, Forme::Shape4), jaune) << texte(p.forme(*c, Forme::Shape4));
    EXPECT_EQ(p.forme(*c, Forme::Shape6), jaune) << texte(p.forme(*c, Forme::Shape6));
    // The management buttons are hidden: the black background shows there.
    EXPECT_EQ(p.face(*c, Controle::sauve), (Rgb{0, 0, 0}));
    EXPECT_EQ(p.face(*c, Controle::supprime), (Rgb{0, 0, 0}));
}

TEST_F(FenetreReelle, ExerciceModeleSurLesDeuxPlateauxErreurMarqueeCorrigeeUnSeulBip)
{
    const std::string fichier = fichierDe(modelesSansSymetrie);
    Plivarel& p = demarre(fichier);
    Cloches cloches(serveur_->display());

    p.clicControle(Controle::modele);
    std::string lu;
    ASSERT_TRUE(attends([&] {
        lu = p.motif(*p.capture(), NumGrille::Text1);
        return std::find(modelesSansSymetrie.begin(), modelesSansSymetrie.end(), lu) != modelesSansSymetrie.end();
    })) << "modèle 1 lu : " << lu;
    const std::string modele = lu;
    {
        const auto c = p.capture();
        // The same string by index: model grid 2 shows it turned.
        EXPECT_EQ(p.motif(*c, NumGrille::Text3), modele);
        EXPECT_EQ(p.motif(*c, NumGrille::Text2), blancs);
        EXPECT_EQ(p.motif(*c, NumGrille::Text4), blancs);
        EXPECT_EQ(p.forme(*c, Forme::Shape4), jaune);
        EXPECT_EQ(p.forme(*c, Forme::Shape6), jaune);
    }
    // The model grids are closed now: a click there changes nothing.
    p.clicCellule(NumGrille::Text1, 22);

    // The right answer is cell i for cell i; one black cell of board 2 is
    // left white on purpose.
    const int oubli = static_cast<int>(modele.find('1'));
    std::string reponse2 = modele;
    reponse2[static_cast<std::size_t>(oubli)] = '0';
    for (int i = 0; i < nbCellules; ++i) {
        if (modele[static_cast<std::size_t>(i)] != '1')
            continue;
        p.clicCellule(NumGrille::Text2, i);
        if (i != oubli)
            p.clicCellule(NumGrille::Text4, i);
    }
    ASSERT_TRUE(p.attendsMotif(NumGrille::Text2, modele));
    ASSERT_TRUE(p.attendsMotif(NumGrille::Text4, reponse2));
    EXPECT_EQ(p.motif(*p.capture(), NumGrille::Text1), modele);
    cloches.remetAZero();

    p.clicControle(Controle::Corrige);
    std::string marque = modele;
    marque[static_cast<std::size_t>(oubli)] = 'R';
    EXPECT_TRUE(p.attendsMotif(NumGrille::Text4, marque));
    EXPECT_TRUE(p.attendsForme(Forme::Shape6, rougeClair));
    EXPECT_TRUE(p.attendsForme(Forme::Shape4, vertClair));
    EXPECT_EQ(p.motif(*p.capture(), NumGrille::Text2), modele);
    // The marks are painted after the bell would have been rung.
    EXPECT_EQ(cloches.comptees(), 0) << "une vérification avec erreur ne sonne pas";

    // "Corriger" takes the place of "Vérifie" and gives the answers back,
    // the wrong cell unmarked; the frames keep the check's colours.
    p.clicControle(Controle::corriger);
    EXPECT_TRUE(p.attendsMotif(NumGrille::Text4, reponse2));
    {
        const auto c = p.capture();
        EXPECT_EQ(p.motif(*c, NumGrille::Text2), modele);
        EXPECT_EQ(p.forme(*c, Forme::Shape6), rougeClair);
        EXPECT_EQ(p.forme(*c, Forme::Shape4), vertClair);
    }

    p.clicCellule(NumGrille::Text4, oubli);
    ASSERT_TRUE(p.attendsMotif(NumGrille::Text4, modele));
    p.clicControle(Controle::Corrige);
    EXPECT_TRUE(p.attendsForme(Forme::Shape6, vertClair));
    EXPECT_TRUE(p.attendsForme(Forme::Shape4, vertClair));
    // One bell since the check with an error, which did not ring even late.
    EXPECT_TRUE(cloches.attendsAuMoins(1)) << "une vérification juste sonne";
    EXPECT_EQ(cloches.comptees(), 1);
    const auto c = p.capture();
    EXPECT_EQ(p.motif(*c, NumGrille::Text2), modele);
    EXPECT_EQ(p.motif(*c, NumGrille::Text4), modele);
    EXPECT_EQ(litFichier(p.fichierModeles()), fichier);
}

TEST_F(FenetreReelle, GestionParMotDePasseSauveLeDessinPuisLeSupprimeDuFichier)
{
    const std::vector<std::string> trois(modelesSansSymetrie.begin(), modelesSansSymetrie.begin() + 3);
    Plivarel& p = demarre(fichierDe(trois));

    ASSERT_NO_FATAL_FAILURE(entreMotDePasse(p, "Grûnel"));
    EXPECT_TRUE(attends([&] {
        const auto c = p.capture();
        return p.face(*c, Controle::sauve) == rougeClair && p.face(*c, Controle::supprime) == rougeClair;
    })) << "les boutons de gestion ne sont pas apparus";

    p.clicControle(Controle::libre);
    const std::string dessin = modeleAvec({0, 8, 22, 44});
    for (int i : {0, 8, 22, 44})
        p.clicCellule(NumGrille::Text1, i);
    ASSERT_TRUE(p.attendsMotif(NumGrille::Text1, dessin));
    ASSERT_TRUE(p.attendsMotif(NumGrille::Text3, dessin)) << "la copie tournée ne suit pas";

    p.clicControle(Controle::sauve);
    std::vector<std::string> avecDessin = trois;
    avecDessin.push_back(dessin);
    EXPECT_TRUE(attends([&] { return litFichier(p.fichierModeles()) == fichierDe(avecDessin); }))
        << litFichier(p.fichierModeles());

    // After start-up the current model is the second: ">" shows the third,
    // then the one just saved.
    p.clicControle(Controle::suivant);
    EXPECT_TRUE(p.attendsMotif(NumGrille::Text1, trois[2]));
    p.clicControle(Controle::suivant);
    ASSERT_TRUE(p.attendsMotif(NumGrille::Text1, dessin));

    p.clicControle(Controle::supprime);
    EXPECT_TRUE(attends([&] { return litFichier(p.fichierModeles()) == fichierDe(trois); }))
        << litFichier(p.fichierModeles());
}

TEST_F(FenetreReelle, QuitterParLesTouchesDAccesFinitAussitotSansEcrire)
{
    const std::string fichier = fichierDe(modelesSansSymetrie);
    Plivarel& p = demarre(fichier);
    p.prendFocus();
    touches(d(), "alt+m");
    touches(d(), "q");
    const auto statut = p.processus().attendsFin(3000ms);
    ASSERT_TRUE(statut.has_value()) << "le programme tourne encore";
    EXPECT_EQ(*statut, 0);
    EXPECT_EQ(litFichier(p.fichierModeles()), fichier);
}

} // namespace
} // namespace plivarel::e2e
