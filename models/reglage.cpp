/*
 * Locates the password setting, trying the installed path before the program's own folder. The
 * overload without argument takes that folder from the link /proc/self/exe.
 */
#include "models/reglage.h"

#include "plivarel_config.h"

#include <system_error>

namespace plivarel {

std::filesystem::path fichierReglage(const std::filesystem::path& dossierProgramme)
{
    const std::filesystem::path installe =
        dossierProgramme / ".." / PLIVAREL_DATADIR_REL / "motdepasse";
    std::error_code ec;
    // With ec passed, a failed lookup gives false instead of throwing, and so ends in the
    // fallback.
    if (std::filesystem::is_regular_file(installe, ec))
        return installe.lexically_normal();
    return dossierProgramme / "motdepasse";
}

std::filesystem::path fichierReglage()
{
    std::error_code ec;
    const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return fichierReglage(std::filesystem::current_path(ec));
    return fichierReglage(programme.parent_path());
}

} // namespace plivarel
