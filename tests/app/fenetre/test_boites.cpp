// The help and about boxes: their exact bodies and titles, and that showing
// either one leaves the window as it was.

#include "tests/support/banc.h"
#include "tests/support/textes_attendus.h"

#include "plivarel_config.h"

#include <gtest/gtest.h>


using namespace plivarel;
using namespace plivarel::test;

namespace {

struct CasCorps {
    const char* nom;
    std::string corps;
    std::vector<std::string> lignes;
};
void PrintTo(const CasCorps& c, std::ostream* os) { *os << c.nom; }

std::vector<std::string> decoupe(const std::string& s, char separateur)
{
    std::vector<std::string> v(1);
    for (char c : s) {
        if (c == separateur)
            v.emplace_back();
        else
            v.back() += c;
    }
    return v;
}

class Corps : public ::testing::TestWithParam<CasCorps> {};

// Lines are separated by a lone CR: no LF anywhere, no separator before the
// first line or after the last, and an empty line is two CRs in a row.
TEST_P(Corps, IsItsLinesJoinedByLoneCarriageReturns)
{
    const std::string& corps = GetParam().corps;
    const std::vector<std::string>& lignes = GetParam().lignes;
    std::string attendu;
    for (std::size_t i = 0; i < lignes.size(); ++i)
        attendu += (i ? "\r" : "") + lignes[i];

    EXPECT_EQ(corps, attendu);
    EXPECT_EQ(corps.find('\n'), std::string::npos);
    ASSERT_FALSE(corps.empty());
    EXPECT_NE(corps.front(), '\r');
    EXPECT_NE(corps.back(), '\r');
    EXPECT_EQ(decoupe(corps, '\r'), lignes);
}

INSTANTIATE_TEST_SUITE_P(
    Boites, Corps,
    ::testing::Values(
        CasCorps{"aide", corpsAide(), lignesAide},
        CasCorps{"aPropos",
                 corpsAPropos(),
                 {"Plivarel",
                  "Version 1   pour Windows 98", // three blanks after "1"
                  PLIVAREL_CREDIT,
                  PLIVAREL_LICENCE,
                  "",
                  "Mise à jour sur le Net:",
                  PLIVAREL_PAGE,
                  "Contact mail:",
                  PLIVAREL_CONTACT}}),
    [](const auto& p) { return std::string(p.param.nom); });

// The about box credits the program as the window's caption does, and the
// texts that come from the build are single, non-empty lines.
TEST(APropos, CreditIsTheCaptionsAndBuildTextsAreSingleLines)
{
    const std::vector<std::string> lignes = decoupe(corpsAPropos(), '\r');
    ASSERT_EQ(lignes.size(), 9u);
    EXPECT_EQ(titreFenetre(), "Plivarel" + std::string(28, ' ') + lignes[2]);
    for (std::size_t i : {2u, 3u, 6u, 8u}) {
        EXPECT_FALSE(lignes[i].empty()) << "line " << i + 1;
        EXPECT_EQ(lignes[i].find_first_of("\r\n"), std::string::npos) << "line " << i + 1;
    }
    EXPECT_EQ(lignes[3].back(), '.') << "the terms of distribution are one sentence";
    EXPECT_NE(lignes[8].find('@'), std::string::npos) << "the contact is a mail address";
}

// ---------------------------------------------------------------------------
// Showing a box changes nothing, whatever the window was doing.

struct CasEtat {
    const char* nom;
    const char* pas;
    bool gestion = false; // the management buttons shown
};

struct CasBoite {
    const char* nom;
    void (Form1::*clic)();
    std::string corps;
    std::string titre;
};

void PrintTo(const CasEtat& c, std::ostream* os) { *os << c.nom; }
void PrintTo(const CasBoite& c, std::ostream* os) { *os << c.nom; }

class BoiteSansEffet : public ::testing::TestWithParam<std::tuple<CasEtat, CasBoite>> {};

TEST_P(BoiteSansEffet, ShowsItsTextAndLeavesTheWindowAsItWas)
{
    const auto& [etat, boite] = GetParam();
    Banc b({modeleAvec({4}), modeleAvec({0, 9}), modeleAvec({44})});
    Form1& f = b.f;
    const BureauTest& bureau = b.bureau;
    b.joue(etat.pas);
    if (etat.gestion) {
        f.visibles[static_cast<std::size_t>(Bouton::sauve)] = true;
        f.visibles[static_cast<std::size_t>(Bouton::supprime)] = true;
    }
    const std::string fichier = litFichier("modeles.txt");
    const EtatForm1 avant = f;

    (f.*boite.clic)();

    ASSERT_EQ(bureau.boites.size(), 1u);
    EXPECT_EQ(bureau.boites[0].corps, boite.corps);
    EXPECT_EQ(bureau.boites[0].titre, boite.titre);
    EXPECT_TRUE(EtatForm1(f) == avant) << "the window changed";
    EXPECT_EQ(litFichier("modeles.txt"), fichier);
    EXPECT_TRUE(bureau.invites.empty());
    EXPECT_EQ(bureau.bips + bureau.fins, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EtatsEtBoites, BoiteSansEffet,
    ::testing::Combine(
        ::testing::Values(
            CasEtat{"demarrage", ""},
            CasEtat{"dessinLibre", "Libre 1:7 2:30"},
            CasEtat{"exercice", ">"},
            // After a wrong check: marks in light red, only "Corriger" shown.
            CasEtat{"corrigerAffiche", "> 2:3 Vérifie"},
            CasEtat{"gestionAffichee", "", true}),
        ::testing::Values(CasBoite{"aide", &Form1::aide_Click, corpsAide(), "Aide:"},
                          CasBoite{"aPropos", &Form1::about_Click, corpsAPropos(),
                                   "A propos de ce logiciel:      Freeware"})),
    [](const auto& p) { return std::string(std::get<0>(p.param).nom) + "_" + std::get<1>(p.param).nom; });

} // namespace
