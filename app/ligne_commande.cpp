/*
 * Turns the program's arguments into a Commande and builds the help and version texts. analyse
 * performs nothing itself: it returns either an action or an error message for the caller to act
 * on. The help text is laid out from the optionsProgramme table, while analyse compares the option
 * names itself, so a new option must be added in both places.
 */
#include "app/ligne_commande.h"

#include "plivarel_config.h"

#include <iomanip>
#include <sstream>

namespace plivarel {

Commande analyse(const std::vector<std::string>& arguments)
{
    Commande c;
    // This return also protects the front() call below, which is undefined on an empty vector.
    if (arguments.empty())
        return c;
    // As GNU programs do, --help and --version win over anything else.
    for (const std::string& a : arguments) {
        // A full pass for --help comes first, so "--version --help" still gives the help.
        if (a == "--help") {
            c.action = Action::aide;
            return c;
        }
    }
    for (const std::string& a : arguments) {
        if (a == "--version") {
            c.action = Action::version;
            return c;
        }
    }
    const std::string& premier = arguments.front();
    if (premier == "--mot-de-passe") {
        if (arguments.size() > 1) {
            c.erreur = "--mot-de-passe ne prend pas d'argument : " + arguments[1];
            return c;
        }
        c.action = Action::motDePasse;
        return c;
    }
    // Searching backwards from position 0 can match only at the start, making this a prefix test.
    if (premier.rfind("-", 0) == 0)
        c.erreur = "option inconnue : " + premier;
    else
        c.erreur = "argument inattendu : " + premier;
    return c;
}

std::string usage()
{
    std::string s = "Usage : plivarel [OPTION]\n"
                    "Sans option, ouvre la fenêtre de l'exercice ; les modèles sont dans le fichier\n"
                    "modeles.txt du dossier courant.\n\n";
    std::size_t largeur = 0;
    for (const OptionProgramme& o : optionsProgramme) {
        // The extra 1 is the blank before the value: a 6-byte name with a 4-byte value takes 11,
        // the name alone 6.
        const std::size_t l = o.nom.size() + (o.valeur.empty() ? 0 : o.valeur.size() + 1);
        largeur = l > largeur ? l : largeur;
    }
    for (const OptionProgramme& o : optionsProgramme) {
        // Through a stream: GCC 12 sees a false overlap (-Wrestrict) in the
        // string concatenations of a release build.
        std::ostringstream tete;
        tete << "  " << o.nom;
        if (!o.valeur.empty())
            tete << ' ' << o.valeur;
        std::ostringstream ligne;
        // The 2 added covers the indent already in tete, so every help text starts in the same
        // column.
        ligne << std::left << std::setw(static_cast<int>(largeur + 2)) << tete.str() << "  " << o.aide << '\n';
        s += ligne.str();
    }
    s += "\nLes options de Qt (-style, -platform, -display, -reverse...) sont acceptées.\n"
         "Statut de sortie : 0 si tout va bien, 1 si le mot de passe n'a pas été changé,\n"
         "2 en cas de mauvaise utilisation.\n";
    return s;
}

std::string texteVersion() { return std::string("plivarel ") + PLIVAREL_VERSION + "\n"; }

} // namespace plivarel
