#include "app/fiches/document.h"

#include "board/geometrie.h"
#include "models/liste.h"
#include "niveaux/mesure.h"

#include <algorithm>

namespace plivarel {

namespace {

constexpr StyleTexte styleTitreBloc{16, true, StyleTexte::Place::gaucheAuMilieu};
constexpr StyleTexte stylePrenom{14, false, StyleTexte::Place::gaucheAuMilieu};
constexpr StyleTexte styleConsigne{11.5, false, StyleTexte::Place::gaucheAuMilieu};
constexpr StyleTexte styleTitreCatalogue{14, true, StyleTexte::Place::gaucheAuMilieu};
constexpr StyleTexte styleNumero{9, false, StyleTexte::Place::centreEnHaut};

GrilleMm grille(const PlanBloc& b, NumGrille g, bool montreModele)
{
    return {b.cases[static_cast<std::size_t>(g)], montreModele};
}

// An exercise block at the place b: the model grids show the model, the
// answer grids are white; in the key, cell i of each answer grid shows cell
// i of its model grid (the layout puts it at the mirror place).
std::shared_ptr<const DessinBloc> dessinFiche(const PlanBloc& b, bool corrige)
{
    auto d = std::make_shared<DessinBloc>();
    d->titre = b.titre;
    d->styleTitre = styleTitreBloc;
    if (!corrige) {
        d->lignes.push_back({b.prenom, std::string(lignePrenom), stylePrenom});
        d->lignes.push_back({b.consigne, std::string(consigneFiche), styleConsigne});
    }
    d->grilles = {grille(b, NumGrille::Text1, true), grille(b, NumGrille::Text2, corrige),
                  grille(b, NumGrille::Text3, true), grille(b, NumGrille::Text4, corrige)};
    d->axes = {b.axe1, b.axe2};
    return d;
}

std::shared_ptr<const DessinBloc> dessinVignette(const PlanVignette& v)
{
    auto d = std::make_shared<DessinBloc>();
    d->titre = v.numero;
    d->styleTitre = styleNumero;
    d->grilles = {GrilleMm{v.cases, true}};
    d->axes = {v.axe};
    return d;
}

// "Corrigé – Modèle n° 12": a key block's title.
std::string titreCorrige(std::string_view titre) { return "Corrigé – " + std::string(titre); }

std::size_t parPage(int carreauMm) { return std::max<std::size_t>(planFiches(carreauMm).blocs.size(), 1); }

} // namespace

std::vector<ModeleAImprimer> modelesDuFichier(const ListeModeles& liste, const std::vector<int>& indices)
{
    std::vector<ModeleAImprimer> v;
    v.reserve(indices.size());
    for (int i : indices)
        v.push_back({liste.modeles[static_cast<std::size_t>(i)], titreFiche(i + 1)});
    return v;
}

std::vector<ModeleAImprimer> exercices(const std::vector<std::string>& modeles)
{
    std::vector<ModeleAImprimer> v;
    v.reserve(modeles.size());
    for (std::size_t k = 0; k < modeles.size(); ++k)
        v.push_back({modeles[k], titreExercice(static_cast<int>(k) + 1)});
    return v;
}

std::string titreFiche(int numero) { return "Modèle n° " + std::to_string(numero); }

std::string titreExercice(int numero) { return "Exercice " + std::to_string(numero); }

std::string texteNiveau(int niveau) { return "Niveau " + std::to_string(niveau); }

std::string titreCatalogue(int premier, int dernier)
{
    if (premier == dernier)
        return "Catalogue des modèles : n° " + std::to_string(premier);
    return "Catalogue des modèles : n° " + std::to_string(premier) + " à " + std::to_string(dernier);
}

DocumentFiches documentFiches(const std::vector<ModeleAImprimer>& modeles, int carreauMm, bool corrige)
{
    const PlanFiches plan = planFiches(carreauMm);
    const std::size_t n = std::max<std::size_t>(plan.blocs.size(), 1);
    DocumentFiches doc;
    doc.titre = "Fiches Plivarel";
    for (bool cle : {false, true}) {
        if (cle && !corrige)
            break;
        std::vector<std::shared_ptr<const DessinBloc>> dessins;
        for (const PlanBloc& b : plan.blocs)
            dessins.push_back(dessinFiche(b, cle));
        for (std::size_t k = 0; k < modeles.size(); k += n) {
            PageDocument page;
            const std::size_t fin = std::min(modeles.size(), k + n);
            if (fin - k > 1)
                page.decoupes = plan.decoupes;
            for (std::size_t j = k; j < fin; ++j)
                page.blocs.push_back({modeles[j].motif, cle ? titreCorrige(modeles[j].titre) : modeles[j].titre,
                                      dessins[j - k]});
            doc.pages.push_back(std::move(page));
        }
    }
    return doc;
}

DocumentFiches documentCatalogue(const std::vector<ModeleAImprimer>& modeles)
{
    const PlanCatalogue plan = planCatalogue();
    std::vector<std::shared_ptr<const DessinBloc>> dessins;
    for (const PlanVignette& v : plan.vignettes)
        dessins.push_back(dessinVignette(v));
    const std::size_t n = dessins.size();
    DocumentFiches doc;
    doc.titre = "Catalogue des modèles Plivarel";
    for (std::size_t k = 0; k < modeles.size(); k += n) {
        PageDocument page;
        const std::size_t fin = std::min(modeles.size(), k + n);
        page.textes.push_back({plan.titre, titreCatalogue(static_cast<int>(k) + 1, static_cast<int>(fin)),
                               styleTitreCatalogue});
        for (std::size_t j = k; j < fin; ++j) {
            page.blocs.push_back({modeles[j].motif, modeles[j].titre, dessins[j - k]});
            page.textes.push_back(
                {plan.vignettes[j - k].niveau, texteNiveau(mesure(modeles[j].motif).niveau), styleNumero});
        }
        doc.pages.push_back(std::move(page));
    }
    return doc;
}

int nbPagesFiches(int nbModeles, int carreauMm, bool corrige)
{
    const auto n = static_cast<int>(parPage(carreauMm));
    const int exercices = (std::max(nbModeles, 0) + n - 1) / n;
    return corrige ? 2 * exercices : exercices;
}

} // namespace plivarel
