#pragma once
// A CSV file as LibreOffice Calc reads it: converted by LibreOffice
// headless (libreoffice-calc-nogui) into a flat OpenDocument spreadsheet,
// whose cells are read back with their types, as a teacher's spreadsheet
// holds them.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plivarel::test {

struct Cellule {
    std::string type; // "string", "float", "date", or "" for an empty cell
    std::string valeur;
    bool operator==(const Cellule&) const = default;
};

// The rows of the first sheet of a flat OpenDocument spreadsheet, each
// cell with its type and value, empty cells at a row's end left out.
std::vector<std::vector<Cellule>> lignesFods(const std::string& xml);

// The rows of csv (a file in dossier) as Calc opens it with the CSV import
// options options (its --infilter="CSV:..." field list); nullopt, with
// erreur saying why, when LibreOffice is missing or fails. LibreOffice's
// profile is made in dossier, so that tests run at once share none.
std::optional<std::vector<std::vector<Cellule>>> litAvecCalc(const std::filesystem::path& dossier,
                                                             const std::string& csv, const std::string& options,
                                                             std::string& erreur);

// Calc's import dialog as a double-click on a French desktop opens it: ",",
// ";" and tab all separators, no special numbers, no formulas, the encoding
// found from the mark, the French language.
inline constexpr const char* importDoubleClic = "44/59/9,34,76,1,,1036,false,false,false,false,false,false,false";

} // namespace plivarel::test
