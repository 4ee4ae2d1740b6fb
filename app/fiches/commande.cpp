#include "app/fiches/commande.h"

#include "models/liste.h"

#include <filesystem>
#include <system_error>

namespace plivarel {

IssueFiches commandeFiches(const DemandeFiches& demande, std::uint64_t graine, const EcritDocument& ecrit)
{
    ListeModeles liste;
    chargeModeles(liste);
    std::error_code e;
    // Only an empty list needs to tell a missing file from an empty one.
    const bool present = liste.nbModeles > 0 || std::filesystem::is_regular_file(nomFichierModeles, e);
    const ChoixModeles choix = modelesDemandes(demande, liste.nbModeles, present, graine);
    if (!choix.erreur.empty())
        return {choix.erreur, {}};
    if (std::string r = refusSortie(demande.sortie); !r.empty())
        return {r, {}};
    const std::vector<ModeleAImprimer> modeles = modelesDuFichier(liste, choix.indices);
    const DocumentFiches document = demande.catalogue
                                        ? documentCatalogue(modeles)
                                        : documentFiches(modeles, demande.carreauMm, demande.corrige);
    if (std::string r = ecrit(document, demande.sortie); !r.empty())
        return {r, {}};
    const auto n = static_cast<int>(modeles.size());
    std::string compte = demande.sortie + " écrit : " + std::to_string(n) + (n == 1 ? " modèle" : " modèles");
    if (!demande.catalogue)
        compte += demande.corrige ? ", avec le corrigé" : ", sans le corrigé";
    return {{}, compte + "."};
}

} // namespace plivarel
