// Types passwords into the real window of a program, as a teacher does, to
// see which one opens the management: the package test runs it against the
// installed program, whose setting lies where only an installation puts it.
//
// Usage: essai_gestion EXECUTABLE REFUSED ACCEPTED
// Starts EXECUTABLE on a private X server, chooses "&Afficher les boutons
// pour la gestion des modèles", types REFUSED, then chooses it again and
// types ACCEPTED. Exits with 0 when the first answer left the management
// buttons hidden and the second showed them, 1 otherwise, saying why.

#include "app/fenetre/disposition.h"
#include "tests/e2e/programme.h"
#include "tests/support/outils.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

using namespace plivarel;
using namespace plivarel::e2e;

namespace {

constexpr Rgb rougeClair{255, 0, 0};

// Both management buttons are painted, in their light red; hidden, neither
// is.
int boutonsRouges(const Plivarel& p)
{
    const auto c = p.capture();
    return (p.face(*c, Controle::sauve) == rougeClair) + (p.face(*c, Controle::supprime) == rougeClair);
}

// Answers the password prompt with mot; true once the prompt has closed
// again.
bool repond(ServeurX& x, Plivarel& p, const std::string& mot)
{
    p.prendFocus();
    touches(x.connexion(), "alt+m");
    touches(x.connexion(), "a");
    std::vector<Window> fenetres;
    if (!attends([&] {
            fenetres = fenetresDe(x.connexion(), p.processus().pid());
            return fenetres.size() == 2;
        })) {
        std::cerr << "essai_gestion : pas d'invite de mot de passe\n";
        return false;
    }
    focus(x.connexion(), fenetres.front() == p.fenetre() ? fenetres.back() : fenetres.front());
    if (!tape(x.display(), mot)) {
        std::cerr << "essai_gestion : xdotool n'a pas tapé le mot de passe\n";
        return false;
    }
    touches(x.connexion(), "Return");
    if (!attends([&] { return fenetresDe(x.connexion(), p.processus().pid()).size() == 1; })) {
        std::cerr << "essai_gestion : l'invite ne s'est pas fermée\n";
        return false;
    }
    return true;
}

int essaie(const std::string& executable, const std::string& refuse, const std::string& accepte)
{
    ServeurX x;
    Plivarel p(x, executable, test::modeleAvec({0, 8}).c_str());
    if (boutonsRouges(p) != 0) {
        std::cerr << "essai_gestion : boutons de gestion visibles dès le démarrage\n";
        return 1;
    }

    if (!repond(x, p, refuse))
        return 1;
    // The click is handled after the answer: once its cell shows black, the
    // buttons that the answer would have shown are painted too.
    p.clicCellule(NumGrille::Text1, 0);
    if (!p.attendsMotif(NumGrille::Text1, test::modeleAvec({0}))) {
        std::cerr << "essai_gestion : le clic après la réponse n'a pas été vu\n";
        return 1;
    }
    if (boutonsRouges(p) != 0) {
        std::cerr << "essai_gestion : le premier mot de passe a ouvert la gestion\n";
        return 1;
    }
    std::cout << "premier mot de passe refusé\n";

    if (!repond(x, p, accepte))
        return 1;
    if (!attends([&] { return boutonsRouges(p) == 2; })) {
        std::cerr << "essai_gestion : le second mot de passe n'a pas ouvert la gestion\n"
                  << "Journal du programme :\n" << p.journal() << '\n';
        return 1;
    }
    std::cout << "second mot de passe accepté\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "Usage : essai_gestion EXECUTABLE REFUSE ACCEPTE\n";
        return 2;
    }
    try {
        // The program runs in a working folder of its own.
        return essaie(std::filesystem::absolute(argv[1]).string(), argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::cerr << "essai_gestion : " << e.what() << '\n';
        return 1;
    }
}
