#pragma once
// What the drill is started with besides its settings: where it runs and
// for whom. The drill's window itself is the same whatever it holds; the
// start window (app/accueil/) fills it from the pupil's choices, and the
// program from its command line (--niveau K), before the drill's window is
// made in that folder.

#include <filesystem>
#include <string>

namespace plivarel {

struct DepartExercice {
    // The folder that the drill runs in, whose "modeles.txt" it shows: the
    // program enters it before the window is made. Empty: the current
    // directory, as the program was started.
    std::filesystem::path dossier;
    // The models folder itself (the class folder or the documents folder,
    // where the launcher started the program), which holds the class's own
    // files, such as its list of pupils and its record: the level folder's
    // parent when the drill runs in a level. Empty: the current directory.
    std::filesystem::path dossierModeles;
    // The level folder's name as the class's record writes it on every
    // line ("Niveau 2"), or "" when the drill runs in the models folder
    // itself.
    std::string niveau;
    // The pupil's first name, as chosen from the class list, for the
    // record; "" when no pupil was chosen (no class list, or none asked).
    std::string eleve;

    bool operator==(const DepartExercice&) const = default;
};

} // namespace plivarel
