// The lock of a target: an exclusive flock on an empty lock file beside it,
// which every change to the model file takes (remplace.h).

#include "fichiers/remplace.h"

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plivarel {

namespace {

// Why a lock file could not be made: the folder itself refuses new files, as
// it would refuse the replace.
bool dossierRefuseLesFichiers(int erreur)
{
    switch (erreur) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOSPC:
    case EDQUOT:
    case ENOENT:
    case ENOTDIR: return true;
    default: return false;
    }
}

} // namespace

CibleFichier::Verrou CibleFichier::verrouille(std::chrono::milliseconds delai)
{
    if (verrou_ >= 0)
        return Verrou::obtenu;
    if (dossier_ < 0)
        return Verrou::dossierFerme;
    const std::string nom = nomVerrou();
    // Never through a link planted in its place, and never waiting on a
    // FIFO there.
    constexpr int sur = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = -1;
    // A few rounds only for a lock file that another writer makes, or an
    // administrator removes, at the same moment.
    for (int essai = 0; essai < 8 && fd < 0; ++essai) {
        fd = ::openat(dossier_, nom.c_str(), O_RDWR | sur);
        if (fd >= 0)
            break;
        if (errno == ENOENT) {
            fd = ::openat(dossier_, nom.c_str(), O_RDWR | O_CREAT | O_EXCL | sur, 0666);
            if (fd >= 0) {
                // Readable by every account, which is all that a lock needs
                // on a local disk, and writable by its maker and by those
                // who may write the target, which a network share needs.
                struct stat cible {};
                const bool existe = ::fstatat(dossier_, nom_.c_str(), &cible, 0) == 0;
                struct stat st {};
                ::fstat(fd, &st);
                if (existe && cible.st_gid != st.st_gid)
                    (void)::fchown(fd, static_cast<uid_t>(-1), cible.st_gid);
                ::fchmod(fd, ((existe ? cible.st_mode : st.st_mode) & 0666) | 0644);
                break;
            }
            if (errno == EEXIST)
                continue;
            return dossierRefuseLesFichiers(errno) ? Verrou::dossierFerme : Verrou::impossible;
        }
        if (errno != EACCES && errno != EPERM && errno != EROFS)
            return Verrou::impossible; // a link, a folder ... in its place
        // Another account's lock file, or a share mounted read-only.
        fd = ::openat(dossier_, nom.c_str(), O_RDONLY | sur);
        if (fd < 0 && errno != ENOENT)
            return Verrou::impossible;
    }
    if (fd < 0)
        return Verrou::impossible;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Verrou::impossible;
    }
    const auto fin = std::chrono::steady_clock::now() + delai;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            verrou_ = fd;
            return Verrou::obtenu;
        }
        const int erreur = errno;
        if (erreur != EWOULDBLOCK && erreur != EINTR) {
            // No locks on this file system (or, over NFS, none on a file
            // opened for reading only): waiting would not help.
            ::close(fd);
            return Verrou::impossible;
        }
        if (std::chrono::steady_clock::now() >= fin) {
            ::close(fd);
            return Verrou::occupe;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace plivarel
