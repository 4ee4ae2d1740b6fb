#pragma once
// The management password. Only a salted argon2id hash of it is ever kept,
// in a one-line setting file; the typed answer is compared with the hash and
// wiped at once.

#include <string>
#include <string_view>

namespace plivarel {

class MotDePasse {
public:
    // fichierReglage: the setting file holding the hash. A missing or
    // unreadable file, or one that holds no valid hash, matches nothing.
    explicit MotDePasse(std::string fichierReglage);

    // True when saisie is exactly the password: case, accents and blanks at
    // either end all count. Wipes saisie before returning.
    bool verifie(std::string& saisie) const;

    // Writes the hash of nouveau to fichier, through a temporary file renamed
    // over it. Returns false when it could not be written.
    static bool enregistre(const std::string& fichier, std::string_view nouveau);

    const std::string& fichier() const { return fichier_; }

private:
    std::string fichier_;
};

// Wipes a text that held a password, so that it does not linger in memory.
void efface(std::string& secret);

} // namespace plivarel
