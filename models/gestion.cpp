#include "models/gestion.h"

namespace plivarel {

IssueGestion ajouteModele(ListeModeles& liste, const std::string& motif)
{
    const int n = liste.nbModeles;
    // A rewrite from a list that stopped short of the file would drop the
    // file's last models; a full list has no slot for a new one.
    if (liste.fichierTropLong)
        return IssueGestion::fichierTropLong;
    if (n >= nbSlots)
        return IssueGestion::listePleine;
    liste.modeles[static_cast<std::size_t>(n)] = motif;
    const bool ecrit = ecritModeles(liste, n);
    chargeModeles(liste);
    return ecrit ? IssueGestion::ajoute : IssueGestion::ecritureImpossible;
}

IssueGestion supprimeModele(ListeModeles& liste, int k)
{
    const int n = liste.nbModeles;
    if (liste.fichierTropLong)
        return IssueGestion::fichierTropLong;
    // The shift pulls slot n, just past the last model, into slot n - 1;
    // with 1001 models that slot does not exist and reads as empty. It is
    // never written back anyway.
    if (k >= 0) {
        for (int i = k; i <= n - 1; ++i)
            liste.modeles[static_cast<std::size_t>(i)] =
                i + 1 < nbSlots ? liste.modeles[static_cast<std::size_t>(i + 1)] : std::string();
    }
    liste.nbModeles = n - 2; // the index of the last model to keep
    const bool ecrit = ecritModeles(liste, n - 2);
    chargeModeles(liste);
    return ecrit ? IssueGestion::supprime : IssueGestion::ecritureImpossible;
}

} // namespace plivarel
