#include "app/fiches/commande.h"

#include "models/liste.h"

#include <filesystem>
#include <memory>
#include <span>
#include <system_error>

namespace plivarel {

IssueFiches commandeFiches(const DemandeFiches& demande, std::uint64_t graine, const EcritDocument& ecrit)
{
    auto liste = std::make_unique<ListeModeles>();
    chargeModeles(*liste);
    const std::span<const std::string> charges(liste->modeles.data(), static_cast<std::size_t>(liste->nbModeles));
    std::vector<ModeleAImprimer> modeles;
    if (demande.genere > 0) {
        // New models, different from those of the file when there is one.
        if (liste->lectureIncomplete)
            return {std::string(nomFichierModeles) + " ne peut pas être lu en entier : les nouveaux modèles "
                                                     "pourraient y être déjà",
                    {}};
        ModelesGeneres g = modelesGeneres(demande, charges, graine);
        if (!g.erreur.empty())
            return {g.erreur, {}};
        if (std::string r = refusSortie(demande.sortie); !r.empty())
            return {r, {}};
        modeles = exercices(g.modeles);
    } else {
        std::error_code e;
        // Only an empty list needs to tell a missing file from an empty one.
        const bool present = liste->nbModeles > 0 || std::filesystem::is_regular_file(nomFichierModeles, e);
        const ChoixModeles choix = modelesDemandes(demande, charges, present, graine);
        if (!choix.erreur.empty())
            return {choix.erreur, {}};
        if (std::string r = refusSortie(demande.sortie); !r.empty())
            return {r, {}};
        modeles = modelesDuFichier(*liste, choix.indices);
    }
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
