// Plivarel: with no argument, the window; with --mot-de-passe, a new
// management password asked on the terminal.

#include "app/qt/bureau_qt.h"
#include "app/qt/fenetre.h"
#include "models/reglage.h"
#include "models/motdepasse.h"

#include <QApplication>

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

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

int changeMotDePasse()
{
    const std::string fichier = plivarel::fichierReglage().string();
    std::string premier = litSansEcho("Nouveau mot de passe : ");
    std::string second = litSansEcho("Retapez le mot de passe : ");
    int statut = 1;
    if (premier.empty())
        std::cout << "Mot de passe vide : rien n'a été changé.\n";
    else if (premier != second)
        std::cout << "Les deux saisies diffèrent : rien n'a été changé.\n";
    else if (!plivarel::MotDePasse::enregistre(fichier, premier))
        std::cout << "Impossible d'écrire " << fichier << " : rien n'a été changé.\n";
    else {
        std::cout << "Nouveau mot de passe enregistré dans " << fichier << ".\n";
        statut = 0;
    }
    plivarel::efface(premier);
    plivarel::efface(second);
    return statut;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--mot-de-passe")
        return changeMotDePasse();
    if (argc != 1) {
        std::cerr << "Usage : plivarel              ouvre la fenêtre\n"
                     "        plivarel --mot-de-passe   change le mot de passe de la gestion des modèles\n";
        return 2;
    }

    QApplication app(argc, argv);
    plivarel::BureauQt bureau;
    plivarel::FenetreForm1 fenetre(bureau, plivarel::MotDePasse(plivarel::fichierReglage().string()));
    bureau.setFenetre(&fenetre);
    fenetre.demarre();
    return app.exec();
}
