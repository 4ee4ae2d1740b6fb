// plivarel-mot-de-passe.so, the password's part (installation/reglages.h):
// the password's library with libsodium and GNU libunistring, opened by
// the program only when a teacher asks for the management or runs
// plivarel --mot-de-passe.

#include "installation/reglages.h"
#include "motdepasse/motdepasse.h"
#include "motdepasse/terminal.h"

namespace {

bool verifie(const std::string& reglage, std::string& saisie, std::string& refus)
{
    plivarel::VerificationMotDePasse v = plivarel::verifieMotDePasse(reglage, saisie);
    refus = std::move(v.refus);
    return v.juste;
}

} // namespace

extern "C" __attribute__((visibility("default"))) const plivarel::PartieMotDePasse
    plivarel_partie_mot_de_passe{&verifie, &plivarel::changeMotDePasse};
