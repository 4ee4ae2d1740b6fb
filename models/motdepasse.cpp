/*
 * Checks a typed password against the argon2id hash on the first line of a setting file, and
 * writes such a file for a new password. A check reads the hash through litHache, lets libsodium
 * compare, and wipes the typed text whatever the result. Storing hashes first and then hands a
 * single line to remplaceFichier.
 */
#include "models/motdepasse.h"

#include "models/remplace.h"

#include <sodium.h>

#include <fstream>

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
    // litHache gives an empty hash for a missing or unreadable file, and juste then stays false.
    // The strict size limit leaves room for the terminating null within crypto_pwhash_STRBYTES.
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

    return remplaceFichier(fichier, std::string(hache) + '\n', 0644);
}

} // namespace plivarel
