#pragma once
// Every text that the window shows, in one place: the status texts, the
// boxes of the help menu, the password prompt and the caption. The blanks
// are part of the texts.

#include "models/gestion.h"

#include <string>

namespace plivarel {

// A number as the status texts write it: a blank in place of the sign of a
// number that is not negative, then the decimal digits.
std::string nombre(int n);

namespace textes {
inline constexpr const char* titreAide = "Aide:";
inline constexpr const char* titreAPropos = "A propos de ce logiciel:      Freeware";
inline constexpr const char* messageMotDePasse =
    "Tapez le mot de passe pour accéder à la gestion des modèles.";
inline constexpr const char* titreMotDePasse = "Saisie du mot de passe";
inline constexpr const char* modeLibre = "Modèle libre à construire ici:                     V";
inline constexpr const char* ecritureImpossible =
    "Le fichier modeles.txt n'a pas pu être écrit : rien n'a été changé.";
inline constexpr const char* listePleine =
    "La liste est pleine (1001 modèles) : le modèle n'a pas été ajouté.";
inline constexpr const char* fichierTropLong =
    "Le fichier modeles.txt a plus de 1001 modèles : rien n'a été changé.";
inline constexpr const char* fichierIllisible =
    "Le fichier modeles.txt n'a pas pu être lu : rien n'a été changé.";
inline constexpr const char* fichierChange = "Le fichier modeles.txt a changé : rien n'a été supprimé.";
// Without the lock of the file: another window or computer held it for the
// whole wait, or none could be had. Short enough for three lines of the
// status box.
inline constexpr const char* fichierOccupe = "Fichier occupé : rien n'a changé.";
inline constexpr const char* verrouImpossible = "Verrou impossible : rien n'a changé.";
} // namespace textes

// "Modèles :  12": the count after start-up.
std::string texteNombreModeles(int nbModeles);
// "Modèle n°  3/ 12": the model on the boards, counted from 1.
std::string texteModele(int numModele, int nbModeles);
// "Erreurs:  5".
std::string texteErreurs(int erreurs);
// What a save or a deletion reports: "Modèle :  13 ajouté." with the new
// count, "Modèle  3 supprimé." with the index k counted from 0, or the
// refusal.
std::string texteGestion(IssueGestion issue, int nbModeles, int k);

// The bodies of the two boxes of the help menu, lines separated by a lone
// carriage return, none at either end.
std::string corpsAide();
std::string corpsAPropos();

// The window's caption: "Plivarel", 28 blanks, then the credit.
std::string titreFenetre();

} // namespace plivarel
