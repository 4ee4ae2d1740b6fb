#pragma once
// What the window "Fiches à imprimer" shows and what it would print: the
// models, each with a check box (all unchecked at first), the square side
// and the key on or off. The Qt window only reflects this; the models are
// held here alone.

#include "app/fiches/document.h"

#include <string>
#include <vector>

namespace plivarel {

class ChoixFiches {
public:
    ChoixFiches(std::vector<ModeleAImprimer> modeles, int carreauMm, bool corrige);

    int nbModeles() const { return static_cast<int>(modeles_.size()); }
    const ModeleAImprimer& modele(int i) const { return modeles_[static_cast<std::size_t>(i)]; }

    bool estCoche(int i) const { return coches_[static_cast<std::size_t>(i)]; }
    void coche(int i, bool oui) { coches_[static_cast<std::size_t>(i)] = oui; }
    void toutCocher(bool oui);
    std::vector<int> cochees() const; // increasing

    int carreauMm() const { return carreauMm_; }
    void choisitCarreau(int mm); // kept within 6 to 12
    bool corrige() const { return corrige_; }
    void choisitCorrige(bool oui) { corrige_ = oui; }

    // Pages that printing the checked models makes, the key included.
    int nbPages() const;
    // Preview, print and save need at least one checked model.
    bool peutImprimer() const { return !cochees().empty(); }
    // "Aucun modèle coché.", "1 modèle coché : 2 pages.", "3 modèles cochés : 4 pages."
    std::string etat() const;

    // The worksheets of the checked models, in their order.
    DocumentFiches document() const;

private:
    std::vector<ModeleAImprimer> modeles_;
    std::vector<bool> coches_;
    int carreauMm_;
    bool corrige_;
};

} // namespace plivarel
