#pragma once
// Where the program finds its password setting: beside the program in the
// build tree, under the data folder once installed.

#include <filesystem>
#include <string>

namespace plivarel {

// The setting file for a program whose executable lies in dossierProgramme:
// dossierProgramme/../<PLIVAREL_DATADIR_REL>/motdepasse when that file exists
// (the installed layout), else dossierProgramme/motdepasse (the build tree,
// where the build copies the distributed setting). The second path is
// returned even when it does not exist, so that a first password can be
// written there.
std::filesystem::path fichierReglage(const std::filesystem::path& dossierProgramme);

// The same for the running program, found through /proc/self/exe. Falls back
// on the current directory when the executable cannot be located.
std::filesystem::path fichierReglage();

} // namespace plivarel
