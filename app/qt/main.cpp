// Plivarel: with no argument, the window; the options are those of
// app/ligne_commande.h.

#include "app/ligne_commande.h"
#include "app/mot_de_passe_terminal.h"
#include "app/qt/bureau_qt.h"
#include "app/qt/demarrage.h"
#include "app/qt/fenetre.h"
#include "models/motdepasse.h"
#include "models/reglage.h"

#include <QApplication>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// The window of the drill, once Qt has taken its own options out of argv.
int fenetre()
{
    plivarel::traduitQt();
    plivarel::BureauQt bureau;
    plivarel::FenetreForm1 fenetre(bureau, plivarel::MotDePasse(plivarel::fichierReglage().string()));
    bureau.setFenetre(&fenetre);
    fenetre.demarre();
    return QApplication::exec();
}

int mauvaiseUtilisation(const std::string& erreur)
{
    std::cerr << "plivarel : " << erreur << "\n\n" << plivarel::usage();
    return plivarel::statutMauvaiseUtilisation;
}

// What needs no Qt at all; anything else returns nullopt.
std::optional<int> sansQt(const plivarel::Commande& c)
{
    if (!c.erreur.empty())
        return std::nullopt;
    switch (c.action) {
    case plivarel::Action::aide: std::cout << plivarel::usage(); return 0;
    case plivarel::Action::version: std::cout << plivarel::texteVersion(); return 0;
    case plivarel::Action::motDePasse: return plivarel::changeMotDePasse();
    case plivarel::Action::fenetre: break;
    }
    return std::nullopt;
}

std::vector<std::string> arguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

// Whether an argument may be one of Qt's options, which only QApplication
// knows: a single dash, as in -style or -display.
bool optionQtPossible(const std::vector<std::string>& v)
{
    for (const std::string& a : v)
        if (a.size() > 1 && a[0] == '-' && a[1] != '-')
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const plivarel::Commande avantQt = plivarel::analyse(arguments(argc, argv));
    if (const auto statut = sansQt(avantQt))
        return *statut;
    // A misuse with nothing that Qt could take is told at once, display or
    // not.
    if (!avantQt.erreur.empty() && !optionQtPossible(arguments(argc, argv)))
        return mauvaiseUtilisation(avantQt.erreur);

    // QApplication takes its own options (-style, -platform, -display ...)
    // out of argv; what is left must be ours.
    QApplication app(argc, argv);
    const plivarel::Commande c = plivarel::analyse(arguments(argc, argv));
    if (!c.erreur.empty())
        return mauvaiseUtilisation(c.erreur);
    if (const auto statut = sansQt(c))
        return *statut;
    return fenetre();
}
