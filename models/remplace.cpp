/*
 * Replaces a file by filling a temporary one in the same folder, syncing it, renaming it over the
 * target and then syncing the folder. Sharing the folder matters because rename cannot move a file
 * to another file system.
 */
#include "models/remplace.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plivarel {

namespace {

bool ecritTout(int fd, const char* p, std::size_t n)
{
    while (n > 0) {
        const ssize_t k = ::write(fd, p, n);
        if (k < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A write may take only some of the bytes; the loop goes on from the first one left.
        p += k;
        n -= static_cast<std::size_t>(k);
    }
    return true;
}

// The folder that holds chemin, as open() takes it.
std::string dossierDe(const std::string& chemin)
{
    const std::size_t barre = chemin.rfind('/');
    if (barre == std::string::npos)
        return ".";
    // For "/a" the slash is at 0, and an empty folder name would not open.
    return barre == 0 ? "/" : chemin.substr(0, barre);
}

} // namespace

bool remplaceFichier(const std::string& chemin, std::string_view contenu, mode_t mode)
{
    std::string temporaire = chemin + ".XXXXXX";
    const int fd = ::mkostemp(temporaire.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // mkostemp creates the file with mode 0600, so the wanted mode is set explicitly, which the
    // umask does not alter.
    const bool ecrit = ::fchmod(fd, mode) == 0 && ecritTout(fd, contenu.data(), contenu.size())
                       && ::fsync(fd) == 0;
    const bool ferme = ::close(fd) == 0;
    if (!ecrit || !ferme || std::rename(temporaire.c_str(), chemin.c_str()) != 0) {
        ::unlink(temporaire.c_str());
        return false;
    }
    // Make the rename itself durable.
    const int dossier = ::open(dossierDe(chemin).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dossier >= 0) {
        ::fsync(dossier);
        ::close(dossier);
    }
    return true;
}

} // namespace plivarel
