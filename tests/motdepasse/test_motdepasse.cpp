// The management password: the distributed setting holds only a hash, a
// check wipes the answer, and a new password replaces the hash.

#include "motdepasse/motdepasse.h"
#include "tests/support/fichiers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

using namespace plivarel;
using namespace plivarel::test;

namespace {

const std::string motDistribue = "Grûnel"; // UTF-8

TEST(ReglageDistribue, HoldsAnArgon2idHashAndNoClearPassword)
{
    const std::string contenu = litFichier(reglageDistribue());
    EXPECT_EQ(contenu.rfind("$argon2id$", 0), 0u);
    for (const std::string& clair : {motDistribue, std::string("Gr\xFBnel"), std::string("Grunel"),
                                     std::string("grûnel"), std::string("GRÛNEL")})
        EXPECT_EQ(contenu.find(clair), std::string::npos) << clair;
}

TEST(MotDePasse, VerifieWipesTheAnswerWhetherItMatchesOrNot)
{
    for (const auto& [saisie, juste] : {std::pair{motDistribue, true}, std::pair{std::string("Grunel"), false}}) {
        std::string s = saisie;
        EXPECT_EQ(verifieMotDePasse(reglageDistribue(), s).juste, juste) << saisie;
        EXPECT_TRUE(s.empty()) << saisie;
    }
}

// The command that changes the password writes a new salted hash: the new
// password opens the management, the old one no longer does, and neither
// appears in the file.
TEST(MotDePasse, EnregistreReplacesTheHashAndKeepsNoClearText)
{
    DossierTemporaire dossier;
    ecritFichier("motdepasse", litFichier(reglageDistribue()));
    const std::string nouveau = "Écureuil vert";
    ASSERT_TRUE(enregistreMotDePasse("motdepasse", nouveau));

    const std::string contenu = litFichier("motdepasse");
    EXPECT_EQ(contenu.rfind("$argon2id$", 0), 0u);
    EXPECT_EQ(contenu.find(nouveau), std::string::npos);
    EXPECT_NE(contenu, litFichier(reglageDistribue()));
    std::string s = nouveau;
    EXPECT_TRUE(verifieMotDePasse("motdepasse", s).juste);
    s = motDistribue;
    EXPECT_FALSE(verifieMotDePasse("motdepasse", s).juste);
    // Only the setting is left: the temporary file was renamed over it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

// The hash is of the text in NFC, whatever form it was given in: a password
// given decomposed opens the management when typed composed, as an input
// method composes it, and still when typed decomposed.
TEST(MotDePasse, EnregistreHashesTheTextInNFC)
{
    const std::string decompose = "E\xCC\x81le\xCC\x80ve"; // E and e, each with a combining accent
    const std::string compose = "\xC3\x89l\xC3\xA8ve";     // "Élève", É and è as one character each
    DossierTemporaire dossier;
    ASSERT_TRUE(enregistreMotDePasse("motdepasse", decompose));
    for (const auto& [tape, forme] : {std::pair{compose, "composed"}, std::pair{decompose, "decomposed"}}) {
        std::string s = tape;
        EXPECT_TRUE(verifieMotDePasse("motdepasse", s).juste) << "typed " << forme;
    }
    std::string sansAccents = "Eleve";
    EXPECT_FALSE(verifieMotDePasse("motdepasse", sansAccents).juste);
}

TEST(MotDePasse, EnregistreReportsAFolderThatDoesNotExist)
{
    DossierTemporaire dossier;
    EXPECT_FALSE(enregistreMotDePasse("absent/motdepasse", "x"));
}

} // namespace
