// A first name is outside input: what it may be, and how it becomes a file
// name that stays in suivi/, never collides with another name's, and gives
// the first name back.

#include "suivi/nom.h"
#include "enregistrements.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

using namespace plivarel;
using namespace std::string_literals;

namespace {

TEST(Prenoms, WhatAFirstNameMayBe)
{
    struct Cas {
        std::string prenom;
        DefautPrenom defaut;
    };
    const Cas cas[] = {
        {"Léa", DefautPrenom::aucun},
        {"Jean-Baptiste", DefautPrenom::aucun},
        {"Anne Sophie", DefautPrenom::aucun},
        {"Zoë 2", DefautPrenom::aucun},
        {"李小龍", DefautPrenom::aucun},
        // Names that would be paths are names all the same: the file name
        // encodes them.
        {"../x", DefautPrenom::aucun},
        {".", DefautPrenom::aucun},
        {"/", DefautPrenom::aucun},
        {std::string(40, 'a'), DefautPrenom::aucun},
        {std::string(41, 'a'), DefautPrenom::tropLong},
        {"", DefautPrenom::vide},
        {"L\xC3", DefautPrenom::encodage},
        {"L\xC0\xA9" "a", DefautPrenom::encodage}, // an overlong form
        {"Léa\tB", DefautPrenom::controle},
        {"Léa\0"s, DefautPrenom::controle},
        {"Léa\n", DefautPrenom::controle},
        {"L\xC2\x85", DefautPrenom::controle}, // U+0085, a C1 line end
        {" Léa", DefautPrenom::blancAuBord},
        {"tout", DefautPrenom::reserve},
        {"TouT", DefautPrenom::reserve},
        {"Toutou", DefautPrenom::aucun},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(defautPrenom(c.prenom), c.defaut) << c.prenom;
}

TEST(Prenoms, EncodingKeepsToOneFileNamePartAndGoesBack)
{
    struct Cas {
        std::string prenom;
        const char* encode;
    };
    const Cas cas[] = {
        {"Lea", "Lea"},
        {"Léa", "L%C3%A9a"},
        {"Jean-Baptiste_2", "Jean-Baptiste_2"},
        {"../x", "%2E%2E%2Fx"},
        {"/", "%2F"},
        {".", "%2E"},
        {"..", "%2E%2E"},
        {"a\0b"s, "a%00b"},
        {"%41", "%2541"},
        {"Anne Sophie", "Anne%20Sophie"},
        {"C:\\*?", "C%3A%5C%2A%3F"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(encodeNom(c.prenom), c.encode);
        EXPECT_EQ(decodeNom(c.encode), c.prenom) << c.encode;
    }
    // Only what the encoding writes decodes, so that one file name never
    // stands for a name that another file name also stands for.
    for (const char* s : {"%41", "%c3%a9", "a%2", "a%", "a%G0", "a.b", "a b", "a/b"})
        EXPECT_FALSE(decodeNom(s)) << s;
}

TEST(Prenoms, RecordFileNameCarriesTheFirstNameAndNothingElseOfIt)
{
    const Horodatage debut = *lisDate("2026-12-22T10:15:03+01:00");
    EXPECT_EQ(nomFichierSuivi("Léa", debut, "salle-pc12", 4242, 0x9f3a01bc),
              "L%C3%A9a.20261222-101503.salle-pc12.4242.9f3a01bc.tsv");

    std::set<std::string> noms;
    for (const std::string& prenom : {"Léa"s, "../x"s, "."s, ".."s, "/"s, "a.b.c.d.e.tsv"s, "李小龍"s,
                                     "éééééééééééééééééééé"s}) {
        ASSERT_TRUE(prenomValide(prenom)) << prenom;
        // A host name is outside input too.
        for (const char* hote : {"pc.ecole.fr", "", "../../etc", "un-nom-de-machine-bien-trop-long-pour-tenir"}) {
            const std::string nom = nomFichierSuivi(prenom, debut, hote, 99999, 0xffffffff);
            EXPECT_EQ(nom.find('/'), std::string::npos) << nom;
            EXPECT_NE(nom, ".");
            EXPECT_NE(nom, "..");
            EXPECT_LE(nom.size(), 255u) << nom;
            for (const char c : nom)
                EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '%' || c == '.' || c == '-' || c == '_')
                    << nom;
            EXPECT_EQ(prenomDuFichier(nom), prenom) << nom;
            EXPECT_TRUE(noms.insert(nom).second) << nom;
        }
    }
    // The longest first name of the most encoded bytes still fits a file name.
    const std::string pire(40, '.');
    EXPECT_LE(nomFichierSuivi(pire, debut, std::string(64, '.'), 2147483647, 0).size(), 255u);

    for (const char* autre : {"notes.txt", "L%C3%A9a.tsv", "L%C3%A9a.20261222-101503.pc.4242.9f3a01bc.txt",
                              "L%C3%A9a.20261222-101503.pc.4242.9F3A01BC.tsv", "L%C3%A9a.2026122-101503.pc.42.9f3a01bc.tsv",
                              "tout.20261222-101503.pc.4242.9f3a01bc.tsv", ".20261222-101503.pc.4242.9f3a01bc.tsv",
                              "L%c3%a9a.20261222-101503.pc.4242.9f3a01bc.tsv"})
        EXPECT_FALSE(prenomDuFichier(autre)) << autre;
}

} // namespace
