#pragma once
// The folder of a level: a pupil practises level K in the folder "Niveau K"
// of the models folder (the class folder or the documents folder, where
// the launcher starts the program), which holds that level's own
// "modeles.txt"; the teacher's saves there add to that level. A level
// folder that holds no model file is given the graded series of its level,
// with the care that the launcher takes with the starter models: never over
// an existing file, and a folder that this account may not write (the
// pupils' read-only share) is used as it is, or refused with the reason
// when it holds no model file and cannot be given one.
//
// Both ways of choosing a level go through prepareDossierNiveau: the
// option --niveau K at start-up and the start window, in the same process
// as the drill it opens.

#include "niveaux/mesure.h"

#include <filesystem>
#include <string>

namespace plivarel {

struct DossierNiveau {
    // Where the drill is to run: the level folder, or the models folder
    // itself when the level folder cannot be used.
    std::filesystem::path dossier;
    // nomDossierNiveau(niveau), or "" when the drill runs in the models
    // folder itself.
    std::string niveau;
    // Why the level folder cannot be used, in French, for the person at the
    // screen (it ends with where Plivarel opens instead); empty when it can.
    std::string refus;
};

// Makes the folder "Niveau <niveau>" in dossierModeles when it is missing,
// and when it holds no "modeles.txt" (nor a link of that name, even to
// nothing), copies serie there as "modeles.txt", whole or not at all
// (fichiers/remplace.h, creeFichier). Refused, with nothing made or
// written: a level folder that cannot be made or entered, or that is no
// folder; a level folder that holds no model file and cannot be given one;
// a series that cannot be read (checked before anything is made). The
// current directory is not changed: the caller enters the folder.
DossierNiveau prepareDossierNiveau(const std::filesystem::path& dossierModeles, int niveau,
                                   const std::filesystem::path& serie);

} // namespace plivarel
