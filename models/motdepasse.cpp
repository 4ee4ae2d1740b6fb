#include "models/motdepasse.h"

#include <sodium.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plivarel {

namespace {

bool sodiumPret()
{
    static const bool pret = sodium_init() >= 0;
    return pret;
}

std::string litHache(const std::string& fichier)
{
    std::ifstream f(fichier);
    std::string ligne;
    if (!f || !std::getline(f, ligne))
        return {};
    while (!ligne.empty() && (ligne.back() == '\r' || ligne.back() == ' '))
        ligne.pop_back();
    return ligne;
}

} // namespace

void efface(std::string& secret)
{
    if (!secret.empty())
        sodium_memzero(secret.data(), secret.size());
    secret.clear();
}

MotDePasse::MotDePasse(std::string fichierReglage) : fichier_(std::move(fichierReglage)) {}

bool MotDePasse::verifie(std::string& saisie) const
{
    bool juste = false;
    const std::string hache = litHache(fichier_);
    if (sodiumPret() && !hache.empty() && hache.size() < crypto_pwhash_STRBYTES)
        juste = crypto_pwhash_str_verify(hache.c_str(), saisie.data(), saisie.size()) == 0;
    efface(saisie);
    return juste;
}

bool MotDePasse::enregistre(const std::string& fichier, std::string_view nouveau)
{
    if (!sodiumPret())
        return false;
    char hache[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hache, nouveau.data(), nouveau.size(),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return false;

    std::string temporaire = fichier + ".XXXXXX";
    const int fd = ::mkostemp(temporaire.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    std::string contenu = std::string(hache) + '\n';
    bool ok = ::fchmod(fd, 0644) == 0;
    const char* p = contenu.data();
    std::size_t reste = contenu.size();
    while (ok && reste > 0) {
        const ssize_t k = ::write(fd, p, reste);
        if (k < 0 && errno == EINTR)
            continue;
        ok = k > 0;
        if (ok) {
            p += k;
            reste -= static_cast<std::size_t>(k);
        }
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temporaire.c_str(), fichier.c_str()) != 0) {
        ::unlink(temporaire.c_str());
        return false;
    }
    return true;
}

} // namespace plivarel
