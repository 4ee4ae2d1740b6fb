/*
 * Derives file locations from the folder of the executable. What lies beside the executable is
 * tried first; failing that, the installation prefix is computed from that folder and joined with
 * directories fixed at compile time. Nothing is created, and a returned path may not exist.
 */
#include "installation/emplacements.h"

#include "plivarel_config.h"

#include <string>
#include <system_error>

namespace plivarel {

namespace fs = std::filesystem;

namespace {

bool existe(const fs::path& p)
{
    // The link itself is looked at, not its target, so a dangling link counts as present.
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// The prefix of an installation whose executables lie in dossierProgramme.
fs::path prefixeDe(const fs::path& dossierProgramme)
{
    // dossierConfiguration compares the prefix as text, so "/usr/" would miss its "/usr" case.
    fs::path p = (dossierProgramme / PLIVAREL_BINDIR_VERS_PREFIXE).lexically_normal();
    // "/usr/bin/.." normalises to "/usr/".
    if (!p.has_filename() && p.has_relative_path())
        p = p.parent_path();
    return p;
}

} // namespace

fs::path dossierConfiguration(const fs::path& prefixe)
{
    const fs::path relatif = PLIVAREL_SYSCONFDIR;
    if (relatif.is_absolute())
        return relatif;
    const std::string p = prefixe.generic_string();
    if (p == "/" || p == "/usr")
        return fs::path("/") / relatif;
    // With a relative "etc", /opt/X gives /etc/opt/X; relative_path drops the leading slash, which
    // would otherwise replace everything on its left.
    if (p.rfind("/opt/", 0) == 0)
        return fs::path("/") / relatif / prefixe.relative_path();
    return prefixe / relatif;
}

PlacesReglage placesReglage(const fs::path& dossierProgramme)
{
    const fs::path aCote = dossierProgramme / "motdepasse";
    if (existe(aCote))
        return {aCote, aCote};

    const fs::path prefixe = prefixeDe(dossierProgramme);
    const fs::path configuration = dossierConfiguration(prefixe) / "plivarel" / "motdepasse";
    const fs::path donnees = prefixe / PLIVAREL_DATADIR_REL;
    const fs::path ancien = donnees / "motdepasse";
    if (existe(configuration))
        return {configuration, configuration};
    // Once a new setting is written, the test above finds it and the old file is no longer read.
    if (existe(ancien))
        return {ancien, configuration};
    std::error_code ec;
    if (fs::is_directory(donnees, ec))
        return {configuration, configuration};
    return {aCote, aCote};
}

fs::path dossierDuProgramme()
{
    std::error_code ec;
    const fs::path programme = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return fs::current_path(ec);
    return programme.parent_path();
}

fs::path cheminPartie(const fs::path& dossierProgramme, std::string_view nom)
{
    const fs::path aCote = dossierProgramme / nom;
    if (existe(aCote))
        return aCote;
    return prefixeDe(dossierProgramme) / PLIVAREL_PARTIES_REL / nom;
}

fs::path cheminSerie(const fs::path& dossierProgramme, int niveau)
{
    const std::string nom = "niveau-" + std::to_string(niveau) + ".txt";
    std::error_code ec;
    // The folder decides, not the file: a series missing from it is not looked for in the
    // installation.
    if (fs::is_directory(dossierProgramme / "niveaux", ec))
        return dossierProgramme / "niveaux" / nom;
    return prefixeDe(dossierProgramme) / PLIVAREL_DATADIR_REL / "niveaux" / nom;
}

} // namespace plivarel
