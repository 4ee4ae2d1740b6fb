#include "models/liste.h"

#include "models/remplace.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plivarel {

namespace {

class Descripteur {
public:
    explicit Descripteur(int fd) : fd_(fd) {}
    ~Descripteur()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Splits the file into lines as it arrives, so that a huge file costs only
// the reading up to its 1002nd line.
class Decoupeur {
public:
    explicit Decoupeur(ListeModeles& liste) : liste_(liste) {}

    // Returns false once the list is full and a further line was seen.
    // Whole runs of characters between line ends are found with memchr and
    // appended at once: a character at a time made a load of 1001 models
    // several times slower than a plain read of the file.
    bool ajoute(std::string_view morceau)
    {
        const char* const d = morceau.data();
        const std::size_t n = morceau.size();
        auto prochainCR = [d, n](std::size_t depuis) {
            const void* t = std::memchr(d + depuis, '\r', n - depuis);
            return t ? static_cast<std::size_t>(static_cast<const char*>(t) - d) : n;
        };
        std::size_t i = 0;
        // The next CR at or after i, or n; searched again only once passed,
        // so that a file without CR is searched for it once per chunk.
        std::size_t cr = prochainCR(0);
        while (i < n) {
            if (apresCR_) {
                apresCR_ = false;
                if (d[i] == '\n') {
                    ++i; // CRLF is one line end
                    continue;
                }
            }
            if (cr < i)
                cr = prochainCR(i);
            const void* lf = std::memchr(d + i, '\n', cr - i);
            const std::size_t e = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - d) : cr;
            if (e > i) {
                if (!enCours_ && liste_.nbModeles >= nbSlots) {
                    liste_.fichierTropLong = true;
                    return false;
                }
                enCours_ = true;
                courante_.append(d + i, e - i);
            }
            if (e == n)
                break;
            apresCR_ = d[e] == '\r';
            termine();
            i = e + 1;
        }
        return true;
    }

    void fin() { termine(); }

private:
    void termine()
    {
        if (!enCours_)
            return; // an empty line is no model
        liste_.modeles[static_cast<std::size_t>(liste_.nbModeles)].swap(courante_);
        ++liste_.nbModeles;
        courante_.clear();
        enCours_ = false;
    }

    ListeModeles& liste_;
    std::string courante_;
    bool enCours_ = false;
    bool apresCR_ = false;
};

} // namespace

void chargeModeles(ListeModeles& liste)
{
    liste.nbModeles = 0;
    liste.fichierTropLong = false;

    // O_NONBLOCK so that a FIFO in the file's place cannot hang the window;
    // anything but a regular file is then refused.
    Descripteur fd(::open(nomFichierModeles, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return;

    Decoupeur decoupeur(liste);
    char tampon[1 << 16];
    for (;;) {
        const ssize_t k = ::read(fd.get(), tampon, sizeof tampon);
        if (k < 0) {
            if (errno == EINTR)
                continue;
            break; // a read error keeps what was read so far
        }
        if (k == 0) {
            decoupeur.fin();
            break;
        }
        if (!decoupeur.ajoute({tampon, static_cast<std::size_t>(k)}))
            break;
    }
}

bool ecritModeles(const ListeModeles& liste, int dernier)
{
    if (dernier >= nbSlots)
        return false;

    std::string contenu;
    for (int i = 0; i <= dernier; ++i) {
        contenu += liste.modeles[static_cast<std::size_t>(i)];
        contenu += '\n';
    }

    // Keep the mode of the file being replaced; a new file gets the usual
    // mode for the user's umask.
    mode_t mode = 0666;
    {
        const mode_t masque = ::umask(0);
        ::umask(masque);
        mode &= ~masque;
    }
    struct stat ancien {};
    if (::stat(nomFichierModeles, &ancien) == 0) {
        if (S_ISDIR(ancien.st_mode))
            return false;
        mode = ancien.st_mode & 07777;
    }

    return remplaceFichier(nomFichierModeles, contenu, mode);
}

} // namespace plivarel
