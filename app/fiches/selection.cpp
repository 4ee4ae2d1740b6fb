/*
 * Turns the window's choice into titled file models, or into untitled generated ones along with
 * any error text.
 */
#include "app/fiches/selection.h"

#include "app/fiches/demande.h"

namespace plivarel {

ModelesListes modelesSelectionnes(const SelectionFiches& s, std::span<const std::string> fichier,
                                  std::uint64_t graine)
{
    ModelesListes l;
    // When niveau is 0, nouveaux has no effect and the file's models are listed.
    if (s.nouveaux && s.niveau > 0) {
        DemandeFiches d;
        d.niveau = s.niveau;
        d.genere = s.nombre;
        ModelesGeneres g = modelesGeneres(d, fichier, graine);
        l.erreur = std::move(g.erreur);
        l.modeles = exercices(g.modeles);
        return l;
    }
    std::vector<int> indices;
    if (s.niveau > 0) {
        indices = indicesDuNiveau(fichier, s.niveau);
    } else {
        for (std::size_t i = 0; i < fichier.size(); ++i)
            indices.push_back(static_cast<int>(i));
    }
    // The index refers to the whole file, so index 11 is titled as model 12 even when a level
    // filter precedes it.
    for (int i : indices)
        l.modeles.push_back({fichier[static_cast<std::size_t>(i)], titreFiche(i + 1)});
    return l;
}

} // namespace plivarel
