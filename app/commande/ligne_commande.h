#pragma once
// The program's command line, without a toolkit: which options exist, what
// each does (one table, from which the usage text is made), and what a list
// of arguments asks for.
//
// Qt's own options (-style, -platform, -display, -reverse ...) never reach
// analyse(): QApplication takes them out of argv first, and what it leaves
// is ours. --help, --version and --mot-de-passe are answered before Qt
// starts, so that they work on a machine with no display.

#include "app/fiches.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace plivarel {

// What the program is to do.
enum class Action {
    fenetre,     // the window of the drill
    motDePasse,  // a new management password, asked on the terminal
    aide,        // the usage on standard output, status 0
    version,     // the name and the version, status 0
    fichesPdf,     // worksheets or the catalogue written to a PDF, no window
    fenetreFiches, // the window "Fiches à imprimer"
    message,     // a message box with Commande::message, for the launcher
};

struct OptionProgramme {
    std::string_view nom;     // "--mot-de-passe"
    std::string_view valeur;  // what follows it in the usage ("LISTE"), or empty
    std::string_view aide;    // one line of French for the usage text
};

// Every option of the program, in the order of the usage text.
inline constexpr std::array<OptionProgramme, 12> optionsProgramme{{
    {"--tableau", "", "agrandit la fenêtre à la taille de l'écran (tableau blanc)"},
    {"--mot-de-passe", "", "change le mot de passe de la gestion des modèles"},
    {"--message", "TEXTE", "affiche TEXTE dans une boîte de message et s'arrête"},
    {"--fiches", "", "ouvre la fenêtre « Fiches à imprimer »"},
    {"--fiches", "LISTE", "écrit en PDF les fiches de LISTE (1,4,7-9 ou tout)"},
    {"--hasard", "N", "avec --fiches, sans LISTE : N modèles pris au hasard"},
    {"-o", "FICHIER", "le PDF à écrire (fiches.pdf ou catalogue.pdf par défaut)"},
    {"--carreau", "MM", "côté des carreaux des fiches, de 6 à 12 mm (8 par défaut)"},
    {"--sans-corrige", "", "les fiches sans leur corrigé"},
    {"--catalogue", "", "écrit en PDF tous les modèles en petit, avec leur numéro"},
    {"--help", "", "affiche cette aide et s'arrête"},
    {"--version", "", "affiche le nom et la version du programme et s'arrête"},
}};

struct Commande {
    Action action = Action::fenetre;
    // --tableau: the window scaled as a whole to fill its screen
    // (app/tableau.h).
    bool tableau = false;
    // The text of --message.
    std::string message;
    // A misuse, in French, naming what is wrong; empty when the arguments
    // are right. A misuse exits with status 2 and the usage on standard
    // error.
    std::string erreur;
    // What --fiches or --catalogue ask for, with both worksheet actions.
    DemandeFiches fiches;
};

// What these arguments (argv without argv[0], and without Qt's options)
// ask for.
Commande analyse(const std::vector<std::string>& arguments);

// The usage text: how to call the program and every option of the table.
std::string usage();

// "plivarel 1.0.0", from the project's version.
std::string texteVersion();

// The exit status of a misuse: the usage, or an input that cannot be used.
inline constexpr int statutMauvaiseUtilisation = 2;

} // namespace plivarel
