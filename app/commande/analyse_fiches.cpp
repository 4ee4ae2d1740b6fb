// The options of the worksheet commands, read with the table of options.

#include "app/commande/ligne_commande.h"

#include "models/liste.h"

#include <algorithm>

namespace plivarel {

bool estCommandeFiches(const std::vector<std::string>& arguments)
{
    if (estCommandeBilan(arguments))
        return false;
    for (const std::string& a : arguments)
        if (const OptionProgramme* o = option(a); o && o->fiches)
            return true;
    return false;
}

std::string analyseFiches(const std::vector<std::string>& arguments, DemandeFiches& d)
{
    d = DemandeFiches{};
    bool fiches = false, carreau = false, sansCorrige = false, sortie = false, pointe = false;
    std::string premiere; // the first option seen that only the worksheets take
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& a = arguments[k];
        const OptionProgramme* o = option(a);
        const bool avecValeur = o && o->fiches && o->suivieDeSaValeur;
        if (avecValeur && k + 1 == arguments.size()) {
            if (a == "-o")
                return "-o attend un nom de fichier";
            if (a == "--carreau")
                return "--carreau attend un nombre de millimètres, de 6 à 12";
            return "--hasard attend un nombre de modèles";
        }
        bool deuxFois = false;
        if (a == "--fiches") {
            deuxFois = fiches;
            fiches = true;
        } else if (a == "--catalogue") {
            deuxFois = d.catalogue;
            d.catalogue = true;
        } else if (a == "-o") {
            deuxFois = sortie;
            sortie = true;
            d.sortie = arguments[++k];
        } else if (a == "--carreau") {
            deuxFois = carreau;
            carreau = true;
            const std::string& v = arguments[++k];
            const auto n = entier(v);
            if (!n || *n < carreauMinMm || *n > carreauMaxMm)
                return "--carreau attend un nombre entier de millimètres, de 6 à 12\u00A0: " + entreGuillemets(v);
            d.carreauMm = static_cast<int>(*n);
        } else if (a == "--hasard") {
            deuxFois = d.hasard > 0;
            const std::string& v = arguments[++k];
            const auto n = entier(v);
            if (!n || *n < 1)
                return "--hasard attend un nombre de modèles, au moins 1\u00A0: " + entreGuillemets(v);
            d.hasard = static_cast<int>(std::min<long long>(*n, nbSlots));
        } else if (a == "--pointe") {
            deuxFois = pointe;
            pointe = true;
            d.pointe = true;
        } else if (a == "--sans-corrige") {
            deuxFois = sansCorrige;
            sansCorrige = true;
            d.corrige = false;
        } else if (a.size() > 1 && a[0] == '-') {
            if (o)
                return a + " ne va pas avec les fiches";
            return "option inconnue\u00A0: " + a;
        } else {
            if (d.liste)
                return "argument inattendu\u00A0: " + a;
            d.liste = a;
            continue;
        }
        if (deuxFois)
            return a + " est donné deux fois";
        if (premiere.empty() && a != "--fiches" && a != "--catalogue")
            premiere = a;
    }
    if (!fiches && !d.catalogue)
        return premiere + " ne sert qu’avec --fiches ou --catalogue";
    if (fiches && d.catalogue)
        return "--fiches et --catalogue ne vont pas ensemble";
    if (d.catalogue) {
        if (d.liste)
            return "argument inattendu\u00A0: " + *d.liste + " (--catalogue montre tous les modèles)";
        if (carreau || sansCorrige || pointe || d.hasard > 0)
            return std::string("--catalogue ne prend que -o\u00A0: ")
                   + (carreau ? "--carreau" : sansCorrige ? "--sans-corrige" : pointe ? "--pointe" : "--hasard");
        if (!sortie)
            d.sortie = sortieCatalogueDefaut;
        return {};
    }
    if (d.liste && d.hasard > 0)
        return "donnez une liste ou --hasard, pas les deux\u00A0: " + entreGuillemets(*d.liste);
    if (!d.pdf() && sortie)
        return "-o demande une liste ou --hasard\u202F; sans elles, --fiches ouvre la fenêtre";
    if (!sortie)
        d.sortie = sortieFichesDefaut;
    return {};
}

} // namespace plivarel
