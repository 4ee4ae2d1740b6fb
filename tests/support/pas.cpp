/*
 * Parses a text of steps into a flat list of Pas. The text is cut at blanks, and each word is
 * tried as a run of arrows, then as an entry of the word table, then as a grid number with cell
 * indices. One word may append several steps, and a word that fits none of these forms throws, so
 * that a misspelt step stops the test.
 */
#include "tests/support/pas.h"

#include <charconv>
#include <stdexcept>

namespace plivarel::test {

namespace {

struct Mot {
    std::string_view mot;
    Pas::Genre genre;
    Bouton bouton;
    const char* article;
};

// Menu rows carry Bouton::libre only to fill the field: genre tells whether bouton or article
// counts.
constexpr Mot mots[] = {
    {"Libre", Pas::Genre::bouton, Bouton::libre, ""},
    {"Hasard", Pas::Genre::bouton, Bouton::modele, ""},
    {"Vérifie", Pas::Genre::bouton, Bouton::Corrige, ""},
    {"Corriger", Pas::Genre::bouton, Bouton::corriger, ""},
    {"Sauve", Pas::Genre::bouton, Bouton::sauve, ""},
    {"Supprime", Pas::Genre::bouton, Bouton::supprime, ""},
    {"Gestion", Pas::Genre::menu, Bouton::libre, "afficheBG"},
    {"Cache", Pas::Genre::menu, Bouton::libre, "cacheBG"},
    {"Aide", Pas::Genre::menu, Bouton::libre, "aide"},
    {"APropos", Pas::Genre::menu, Bouton::libre, "about"},
    {"Quitter", Pas::Genre::menu, Bouton::libre, "Quitter"},
};

int entier(std::string_view s, std::string_view mot)
{
    int n = 0;
    const auto [fin, err] = std::from_chars(s.data(), s.data() + s.size(), n);
    // from_chars stops at the first character it cannot use without reporting an error, so the end
    // is compared too: "4x" yields 4 but leaves fin on the x, and throws.
    if (s.empty() || err != std::errc() || fin != s.data() + s.size())
        throw std::invalid_argument("not a number in step \"" + std::string(mot) + "\"");
    return n;
}

void lisMot(std::string_view mot, std::vector<Pas>& pas)
{
    if (mot.find_first_not_of("<>") == std::string_view::npos) {
        for (char c : mot)
            pas.push_back({Pas::Genre::bouton, c == '<' ? Bouton::precedant : Bouton::suivant, "",
                           NumGrille::Text1, 0, std::string(1, c)});
        return;
    }
    for (const Mot& m : mots) {
        if (m.mot == mot) {
            pas.push_back({m.genre, m.bouton, m.article, NumGrille::Text1, 0, std::string(mot)});
            return;
        }
    }
    const std::size_t deuxPoints = mot.find(':');
    if (deuxPoints == std::string_view::npos)
        throw std::invalid_argument("unknown step \"" + std::string(mot) + "\"");
    const int g = entier(mot.substr(0, deuxPoints), mot);
    if (g < 1 || g > 4)
        throw std::invalid_argument("no grid " + std::to_string(g) + " in step \"" + std::string(mot) + "\"");
    std::string_view reste = mot.substr(deuxPoints + 1);
    for (;;) {
        const std::size_t virgule = reste.find(',');
        // With no comma left, virgule is npos and substr takes the whole rest. "2:0,8" gives two
        // steps, cells 0 and 8, both with grid value 1; "1:3," throws on the empty piece after the
        // comma.
        const int i = entier(reste.substr(0, virgule), mot);
        if (i < 0 || i >= nbCellules)
            throw std::invalid_argument("no cell " + std::to_string(i) + " in step \"" + std::string(mot) + "\"");
        std::string nom = std::to_string(g);
        nom += ':';
        nom += std::to_string(i);
        pas.push_back({Pas::Genre::cellule, Bouton::libre, "", static_cast<NumGrille>(g - 1), i, nom});
        if (virgule == std::string_view::npos)
            break;
        reste = reste.substr(virgule + 1);
    }
}

} // namespace

std::vector<Pas> lisPas(std::string_view texte)
{
    std::vector<Pas> pas;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        if (texte[debut] == ' ') {
            ++debut;
            continue;
        }
        std::size_t fin = texte.find(' ', debut);
        if (fin == std::string_view::npos)
            fin = texte.size();
        lisMot(texte.substr(debut, fin - debut), pas);
        // fin is on the blank or at the end, so debut always advances and lisMot never gets an
        // empty word.
        debut = fin;
    }
    return pas;
}

} // namespace plivarel::test
