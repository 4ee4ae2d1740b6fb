#pragma once
// The management password. Only a salted argon2id hash of it is ever kept,
// in a one-line setting file; the typed answer is compared with the hash and
// wiped at once.
//
// A password is compared and stored in Unicode normalisation form C (NFC),
// so that the same characters typed in the window, where the input method
// may compose an accented letter or not, and on the terminal always match.

#include <optional>
#include <string>
#include <string_view>

namespace plivarel {

// The hash that a setting file holds, or why it cannot be used.
struct Reglage {
    std::string hache; // empty when refused
    std::string refus; // in French, for standard error; empty when usable
};

// What a check of a typed password says.
struct VerificationMotDePasse {
    bool juste = false;
    // Why the setting cannot be used, in French, for standard error:
    // "réglage du mot de passe FICHIER refusé, RAISON : aucun mot de passe
    // n'est accepté."; empty when it can.
    std::string refus;
};

// True when saisie is exactly the password of the setting file reglage once
// both are in NFC: case, accents and blanks at either end all count. Text
// that is not valid UTF-8 matches nothing, and so does every text when the
// file is missing or unreadable or holds no usable hash. Wipes saisie
// before returning.
VerificationMotDePasse verifieMotDePasse(const std::string& reglage, std::string& saisie);

// Writes the hash of nouveau, in NFC, to fichier (links followed), through
// a temporary file renamed over it. Returns false when it could not be
// written, or when nouveau is not valid UTF-8.
bool enregistreMotDePasse(const std::string& fichier, std::string_view nouveau);

// Reads a setting file without ever blocking or reading more than a few
// hundred bytes: only a regular file is read, and only an argon2id hash
// whose costs are at most those that enregistreMotDePasse uses is taken. A
// setting with higher costs could make each try take seconds and gigabytes.
Reglage litReglage(const std::string& fichier);

// The text in NFC, or nothing when it is not valid UTF-8.
std::optional<std::string> enNFC(std::string_view texte);

// Whether a new password may be stored: valid UTF-8 with no control
// character (C0, DEL, C1), so that the window can always send it.
bool saisieAcceptable(std::string_view texte);

// Wipes a text that held a password, so that it does not linger in memory.
void efface(std::string& secret);

} // namespace plivarel
