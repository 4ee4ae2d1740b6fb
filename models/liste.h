#pragma once
// The model list and the model file "modeles.txt".
//
// The file is looked up by its bare name, so in the process's current
// directory. One model per line; a line ends with LF, CRLF or a lone CR; an
// empty line is not a model; the system writes LF. A file the system writes
// reads back model for model.
//
// Editors' encodings are read as the same lines: a leading UTF-8 byte order
// mark is skipped, and a file that starts with a UTF-16 byte order mark
// (either byte order) is read as UTF-16 and held as UTF-8. A rewrite always
// writes plain UTF-8 lines ended by LF.

#include <array>
#include <chrono>
#include <span>
#include <string>

namespace plivarel {

class CibleFichier;

inline constexpr int nbSlots = 1001; // slots 0 to 1000
inline constexpr const char* nomFichierModeles = "modeles.txt";
// The most characters of one line that a load keeps, far above the 45 of a
// model, so that a broken file of one huge line costs neither time nor
// memory.
inline constexpr std::size_t longueurMaxLigne = 4096;

// How long a rewrite waits for the lock of the file (CibleFichier::verrouille)
// before it is refused.
inline constexpr std::chrono::milliseconds attenteVerrou{2000};

struct ListeModeles {
    // Every slot is empty until a load or a save fills it. A load fills
    // slots 0 upwards and never clears the slots above the new count.
    std::array<std::string, nbSlots> modeles{};
    // After a load, the number of models read (0 to 1001). A deletion
    // briefly sets it to the index of the last model to keep.
    int nbModeles = 0;
    // The last load stopped at 1001 models although the file held more.
    // A rewrite from the list would then drop the rest of the file.
    bool fichierTropLong = false;
    // The last load did not see the whole file: it could not be opened or
    // read (no permission, a read error in mid-file), it is not a regular
    // file (a directory, a FIFO), or it holds a line longer than
    // longueurMaxLigne, where the load stopped after keeping the line's
    // first longueurMaxLigne characters as a model. A missing file is no
    // such failure: it holds no models.
    bool lectureIncomplete = false;

    bool operator==(const ListeModeles&) const = default;
};

// The models that the list holds: slots 0 to nbModeles - 1.
inline std::span<const std::string> charges(const ListeModeles& liste)
{
    return std::span(liste.modeles).first(static_cast<std::size_t>(liste.nbModeles));
}

// Reloads the list from "modeles.txt". A missing file gives no models and
// nothing is created; a file that cannot be read whole sets
// lectureIncomplete and keeps what was read before the failure. Nothing is
// reported, and the call never blocks: a FIFO in the file's place gives no
// models. Always returns with the file closed.
void chargeModeles(ListeModeles& liste);

// The same from the file that cible names, for a change made under the
// lock of that target (models/gestion.h). Returns true when the target is a
// directory, which no rewrite can replace.
bool chargeModeles(ListeModeles& liste, const CibleFichier& cible);

// Replaces "modeles.txt" by slots 0 to dernier, one per line; dernier below 0
// leaves an empty file. The new content is written beside the file that
// "modeles.txt" names (a symbolic link is written through) and renamed over
// it only once complete, so the old file stays whole if anything fails on
// the way. The new file keeps the old one's mode, and its owner where this
// user may keep it; a new file gets the usual mode for the user's umask.
// Returns false, with the old file untouched, when the file could not be
// written, which includes a file that this user could not write in place.
// dernier must be at most 1000. Takes the lock of the file first, waiting
// at most attenteVerrou, and returns false, writing nothing, when it cannot
// be had.
bool ecritModeles(const ListeModeles& liste, int dernier);

// The same into the file that cible names, under a lock that the caller
// took on cible.
bool ecritModeles(const ListeModeles& liste, int dernier, const CibleFichier& cible);

} // namespace plivarel
