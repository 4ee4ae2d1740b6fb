#pragma once
// Small pieces of text handling that the record's files share: UTF-8
// checked character by character, whole numbers read strictly, and the
// order in which a teacher expects first names.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plivarel::texte {

// The character that starts at s[i]: its code point and its length in
// bytes. Length 0 when the bytes there are not well-formed UTF-8 (a lone
// continuation byte, a cut sequence, an overlong form, a surrogate, a code
// point above U+10FFFF).
struct Caractere {
    char32_t point = 0;
    std::size_t longueur = 0;
};
Caractere caractere(std::string_view s, std::size_t i);

bool utf8Valide(std::string_view s);

// C0 controls (NUL to U+001F), DEL and C1 controls (U+0080 to U+009F):
// characters that no first name holds and that could break a line or a
// terminal.
constexpr bool estControle(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F); }

// The UTF-8 bytes of a code point (no check: the caller gives a valid one).
void ajouteUtf8(std::string& s, char32_t c);

// A whole number written in decimal as the record writes it: digits only,
// no sign, no leading zero (except "0" itself), at most 9 digits.
std::optional<std::int64_t> entier(std::string_view s);

// The order of first names in a list for a teacher: letters compared
// without their accents and case first ("élodie" with "Elodie", before
// "Emma"), then the bytes themselves so that the order is total. Covers
// the Latin letters of French and its neighbours (Latin-1 and Latin
// Extended-A, "œ" as "oe"); other characters keep their code point order.
std::string cleDeTri(std::string_view s);

} // namespace plivarel::texte
