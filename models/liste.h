#pragma once
// The model list and the model file "modeles.txt".
//
// The file is looked up by its bare name, so in the process's current
// directory. One model per line; a line ends with LF, CRLF or a lone CR; an
// empty line is not a model; the system writes LF. A file the system writes
// reads back model for model.

#include <array>
#include <string>

namespace plivarel {

inline constexpr int nbSlots = 1001; // slots 0 to 1000
inline constexpr const char* nomFichierModeles = "modeles.txt";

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

    bool operator==(const ListeModeles&) const = default;
};

// Reloads the list from "modeles.txt". A missing file, or one that is not a
// regular file (a directory, a FIFO, a dangling link) or cannot be read,
// gives no models; nothing is created, nothing reported, and the call never
// blocks. Always returns with the file closed.
void chargeModeles(ListeModeles& liste);

// Replaces "modeles.txt" by slots 0 to dernier, one per line; dernier below 0
// leaves an empty file. The new content goes to a temporary file beside the
// target that is then renamed over it, so the old file stays whole if
// anything fails on the way. Returns false, with the old file untouched,
// when the file could not be written. dernier must be at most 1000.
bool ecritModeles(const ListeModeles& liste, int dernier);

} // namespace plivarel
