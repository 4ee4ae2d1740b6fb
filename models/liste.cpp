#include "models/liste.h"

#include "fichiers/remplace.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plivarel {

namespace {

// The byte order marks that an editor may put at the head of the file.
constexpr std::string_view bomUtf8("\xEF\xBB\xBF");
constexpr std::string_view bomLE("\xFF\xFE");
constexpr std::string_view bomBE("\xFE\xFF");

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

// Splits the text into lines as it arrives, so that a huge file costs only
// the reading up to its 1002nd line or its first line that is too long.
class Decoupeur {
public:
    explicit Decoupeur(ListeModeles& liste) : liste_(liste) {}

    // Returns false once the list is full and a further line was seen, or
    // once a line passed longueurMaxLigne: the load stops there.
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
                const std::size_t place = longueurMaxLigne - courante_.size();
                if (e - i > place) {
                    courante_.append(d + i, place);
                    termine();
                    liste_.lectureIncomplete = true;
                    return false;
                }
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

// Turns the file's bytes into UTF-8 text for the splitter: skips a UTF-8
// byte order mark, and decodes UTF-16 after a UTF-16 byte order mark. Any
// other file goes through byte for byte, whatever it holds.
class Decodeur {
public:
    explicit Decodeur(Decoupeur& suite) : suite_(suite) {}

    // Returns false when the splitter stops the load.
    bool ajoute(std::string_view morceau)
    {
        if (codage_ == Codage::inconnu) {
            debut_.append(morceau);
            if (!reconnait(false))
                return true;
            morceau = std::string_view(debut_).substr(marque_);
        }
        const bool suite = passe(morceau);
        debut_.clear();
        debut_.shrink_to_fit();
        return suite;
    }

    void fin()
    {
        if (codage_ == Codage::inconnu) {
            reconnait(true);
            if (!passe(std::string_view(debut_).substr(marque_)))
                return;
        }
        if (codage_ != Codage::utf8 && (octetSeul_ >= 0 || haut_ != 0)) {
            // A cut pair, a cut code unit, or both, at the end of a UTF-16
            // file.
            sortie_.clear();
            if (haut_ != 0)
                ajouteUtf8(0xFFFD);
            if (octetSeul_ >= 0)
                ajouteUtf8(0xFFFD);
            if (!suite_.ajoute(sortie_))
                return;
        }
        suite_.fin();
    }

private:
    enum class Codage { inconnu, utf8, utf16le, utf16be };

    // Decides the encoding from the bytes seen so far, once there are
    // enough of them or the file has ended. The byte order mark's length
    // goes to marque_.
    bool reconnait(bool finDuFichier)
    {
        const auto commence = [&](std::string_view marque) {
            return debut_.size() >= marque.size() && std::string_view(debut_).substr(0, marque.size()) == marque;
        };
        const auto peutEncore = [&](std::string_view marque) {
            return !finDuFichier && debut_.size() < marque.size()
                   && std::string_view(marque).substr(0, debut_.size()) == debut_;
        };
        if (commence(bomUtf8)) {
            codage_ = Codage::utf8;
            marque_ = bomUtf8.size();
        } else if (commence(bomLE)) {
            codage_ = Codage::utf16le;
            marque_ = bomLE.size();
        } else if (commence(bomBE)) {
            codage_ = Codage::utf16be;
            marque_ = bomBE.size();
        } else if (peutEncore(bomUtf8) || peutEncore(bomLE) || peutEncore(bomBE)) {
            return false;
        } else {
            codage_ = Codage::utf8;
            marque_ = 0;
        }
        return true;
    }

    bool passe(std::string_view morceau)
    {
        if (codage_ == Codage::utf8)
            return morceau.empty() || suite_.ajoute(morceau);
        sortie_.clear();
        for (const char c : morceau) {
            const unsigned octet = static_cast<unsigned char>(c);
            if (octetSeul_ < 0) {
                octetSeul_ = static_cast<int>(octet);
                continue;
            }
            const unsigned premier = static_cast<unsigned>(octetSeul_);
            octetSeul_ = -1;
            unite(codage_ == Codage::utf16le ? premier | octet << 8 : premier << 8 | octet);
        }
        return sortie_.empty() || suite_.ajoute(sortie_);
    }

    // One UTF-16 code unit; a lone surrogate becomes U+FFFD.
    void unite(unsigned u)
    {
        if (haut_ != 0) {
            const unsigned haut = haut_;
            haut_ = 0;
            if (u >= 0xDC00 && u <= 0xDFFF) {
                ajouteUtf8(0x10000 + ((haut - 0xD800) << 10) + (u - 0xDC00));
                return;
            }
            ajouteUtf8(0xFFFD);
        }
        if (u >= 0xD800 && u <= 0xDBFF)
            haut_ = u;
        else if (u >= 0xDC00 && u <= 0xDFFF)
            ajouteUtf8(0xFFFD);
        else
            ajouteUtf8(u);
    }

    void ajouteUtf8(unsigned c)
    {
        const auto octet = [this](unsigned v) { sortie_ += static_cast<char>(static_cast<unsigned char>(v)); };
        if (c < 0x80) {
            octet(c);
        } else if (c < 0x800) {
            octet(0xC0 | c >> 6);
            octet(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            octet(0xE0 | c >> 12);
            octet(0x80 | (c >> 6 & 0x3F));
            octet(0x80 | (c & 0x3F));
        } else {
            octet(0xF0 | c >> 18);
            octet(0x80 | (c >> 12 & 0x3F));
            octet(0x80 | (c >> 6 & 0x3F));
            octet(0x80 | (c & 0x3F));
        }
    }

    Decoupeur& suite_;
    Codage codage_ = Codage::inconnu;
    std::string debut_;        // the first bytes, while the encoding is unknown
    std::size_t marque_ = 0;   // length of the byte order mark
    int octetSeul_ = -1;       // UTF-16: the first byte of a cut code unit
    unsigned haut_ = 0;        // UTF-16: a high surrogate waiting for its pair
    std::string sortie_;
};

enum class Lecture { lue, dossier };

// Loads from an open descriptor, or from the failure of its open (fd < 0,
// with erreur the errno).
Lecture charge(ListeModeles& liste, int fd, int erreur)
{
    liste.nbModeles = 0;
    liste.fichierTropLong = false;
    liste.lectureIncomplete = false;

    Descripteur f(fd);
    if (f.get() < 0) {
        // No file (or a dangling link): no models. Anything else (no
        // permission, a loop of links) is a file that could not be read.
        liste.lectureIncomplete = erreur != ENOENT;
        return Lecture::lue;
    }
    struct stat st {};
    if (::fstat(f.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        liste.lectureIncomplete = true;
        return S_ISDIR(st.st_mode) ? Lecture::dossier : Lecture::lue;
    }

    Decoupeur decoupeur(liste);
    Decodeur decodeur(decoupeur);
    char tampon[1 << 16];
    for (;;) {
        const ssize_t k = ::read(f.get(), tampon, sizeof tampon);
        if (k < 0) {
            if (errno == EINTR)
                continue;
            // A read error keeps what was read so far, and says that it is
            // not the whole file.
            liste.lectureIncomplete = true;
            break;
        }
        if (k == 0) {
            decodeur.fin();
            break;
        }
        if (!decodeur.ajoute({tampon, static_cast<std::size_t>(k)}))
            break;
    }
    return Lecture::lue;
}

} // namespace

void chargeModeles(ListeModeles& liste)
{
    // O_NONBLOCK so that a FIFO in the file's place cannot hang the window;
    // anything but a regular file is then refused.
    const int fd = ::open(nomFichierModeles, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    charge(liste, fd, errno);
}

bool chargeModeles(ListeModeles& liste, const CibleFichier& cible)
{
    const int fd = cible.ouvreEnLecture();
    return charge(liste, fd, errno) == Lecture::dossier;
}

bool ecritModeles(const ListeModeles& liste, int dernier)
{
    CibleFichier cible(nomFichierModeles);
    return cible.verrouille(attenteVerrou) == CibleFichier::Verrou::obtenu && ecritModeles(liste, dernier, cible);
}

bool ecritModeles(const ListeModeles& liste, int dernier, const CibleFichier& cible)
{
    if (dernier >= nbSlots)
        return false;

    std::string contenu;
    // A load takes the first bytes of the file for a byte order mark when
    // they look like one, and would then drop them or read the file as
    // UTF-16. A first model that starts so (bytes kept from a damaged file)
    // gets a UTF-8 mark before it, which the load skips, so that it comes
    // back as it was.
    if (dernier >= 0) {
        const std::string_view premier = liste.modeles[0];
        if (premier.starts_with(bomUtf8) || premier.starts_with(bomLE) || premier.starts_with(bomBE))
            contenu = bomUtf8;
    }
    for (int i = 0; i <= dernier; ++i) {
        contenu += liste.modeles[static_cast<std::size_t>(i)];
        contenu += '\n';
    }

    // A new file gets the usual mode for the user's umask; a replaced file
    // keeps its own.
    return cible.remplace(contenu, modeNouveauFichier(), ModeRemplacement::gardeModeEtProprietaire);
}

} // namespace plivarel
