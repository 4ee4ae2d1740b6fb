#pragma once
// Where the program finds its password setting, where a new password goes,
// where the parts that it opens on demand lie (partie.h), and where the
// graded series of the levels are.
//
// In the build tree the setting is "motdepasse" beside the executable (the
// build copies the distributed one there). An installed program, whose
// executable lies in <prefix>/bin, keeps it in the installation's
// configuration folder: <sysconfdir>/plivarel/motdepasse, /etc/plivarel/
// motdepasse for the prefix /usr. The install step puts it at that same
// place (packaging/reglage.cmake, and the package's conffile), never over a
// setting already there. Earlier versions kept it in the data folder,
// <prefix>/share/plivarel/motdepasse; that file is still read while the
// configuration folder holds none, so that a teacher's password set there
// is not lost.

#include <filesystem>
#include <string_view>

namespace plivarel {

// The configuration folder of an installation under prefixe, by the rule of
// GNU's install directories that CMake's GNUInstallDirs follows: /etc for
// the prefixes / and /usr, /etc/opt/X for /opt/X, <prefixe>/etc otherwise.
// prefixe is absolute, without a trailing slash (other than "/" itself).
std::filesystem::path dossierConfiguration(const std::filesystem::path& prefixe);

struct PlacesReglage {
    std::filesystem::path lu;     // the setting to check a password against; may not exist
    std::filesystem::path ecrit;  // where `plivarel --mot-de-passe` writes a new one
};

// The places for a program whose executable lies in dossierProgramme:
// - "motdepasse" beside the executable, when it exists: the build tree. It
//   wins over anything above it, so that a build tree in a shared folder
//   such as /tmp cannot be given a password from a file planted there;
// - else, for an installed program: <sysconfdir>/plivarel/motdepasse to
//   write, and to read when it exists, else the old place when that exists;
//   with neither (every password is then wrong) the first is returned;
// - else (no setting anywhere, no installed data folder): beside the
//   executable, so that a first password can be written there.
PlacesReglage placesReglage(const std::filesystem::path& dossierProgramme);

// The folder of the running program's executable, found through
// /proc/self/exe; the current directory stands in for it when it cannot be
// located.
std::filesystem::path dossierDuProgramme();

// Where the part nom of a program whose executable lies in dossierProgramme
// is: beside the executable when it is there (the build tree), else in the
// installation's folder of parts, <prefix>/<libdir>/plivarel.
std::filesystem::path cheminPartie(const std::filesystem::path& dossierProgramme, std::string_view nom);

// The graded series of level niveau (1 to 5), a model file of that level's
// starter models, for a program whose executable lies in dossierProgramme:
// niveaux/niveau-<niveau>.txt beside the executable when that folder is
// there (the build tree, which copies data/niveaux), else in the
// installation's data folder, <prefix>/share/plivarel/niveaux/.
std::filesystem::path cheminSerie(const std::filesystem::path& dossierProgramme, int niveau);

} // namespace plivarel
