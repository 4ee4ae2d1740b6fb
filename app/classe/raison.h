#pragma once
// What the lines that the program prints about the record share: why a
// system call failed, in a few French words, and a name or a path between
// French quotes.

#include <string>
#include <string_view>

namespace plivarel {

std::string raisonSysteme(int erreur);

// "« s »".
std::string guillemets(std::string_view s);

} // namespace plivarel
