#pragma once
// Reading the class's record: every record file of suivi/ in the models
// folder, line by line, for the summary and for a test that wants every
// line. Nothing is written, and nothing that is not a record is trusted:
//
// - an entry of suivi/ whose name is not a record file's (suivi/nom.h), or
//   that is not a regular file (links are not followed), or whose first
//   line is not the mark of a record, is a foreign file, left alone;
// - a record of another version of the format is counted apart;
// - in a record, a line that is not a check (suivi/ligne.h) is skipped and
//   counted as unreadable: a torn last line (no LF), two lines run
//   together, an edited line, a line over 4 KiB;
// - an empty file (a program stopped between making its file and writing
//   its first line) is a record with no line.
//
// Files are read in the order of their names, a pupil's together. A file
// that grows while it is read is read up to where it was when opened.

#include "suivi/ligne.h"

#include <cstdint>
#include <string>

namespace plivarel {

// The longest line that a reader takes in; a check's line is about 100
// bytes.
inline constexpr std::size_t longueurMaxLigneSuivi = 4096;

struct FichierSuivi {
    std::string nom;    // in suivi/
    std::string prenom; // the pupil, from the name
};

class LecteurSuivi {
public:
    virtual ~LecteurSuivi() = default;
    virtual void debutFichier(const FichierSuivi&) {}
    // One check, in the file's order; the views live until the call returns.
    virtual void ligne(const VueLigneSuivi& l) = 0;
    virtual void finFichier() {}
};

enum class EtatLecture {
    lu,
    absent,    // no suivi/ folder: nothing was ever recorded here
    illisible, // suivi/ is there but cannot be listed
};

struct LectureSuivi {
    EtatLecture etat = EtatLecture::absent;
    int erreur = 0;                    // errno, when illisible
    int fichiers = 0;                  // record files read (empty ones too)
    int fichiersEtrangers = 0;         // entries that are no record
    int fichiersAutreVersion = 0;      // records of another version of the format
    int fichiersIllisibles = 0;        // records that could not be opened or read to their end
    std::int64_t lignes = 0;           // checks handed to the reader
    std::int64_t lignesIllisibles = 0; // lines of records that are no check

    bool operator==(const LectureSuivi&) const = default;
};

// Hands every check of every record file of dossierModeles/suivi/ to
// lecteur, a file at a time, and says what it met.
LectureSuivi litSuivi(const std::string& dossierModeles, LecteurSuivi& lecteur);

} // namespace plivarel
