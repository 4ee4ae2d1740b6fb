#include "app/mot_de_passe_terminal.h"

#include "models/motdepasse.h"
#include "models/reglage.h"

#include <termios.h>
#include <unistd.h>

#include <iostream>
#include <string>

namespace plivarel {

namespace {

// Reads one line from the terminal without echoing it. When the input is
// not a terminal (a script), the line is read as it comes.
std::string litSansEcho(const char* invite)
{
    std::cout << invite << std::flush;
    termios avant{};
    const bool terminal = ::tcgetattr(STDIN_FILENO, &avant) == 0;
    if (terminal) {
        termios muet = avant;
        muet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &muet);
    }
    std::string ligne;
    std::getline(std::cin, ligne);
    if (terminal)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &avant);
    // The Enter typed was not echoed either.
    std::cout << '\n';
    if (!ligne.empty() && ligne.back() == '\r')
        ligne.pop_back();
    return ligne;
}

} // namespace

int changeMotDePasse()
{
    const std::string fichier = fichierReglageAEcrire().string();
    std::string premier = litSansEcho("Nouveau mot de passe : ");
    std::string second = litSansEcho("Retapez le mot de passe : ");
    int statut = 1;
    if (premier.empty())
        std::cout << "Mot de passe vide : rien n'a été changé.\n";
    else if (premier != second)
        std::cout << "Les deux saisies diffèrent : rien n'a été changé.\n";
    else if (!MotDePasse::enregistre(fichier, premier))
        std::cout << "Impossible d'écrire " << fichier << " : rien n'a été changé.\n";
    else {
        std::cout << "Nouveau mot de passe enregistré dans " << fichier << ".\n";
        statut = 0;
    }
    efface(premier);
    efface(second);
    return statut;
}

} // namespace plivarel
