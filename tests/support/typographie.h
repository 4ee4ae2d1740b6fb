#pragma once
// French typography as the worksheets and their window keep it: a no-break
// space (U+00A0) before ":" and inside « », a narrow no-break space
// (U+202F) before ";", "!" and "?", the typographic apostrophe (U+2019);
// and the string literals of a source file, where those texts are written.

#include <string>
#include <string_view>
#include <vector>

namespace plivarel::test {

inline constexpr std::string_view insecable = "\u00A0";
inline constexpr std::string_view fine = "\u202F";

// What breaks those rules in texte, in a few words with the place, or an
// empty text. A colon between two characters that are not blanks ("8:30",
// "https://") is no French colon.
std::string fauteDeTypographie(std::string_view texte);

// The string literals of a C++ source, comments and character literals
// skipped, escapes read (\", \\, \n, \uXXXX as UTF-8), each with its
// access-key "&" removed when sansEsperluette.
std::vector<std::string> litterauxDe(const std::string& code, bool sansEsperluette);

} // namespace plivarel::test
