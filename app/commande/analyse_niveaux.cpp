// The options of the level commands and of the drill's window, read with
// the table of options; and the values that they share with the worksheets.

#include "app/commande/ligne_commande.h"
#include "valeurs.h"

#include "niveaux/generateur.h"
#include "niveaux/mesure.h"

namespace plivarel {

namespace {

// Whether a is an option name the table holds and that takes a value,
// given last with none; then erreur says so.
bool valeurManque(const std::vector<std::string>& arguments, std::size_t k, std::string& erreur)
{
    const OptionProgramme* o = option(arguments[k]);
    if (o && o->suivieDeSaValeur && k + 1 == arguments.size()) {
        erreur = sansValeur(arguments[k]);
        return true;
    }
    return false;
}

std::string inattendu(const std::string& a, std::string_view avec)
{
    if (option(a))
        return a + " ne va pas avec " + std::string(avec);
    if (a.size() > 1 && a[0] == '-')
        return "option inconnue : " + a;
    return "argument inattendu : " + a;
}

} // namespace

std::optional<int> lisNiveau(std::string_view v, std::string& erreur)
{
    const auto n = entier(v);
    if (!n || *n < niveauMin || *n > niveauMax) {
        erreur = "--niveau attend un niveau, de 1 à 5 : " + entreGuillemets(v);
        return std::nullopt;
    }
    return static_cast<int>(*n);
}

std::optional<int> lisNombreGenere(std::string_view v, std::string& erreur)
{
    const auto n = entier(v);
    if (!n || *n < 1 || *n > nbGeneresMax) {
        erreur = "--genere attend un nombre de modèles, de 1 à " + std::to_string(nbGeneresMax) + " : "
                 + entreGuillemets(v);
        return std::nullopt;
    }
    return static_cast<int>(*n);
}

std::optional<std::uint64_t> lisGraine(std::string_view v, std::string& erreur)
{
    std::uint64_t g = 0;
    bool bon = !v.empty() && v.size() <= 20;
    for (char c : v) {
        if (!bon)
            break;
        const auto chiffre = static_cast<std::uint64_t>(c - '0');
        bon = c >= '0' && c <= '9' && g <= (UINT64_MAX - chiffre) / 10;
        g = g * 10 + chiffre;
    }
    if (!bon) {
        erreur = "--graine attend un nombre entier, de 0 à " + std::to_string(UINT64_MAX) + " : " + entreGuillemets(v);
        return std::nullopt;
    }
    return g;
}

bool estValeurNiveaux(std::string_view a) { return a == "--genere" || a == "--niveau" || a == "--graine"; }

std::string lisValeurNiveaux(std::string_view a, std::string_view v, ValeursNiveaux& valeurs)
{
    std::string erreur;
    bool deuxFois = false;
    if (a == "--genere") {
        deuxFois = valeurs.nombre > 0;
        if (const auto n = lisNombreGenere(v, erreur))
            valeurs.nombre = *n;
    } else if (a == "--niveau") {
        deuxFois = valeurs.niveau > 0;
        if (const auto n = lisNiveau(v, erreur))
            valeurs.niveau = *n;
    } else {
        deuxFois = valeurs.graine.has_value();
        if (const auto g = lisGraine(v, erreur))
            valeurs.graine = *g;
    }
    if (erreur.empty() && deuxFois)
        erreur = std::string(a) + " est donné deux fois";
    return erreur;
}

std::string sansValeur(std::string_view option)
{
    if (option == "-o")
        return "-o attend un nom de fichier";
    if (option == "--carreau")
        return "--carreau attend un nombre de millimètres, de 6 à 12";
    if (option == "--hasard")
        return "--hasard attend un nombre de modèles";
    if (option == "--genere")
        return "--genere attend un nombre de modèles, de 1 à " + std::to_string(nbGeneresMax);
    if (option == "--niveau")
        return "--niveau attend un niveau, de 1 à 5";
    if (option == "--graine")
        return "--graine attend un nombre entier";
    return std::string(option) + " attend une valeur";
}

bool estCommandeNiveaux(const std::vector<std::string>& arguments)
{
    for (const std::string& a : arguments)
        if (a == "--niveaux" || a == "--genere" || a == "--graine" || a == "--ajoute")
            return true;
    return false;
}

std::string analyseNiveaux(const std::vector<std::string>& arguments, Commande& c)
{
    for (const std::string& a : arguments)
        if (a == "--niveaux") {
            if (arguments.size() > 1)
                return "--niveaux ne prend pas d'argument : " + (arguments[0] == a ? arguments[1] : arguments[0]);
            c.action = Action::niveaux;
            return {};
        }
    DemandeGeneration& g = c.generation;
    g = DemandeGeneration{};
    ValeursNiveaux v;
    std::string erreur;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& a = arguments[k];
        if (valeurManque(arguments, k, erreur))
            return erreur;
        if (estValeurNiveaux(a)) {
            if (erreur = lisValeurNiveaux(a, arguments[++k], v); !erreur.empty())
                return erreur;
        } else if (a == "--ajoute") {
            if (g.ajoute)
                return a + " est donné deux fois";
            g.ajoute = true;
        } else {
            return inattendu(a, "--genere");
        }
    }
    g.nombre = v.nombre;
    g.niveau = v.niveau;
    g.graine = v.graine;
    const bool genere = v.nombre > 0, niveau = v.niveau > 0, graine = v.graine.has_value();
    if (!genere)
        return std::string(graine ? "--graine" : "--ajoute") + " ne sert qu'avec --genere";
    if (!niveau)
        return "--genere demande aussi le niveau des modèles : --niveau K, de 1 à 5";
    c.action = Action::genere;
    return {};
}

std::string analyseFenetre(const std::vector<std::string>& arguments, Commande& c)
{
    std::string erreur;
    bool niveau = false;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& a = arguments[k];
        if (valeurManque(arguments, k, erreur))
            return erreur;
        bool deuxFois = false;
        if (a == "--tableau") {
            deuxFois = c.tableau;
            c.tableau = true;
        } else if (a == "--accueil") {
            deuxFois = c.action == Action::accueil;
            c.action = Action::accueil;
        } else if (a == "--niveau") {
            deuxFois = niveau;
            niveau = true;
            const auto n = lisNiveau(arguments[++k], erreur);
            if (!n)
                return erreur;
            c.niveau = *n;
        } else {
            return inattendu(a, arguments[0]);
        }
        if (deuxFois)
            return a + " est donné deux fois";
    }
    if (niveau && c.action == Action::accueil)
        return "--accueil fait choisir le niveau : --niveau ne va pas avec";
    return {};
}

} // namespace plivarel
