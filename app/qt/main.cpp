// Plivarel: with no argument, the window; the options are those of
// app/ligne_commande.h.

#include "app/affichage.h"
#include "app/ligne_commande.h"
#include "app/mot_de_passe_terminal.h"
#include "app/qt/bureau_qt.h"
#include "app/qt/demarrage.h"
#include "app/qt/fenetre.h"
#include "app/qt/ouverture.h"
#include "models/motdepasse.h"
#include "models/reglage.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// The window of the drill, once Qt has taken its own options out of argv.
int fenetre(const std::optional<plivarel::EcranTableau>& tableau)
{
    plivarel::BureauQt bureau;
    plivarel::FenetreForm1 fenetre(bureau, plivarel::MotDePasse(plivarel::fichierReglage().string()));
    bureau.setFenetre(&fenetre);
    fenetre.demarre(tableau ? &*tableau : nullptr);
    return QApplication::exec();
}

// A message for the person at the screen, from a script that has no dialog
// of its own (the launcher).
int boiteMessage(const std::string& texte)
{
    QMessageBox boite(QMessageBox::Warning, QStringLiteral("Plivarel"), QString::fromStdString(texte),
                      QMessageBox::Ok);
    boite.setWindowIcon(plivarel::iconeFenetre());
    boite.exec();
    return 0;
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
    case plivarel::Action::fenetre:
    case plivarel::Action::message: break;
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

std::string variable(const char* nom)
{
    const char* v = std::getenv(nom);
    return v ? v : "";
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

    // Everything from here opens a window: a display has to be named, and
    // has to answer.
    const plivarel::Affichage affichage = plivarel::affichageDemande(arguments(argc, argv), variable);
    if (const std::string manque = plivarel::messageSansAffichage(affichage); !manque.empty()) {
        std::cerr << manque;
        return plivarel::statutSansAffichage;
    }
    std::optional<plivarel::EcranTableau> tableau;
    if (avantQt.erreur.empty() && avantQt.tableau)
        tableau = plivarel::prepareTableau(affichage);

    // QApplication takes its own options (-style, -platform, -display ...)
    // out of argv; what is left must be ours.
    plivarel::GardeOuverture garde(affichage);
    QApplication app(argc, argv);
    garde.fin();
    const plivarel::Commande c = plivarel::analyse(arguments(argc, argv));
    if (!c.erreur.empty())
        return mauvaiseUtilisation(c.erreur);
    if (const auto statut = sansQt(c))
        return *statut;
    if (c.action == plivarel::Action::message)
        return boiteMessage(c.message);
    return fenetre(tableau);
}
