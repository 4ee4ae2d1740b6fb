// Files as editors save them, and lines too long to keep: a UTF-8 byte
// order mark is skipped, UTF-16 with a byte order mark reads as the same
// lines, and a rewrite writes plain UTF-8 with LF. A line longer than
// 4,096 characters is kept cut, the load stops there, and the file is never
// rewritten. Each row is a real file loaded by start-up, then saved to.

#include "tests/support/bureau_test.h"
#include "tests/support/listes.h"
#include "tests/support/outils.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace plivarel;
using namespace plivarel::test;

namespace {

const std::string A = modeleAvec({0, 44});
const std::string B = modeleAvec({1, 43});
const std::string dessin = modeleAvec({0, 8, 22, 36, 44});

// Text (code points below U+10000, or pairs written out) as UTF-16 code
// units in the given byte order, after its byte order mark.
std::string utf16(const std::u16string& texte, bool petitBoutiste)
{
    std::string s = petitBoutiste ? "\xFF\xFE" : "\xFE\xFF";
    for (char16_t u : texte) {
        const char bas = static_cast<char>(u & 0xFF);
        const char haut = static_cast<char>(u >> 8);
        s += petitBoutiste ? std::string{bas, haut} : std::string{haut, bas};
    }
    return s;
}

std::u16string u16(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

struct CasEncodage {
    const char* nom;
    std::string contenu;
    std::vector<std::string> modeles; // what start-up loads
    bool incomplete;                  // the load did not see the whole file: no rewrite
};
void PrintTo(const CasEncodage& c, std::ostream* os) { *os << c.nom; }

class Encodage : public ::testing::TestWithParam<CasEncodage> {};

TEST_P(Encodage, EditorsEncodingsReadAsTheSameLinesAndTooLongALineIsNeverRewritten)
{
    const CasEncodage& c = GetParam();
    DossierTemporaire dossier;
    ecritFichier(nomFichierModeles, c.contenu);
    BureauTest bureau;
    Form1 f(bureau, reglagesDeTest(reglageDistribue()));
    f.Form_Load();

    ASSERT_EQ(f.liste.nbModeles, static_cast<int>(c.modeles.size()));
    for (std::size_t i = 0; i < c.modeles.size(); ++i)
        EXPECT_EQ(f.liste.modeles[i], c.modeles[i]) << "slot " << i;
    EXPECT_EQ(f.liste.lectureIncomplete, c.incomplete);
    EXPECT_EQ(f.Commente, texteNombreModeles(static_cast<int>(c.modeles.size())));

    cliqueMotif(f, NumGrille::Text1, dessin);
    f.sauve_Click();
    if (c.incomplete) {
        EXPECT_EQ(f.Commente, attendu::fichierIllisible);
        EXPECT_TRUE(litFichier(nomFichierModeles) == c.contenu) << "the file was rewritten";
    } else {
        std::vector<std::string> attendus = c.modeles;
        attendus.push_back(dessin);
        EXPECT_EQ(f.Commente, "Modèle : " + nombre(static_cast<int>(attendus.size())) + " ajouté.");
        // Plain UTF-8 lines ended by LF, whatever the file was.
        EXPECT_EQ(litFichier(nomFichierModeles), fichierDe(attendus));
        Form1 relu(bureau, reglagesDeTest(reglageDistribue()));
        relu.Form_Load();
        EXPECT_EQ(modelesCharges(relu.liste), attendus) << "the next load reads the saved models back unchanged";
    }
}

const std::string longue(longueurLigneGardee, '1');

INSTANTIATE_TEST_SUITE_P(
    Fichiers, Encodage,
    ::testing::Values(
        CasEncodage{"bomUtf8", "\xEF\xBB\xBF" + A + "\r\n" + B + "\r\n", {A, B}, false},
        CasEncodage{"bomUtf8Seule", "\xEF\xBB\xBF", {}, false},
        // Only the first three bytes can be a byte order mark.
        CasEncodage{"bomUtf8AuMilieu", A + "\n\xEF\xBB\xBF" + B + "\n", {A, "\xEF\xBB\xBF" + B}, false},
        // Marks that the first model kept after the file's own: the rewrite
        // writes a UTF-8 mark before it, so that they come back as they are.
        CasEncodage{"deuxBomUtf8", "\xEF\xBB\xBF\xEF\xBB\xBF" + A + "\n", {"\xEF\xBB\xBF" + A}, false},
        CasEncodage{"bomUtf16DansUtf8", "\xEF\xBB\xBF\xFE\xFF" + A + "\n" + B + "\n", {"\xFE\xFF" + A, B}, false},
        CasEncodage{"bomDansUtf16", utf16(u"\xFEFF" + u16(A + "\n"), false), {"\xEF\xBB\xBF" + A}, false},
        CasEncodage{"debutDeBomSeulement", "\xEF\xBB" + A + "\n", {"\xEF\xBB" + A}, false},
        CasEncodage{"utf16PetitBoutiste", utf16(u16(A + "\r\n" + B + "\r\n"), true), {A, B}, false},
        CasEncodage{"utf16GrandBoutiste", utf16(u16(A + "\r\n" + B + "\r\n"), false), {A, B}, false},
        CasEncodage{"utf16SansFinDeLigneALaFin", utf16(u16(A + "\n" + B), true), {A, B}, false},
        CasEncodage{"utf16Vide", utf16(u"", false), {}, false},
        // Other characters are kept, in UTF-8: "modèle", a pair for U+1F600,
        // and a lone surrogate that becomes U+FFFD.
        CasEncodage{"utf16Accents", utf16(u"mod\u00E8le\r\n", true), {"mod\xC3\xA8le"}, false},
        CasEncodage{"utf16Paire", utf16(u"0\xD83D\xDE00" "1\n", false), {"0\xF0\x9F\x98\x80" "1"}, false},
        CasEncodage{"utf16SurrogateSeul", utf16(u"0\xDE00" "1\n", true), {"0\xEF\xBF\xBD" "1"}, false},
        // A file cut after one byte of a code unit.
        CasEncodage{"utf16Tronque", utf16(u16(A), true) + "1", {A + "\xEF\xBF\xBD"}, false},
        CasEncodage{"ligneDeLaLongueurMaximale", longue + "\n" + A + "\n", {longue, A}, false},
        CasEncodage{"ligneTropLongue", A + "\n" + longue + "1\n" + B + "\n", {A, longue}, true},
        CasEncodage{"ligneTropLongueSansFinDeLigne", std::string(100000, '0'),
                    {std::string(longueurLigneGardee, '0')}, true},
        CasEncodage{"ligneTropLongueEnUtf16", utf16(u16(longue + "0\n" + A + "\n"), true), {longue}, true}),
    [](const auto& p) { return std::string(p.param.nom); });

} // namespace
