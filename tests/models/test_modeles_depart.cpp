// The files shipped with the program: the starter models a new user sees at
// once, and the manual that the help box sends the user to.

#include "models/liste.h"
#include "tests/support/listes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace plivarel;
using namespace plivarel::test;

namespace {

const std::string fichierDepart = PLIVAREL_SOURCE_DIR "/data/modeles.txt";
const std::string fichierManuel = PLIVAREL_SOURCE_DIR "/Manuel.txt";

// The number of code points of a line, or nothing when the bytes are not
// well-formed UTF-8 (overlong forms, surrogates and values past U+10FFFF
// included).
std::optional<std::size_t> pointsDeCode(const std::string& s)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) {
        const auto octet = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
        const std::uint8_t b = octet(i);
        std::size_t longueur = 0;
        std::uint32_t cp = 0, minimum = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            longueur = 2, cp = b & 0x1Fu, minimum = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            longueur = 3, cp = b & 0x0Fu, minimum = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            longueur = 4, cp = b & 0x07u, minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        if (i + longueur > s.size())
            return std::nullopt;
        for (std::size_t k = 1; k < longueur; ++k) {
            if ((octet(i + k) & 0xC0) != 0x80)
                return std::nullopt;
            cp = (cp << 6) | (octet(i + k) & 0x3Fu);
        }
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        i += longueur;
    }
    return n;
}

TEST(ModelesDepart, EveryLineIsOneModelOf45ZerosAndOnesWithABlackCell)
{
    const std::string contenu = litFichier(fichierDepart);
    ASSERT_FALSE(contenu.empty()) << fichierDepart;
    EXPECT_EQ(contenu.back(), '\n') << "the last model ends with a line end";
    const auto modeles = lignesDe(contenu);
    for (std::size_t n = 0; n < modeles.size(); ++n) {
        const std::string& m = modeles[n];
        SCOPED_TRACE("line " + std::to_string(n + 1));
        EXPECT_EQ(m.size(), 45u);
        EXPECT_EQ(m.find_first_not_of("01"), std::string::npos) << m;
        // An all-white model asks the pupil for nothing.
        EXPECT_NE(m.find('1'), std::string::npos);
    }
}

TEST(ModelesDepart, HoldsAtLeastThirtyModelsNoTwoEqual)
{
    const auto modeles = lignesDe(litFichier(fichierDepart));
    EXPECT_GE(modeles.size(), 30u);
    std::set<std::string> vus;
    for (std::size_t n = 0; n < modeles.size(); ++n)
        EXPECT_TRUE(vus.insert(modeles[n]).second) << "line " << n + 1 << " repeats an earlier model";
}

TEST(ModelesDepart, LoadsAsOneModelPerLineInFileOrder)
{
    const std::string contenu = litFichier(fichierDepart);
    const auto attendus = lignesDe(contenu);
    DossierTemporaire dossier;
    ecritFichier(nomFichierModeles, contenu);
    ListeModeles liste;
    chargeModeles(liste);
    ASSERT_EQ(liste.nbModeles, static_cast<int>(attendus.size()));
    EXPECT_FALSE(liste.fichierTropLong);
    for (std::size_t n = 0; n < attendus.size(); ++n)
        EXPECT_EQ(liste.modeles[n], attendus[n]) << "model " << n;
}

TEST(Manuel, IsUtf8TextWithEveryLineUnder80Columns)
{
    const std::string contenu = litFichier(fichierManuel);
    ASSERT_FALSE(contenu.empty()) << fichierManuel;
    const auto texte = lignesDe(contenu);
    for (std::size_t n = 0; n < texte.size(); ++n) {
        const std::string& l = texte[n];
        SCOPED_TRACE("Manuel.txt line " + std::to_string(n + 1));
        const auto largeur = pointsDeCode(l);
        ASSERT_TRUE(largeur.has_value()) << "not UTF-8";
        EXPECT_LT(*largeur, 80u) << l;
        // A tab or a CR would make the width depend on the reader's viewer.
        EXPECT_EQ(l.find_first_of("\t\r"), std::string::npos) << l;
    }
}

} // namespace
