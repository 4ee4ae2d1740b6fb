// A new file made whole, never over an existing one (remplace.h).

#include "fichiers/remplace.h"
#include "outils.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plivarel {

namespace {

using namespace fichiers_detail;

ssize_t ecritSysteme(int fd, const void* octets, std::size_t n) { return ::write(fd, octets, n); }

// The file of no name fd, filled, given the name chemin: 0, EEXIST, or
// -1 when it cannot be named at all here (no /proc, no right to link an
// open file), for the other way.
int nomme(int fd, const std::string& chemin)
{
    char proc[64];
    std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", fd);
    if (::linkat(AT_FDCWD, proc, AT_FDCWD, chemin.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno == EEXIST)
        return EEXIST;
    if (::linkat(fd, "", AT_FDCWD, chemin.c_str(), AT_EMPTY_PATH) == 0)
        return 0;
    return errno == EEXIST ? EEXIST : -1;
}

} // namespace

int creeFichier(const std::string& chemin, std::string_view contenu, mode_t mode)
{
    int fd = ::open(dossierDe(chemin).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0) {
        if (!ecritTout(ecritSysteme, fd, contenu) || ::fsync(fd) != 0) {
            const int e = errno;
            ::close(fd);
            return e;
        }
        const int r = nomme(fd, chemin);
        ::close(fd);
        if (r >= 0)
            return r;
    } else if (errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOENT || errno == ENOTDIR
               || errno == ENOSPC || errno == EDQUOT) {
        return errno;
    }
    // No file without a name here: the name itself, made only if free.
    fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return errno;
    if (!ecritTout(ecritSysteme, fd, contenu) || ::fsync(fd) != 0) {
        const int e = errno;
        ::close(fd);
        ::unlink(chemin.c_str());
        return e;
    }
    return ::close(fd) == 0 ? 0 : errno;
}

} // namespace plivarel
