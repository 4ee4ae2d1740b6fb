#pragma once
// What the program reads from its installation and its folder, in one
// object handed to Form1 and the windows: the management password's setting
// today, the class's settings next. A new setting is a new member here, not
// a new argument at every place that makes a window.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

namespace plivarel {

struct Reglages {
    // The setting of the management password: the file that holds its hash
    // (emplacements.h says where it is).
    std::filesystem::path motDePasse;
    // Whether saisie is the password of the setting file reglage. It wipes
    // saisie whatever the answer. Left empty, no password is right.
    std::function<bool(const std::filesystem::path& reglage, std::string& saisie)> verifieMotDePasse;

    // Whether saisie is the management password, checked against
    // motDePasse; false when there is no check.
    bool accepte(std::string& saisie) const { return verifieMotDePasse && verifieMotDePasse(motDePasse, saisie); }
};

// The entry points of the password's part, plivarel-mot-de-passe.so, which
// holds the password's library (motdepasse/) with libsodium and GNU
// libunistring, so that the window loads them only when a teacher first
// asks for the management.
struct PartieMotDePasse {
    // Checks saisie against the setting reglage and wipes it; refus says
    // why the setting cannot be used, or is left empty.
    bool (*verifie)(const std::string& reglage, std::string& saisie, std::string& refus);
    // plivarel --mot-de-passe: a new password asked on the terminal and
    // stored in fichier, what was done said on sortie; the exit status.
    int (*change)(const std::string& fichier, std::ostream& sortie);
};
inline constexpr const char* fichierPartieMotDePasse = "plivarel-mot-de-passe.so";
inline constexpr const char* symbolePartieMotDePasse = "plivarel_partie_mot_de_passe";

// The password's part of the running program, opened at the first call;
// nullptr with the reason in erreur when it cannot be.
const PartieMotDePasse* partieMotDePasse(std::string& erreur);

// Where a check says, in French, why the password setting cannot be used
// or why the part cannot be opened; the program prints it on standard
// error.
using Signale = std::function<void(const std::string& pourquoi)>;

// Settings whose password setting is reglage, checked through the
// password's part at partie, opened at the first check.
Reglages reglagesParLaPartie(std::filesystem::path reglage, std::filesystem::path partie, Signale signale);

// The settings of the running program: its password setting where
// emplacements.h finds it, checked through its own password's part.
Reglages reglagesDuProgramme(Signale signale);

} // namespace plivarel
