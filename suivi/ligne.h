#pragma once
// One line of a pupil's record: what one "Vérifie" leaves behind. A record
// file is UTF-8 text, a mark line first, then one line per check, each
// ended by LF, its seven fields separated by tabs:
//
//   2026-12-22T10:15:03+01:00  Niveau 2  000…0110…0  3  2  1  42
//   date and time              level     model       number errors try seconds
//
// - the date and time of the check on the pupil's computer, ISO 8601 with
//   its offset from UTC (never "Z", so that the local day stays readable);
// - the level folder the drill runs in ("Niveau 2"), empty when it runs in
//   the models folder itself; backslash, tab, CR, LF, other control
//   characters and bytes that are not UTF-8 are written as \\, \t, \r, \n
//   and \xHH, so that any folder name keeps to one field;
// - the 45 cells of the model checked, "0" white and "1" black, row by row
//   from the top-left cell of model grid 1, as the model file writes them;
// - the model's number as the status box shows it (from 1), empty in free
//   drawing;
// - the errors found (0 to 90, both boards);
// - the try on this model: 1 for the first check since it was shown;
// - the whole seconds from the moment it was shown to the check.
//
// The reader is strict: a line that is not exactly this (a torn last line,
// two lines run together, a line from another program) is not a check.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plivarel {

// A moment on the wall clock as a line writes it.
struct Horodatage {
    std::int64_t secondes = 0; // since 1970-01-01T00:00:00Z
    int decalage = 0;          // local time minus UTC at that moment, in seconds, whole minutes

    bool operator==(const Horodatage&) const = default;
};

// This computer's clock now, with the offset of its time zone at this very
// moment (summer time included).
Horodatage horodatageMaintenant();

// "2026-12-22T10:15:03+01:00": the local date and time, then the offset.
std::string texteDate(Horodatage h);
// The local day, "2026-12-22".
std::string texteJour(Horodatage h);
// Exactly the form of texteDate, every field in range (offsets up to
// ±18:00); nullopt for anything else.
std::optional<Horodatage> lisDate(std::string_view s);

inline constexpr int cellulesModele = 45;
inline constexpr int erreursMax = 2 * cellulesModele;
inline constexpr int numeroMax = 1001; // the model list's slots

struct LigneSuivi {
    Horodatage date;
    std::string niveau;        // the level folder, "" for the models folder itself
    std::string modele;        // 45 characters "0" or "1"
    int numero = 0;            // as the status box shows it, from 1; 0 in free drawing
    int erreurs = 0;
    int essai = 1;             // from 1
    std::int64_t secondes = 0; // since the model was shown

    bool operator==(const LigneSuivi&) const = default;
};

// The first line of every record file: the mark of the format and its
// version, then the names of the columns, so that a teacher who opens the
// file in a spreadsheet sees what each column holds. A later format that
// reads differently gets another version number.
inline constexpr std::string_view marqueSuivi = "#plivarel-suivi 1";
inline constexpr std::string_view enteteSuivi =
    "#plivarel-suivi 1\tdate\tniveau\tmodèle\tnuméro\terreurs\tessai\tsecondes\n";

enum class VersionSuivi {
    cetteVersion, // the mark of this version
    autreVersion, // "#plivarel-suivi N" with another N: a record, not ours to read
    etranger,     // anything else: not a record file
};
// What the first line of a file (without its LF) says of it.
VersionSuivi versionSuivi(std::string_view premiereLigne);

// The line of one check, ended by LF. The model is written as given; the
// tracker (suivi/suiveur.h) always gives 45 cells.
std::string texteLigne(const LigneSuivi& l);

// A line read in place, its texts pointing into the bytes read. The level
// is left as written (escaped), so that a reader compares it as it is and
// unescapes it once per level rather than once per line.
struct VueLigneSuivi {
    Horodatage date;
    std::string_view niveauEcrit;
    std::string_view modele;
    int numero = 0;
    int erreurs = 0;
    int essai = 1;
    std::int64_t secondes = 0;
};

// One line without its LF, read strictly into v; false when it is not a
// check (v is then left half read). The reader's form: no copy per line.
bool lisLigne(std::string_view ligne, VueLigneSuivi& v);
inline std::optional<VueLigneSuivi> lisLigne(std::string_view ligne)
{
    VueLigneSuivi v;
    if (!lisLigne(ligne, v))
        return std::nullopt;
    return v;
}
// The line as values, the level unescaped.
LigneSuivi copieLigne(const VueLigneSuivi& v);

// The escaping of the level field, and back; nullopt for an escape that
// the writer never writes.
std::string echappe(std::string_view s);
std::optional<std::string> desechappe(std::string_view s);

} // namespace plivarel
