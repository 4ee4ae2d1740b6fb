#pragma once
// The values of the options shared by the level commands, the worksheets
// and the drill, each checked against its range; the misuse in French.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plivarel {

// The K of --niveau K, 1 to 5.
std::optional<int> lisNiveau(std::string_view v, std::string& erreur);
// The N of --genere N, 1 to 1001.
std::optional<int> lisNombreGenere(std::string_view v, std::string& erreur);
// The S of --graine S, any whole number that 64 bits hold.
std::optional<std::uint64_t> lisGraine(std::string_view v, std::string& erreur);
// The misuse of an option that takes a value, given last with none.
std::string sansValeur(std::string_view option);

// What --genere N, --niveau K and --graine S give, in the commands that
// take them (the level commands, the worksheets); 0 or nothing when not
// given.
struct ValeursNiveaux {
    int nombre = 0;
    int niveau = 0;
    std::optional<std::uint64_t> graine;
};
// Whether a is one of --genere, --niveau and --graine.
bool estValeurNiveaux(std::string_view a);
// Reads v, the value of a (one of those), into valeurs: the misuse, an
// option given twice included, or an empty text.
std::string lisValeurNiveaux(std::string_view a, std::string_view v, ValeursNiveaux& valeurs);

} // namespace plivarel
