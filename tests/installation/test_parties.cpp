// The parts that the program opens on demand: a part or a symbol that is
// not there is said, in French, and the password's check through its part
// answers as the password's library does, says through the program why a
// setting cannot be used, and wipes what was typed whatever happens.

#include "installation/partie.h"
#include "installation/reglages.h"
#include "tests/support/fichiers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plivarel;
using namespace plivarel::test;

namespace {

TEST(Partie, WhatCannotBeOpenedOrFoundIsSaidInFrench)
{
    Partie absente("/nulle/part/plivarel-fiches.so");
    EXPECT_EQ(absente.symbole("plivarel_partie_fiches"), nullptr);
    EXPECT_NE(absente.erreur().find("la partie « plivarel-fiches.so » du programme n'a pas pu être ouverte"),
              std::string::npos)
        << absente.erreur();
    // A library of the system, by its soname.
    Partie c("libc.so.6");
    EXPECT_NE(c.symbole("getpid"), nullptr);
    EXPECT_EQ(c.symbole("plivarel_partie_fiches"), nullptr);
    EXPECT_NE(c.erreur().find("(plivarel_partie_fiches)"), std::string::npos) << c.erreur();
}

#ifdef PLIVAREL_PARTIE_MOT_DE_PASSE
struct CasVerification {
    const char* nom;
    std::string reglage;
    std::string partie;
    std::string saisie;
    bool juste;
    const char* signale; // a part of what the program is told, or nullptr for nothing
};
void PrintTo(const CasVerification& c, std::ostream* os) { *os << c.nom; }

class VerificationParLaPartie : public ::testing::TestWithParam<CasVerification> {};

TEST_P(VerificationParLaPartie, AnswersAsTheLibrarySaysWhyAndWipesTheAnswer)
{
    const CasVerification& c = GetParam();
    std::vector<std::string> signales;
    const Reglages r =
        reglagesParLaPartie(c.reglage, c.partie, [&](const std::string& pourquoi) { signales.push_back(pourquoi); });
    EXPECT_EQ(r.motDePasse, c.reglage);
    std::string saisie = c.saisie;
    EXPECT_EQ(r.verifieMotDePasse(r.motDePasse, saisie), c.juste);
    EXPECT_TRUE(saisie.empty());
    if (c.signale) {
        ASSERT_EQ(signales.size(), 1u);
        EXPECT_NE(signales[0].find(c.signale), std::string::npos) << signales[0];
    } else {
        EXPECT_TRUE(signales.empty()) << signales[0];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parties, VerificationParLaPartie,
    ::testing::Values(
        CasVerification{"juste", reglageDistribue(), PLIVAREL_PARTIE_MOT_DE_PASSE, "Grûnel", true, nullptr},
        CasVerification{"faux", reglageDistribue(), PLIVAREL_PARTIE_MOT_DE_PASSE, "Grunel", false, nullptr},
        CasVerification{"reglageAbsent", "/nulle/part/motdepasse", PLIVAREL_PARTIE_MOT_DE_PASSE, "Grûnel", false,
                        "réglage du mot de passe /nulle/part/motdepasse refusé, il n'existe pas : aucun mot de "
                        "passe n'est accepté."},
        CasVerification{"partieAbsente", reglageDistribue(), "/nulle/part/plivarel-mot-de-passe.so", "Grûnel", false,
                        "la partie « plivarel-mot-de-passe.so » du programme n'a pas pu être ouverte"}),
    [](const ::testing::TestParamInfo<CasVerification>& i) { return std::string(i.param.nom); });
#endif

} // namespace
