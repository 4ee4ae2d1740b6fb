#include "app/fiches/plan.h"

#include "board/geometrie.h"

#include <algorithm>
#include <initializer_list>

namespace plivarel {

namespace {

// Cell i of grid g as one square of the sheet: its place in the window, the
// pitch as its side, so that neighbours touch instead of overlapping.
RectTwips carreTwips(NumGrille g, int i)
{
    const RectTwips c = rectCellule(g, i);
    return {c.left, c.top, pasCellule, pasCellule};
}

RectTwips reunion(RectTwips a, RectTwips b)
{
    const int l = std::min(a.left, b.left), t = std::min(a.top, b.top);
    const int r = std::max(a.right(), b.right()), bas = std::max(a.bottom(), b.bottom());
    return {l, t, r - l, bas - t};
}

// The grid's cells as squares of pasCellule: the grid less the overlap that
// its last row and column stick out by.
RectTwips bornes(NumGrille g)
{
    const RectTwips r = rectGrille(g);
    constexpr int debord = coteCellule - pasCellule;
    return {r.left, r.top, r.width - debord, r.height - debord};
}

// The axis of board 1 fills the gap between model grid 1 and answer grid 1,
// as wide as they are; the axis of board 2 the gap between model grid 2 and
// answer grid 2, as high as they are.
RectTwips axeTwips1()
{
    const RectTwips m = bornes(NumGrille::Text1), r = bornes(NumGrille::Text2);
    return {m.left, m.bottom(), m.width, r.top - m.bottom()};
}
RectTwips axeTwips2()
{
    const RectTwips m = bornes(NumGrille::Text3), r = bornes(NumGrille::Text4);
    return {m.right(), m.top, r.left - m.right(), m.height};
}

RectTwips plateau1() { return reunion(bornes(NumGrille::Text1), bornes(NumGrille::Text2)); }
RectTwips plateau2() { return reunion(bornes(NumGrille::Text3), bornes(NumGrille::Text4)); }

// Places the twips point `origine` at (x, y) millimetres, at mmParTwip.
struct Passage {
    int origineX, origineY;
    double x, y, mmParTwip;
    RectMm operator()(RectTwips r) const
    {
        return {x + (r.left - origineX) * mmParTwip, y + (r.top - origineY) * mmParTwip,
                r.width * mmParTwip, r.height * mmParTwip};
    }
};

void placeGrilles(PlanBloc& b, const Passage& passe, std::initializer_list<NumGrille> grilles)
{
    for (NumGrille g : grilles)
        for (int i = 0; i < nbCellules; ++i)
            b.cases[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)] = passe(carreTwips(g, i));
}

// The heights of the texts over the boards, from the block's top.
constexpr double hauteurTitre = 8.0;
constexpr double hautPrenom = 9.0, hauteurPrenom = 7.0;
constexpr double hautConsigne = 16.5, hauteurConsigne = 6.0;
constexpr double hautPlateaux = 25.0;
constexpr double ecartPlateaux = 6.0; // between board 1 and board 2, one above the other

} // namespace

PlanFiches planFiches(int carreauMm)
{
    PlanFiches plan;
    plan.carreauMm = std::clamp(carreauMm, carreauMinMm, carreauMaxMm);
    const double f = plan.carreauMm / static_cast<double>(pasCellule);
    const RectTwips p1 = plateau1(), p2 = plateau2(), deux = reunion(p1, p2);
    plan.coteACote = deux.width * f <= zoneImprimable.largeur;
    const double hauteur = hautPlateaux
                           + (plan.coteACote ? deux.height * f : p1.height * f + ecartPlateaux + p2.height * f);
    // As many equal bands as hold a block within their own margins.
    int n = 1;
    while (hauteur <= hauteurPageMm / (n + 1) - 2 * margeMm)
        ++n;
    const double bande = hauteurPageMm / n;
    for (int k = 0; k < n; ++k) {
        PlanBloc b{};
        const double haut = k * bande + margeMm;
        b.cadre = {zoneImprimable.x, haut, zoneImprimable.largeur, hauteur};
        if (plan.coteACote) {
            const double x = zoneImprimable.x + (zoneImprimable.largeur - deux.width * f) / 2;
            const Passage passe{deux.left, deux.top, x, haut + hautPlateaux, f};
            placeGrilles(b, passe, {NumGrille::Text1, NumGrille::Text2, NumGrille::Text3, NumGrille::Text4});
            b.axe1 = passe(axeTwips1());
            b.axe2 = passe(axeTwips2());
        } else {
            const double g1 = zoneImprimable.x + (zoneImprimable.largeur - p1.width * f) / 2;
            const double g2 = zoneImprimable.x + (zoneImprimable.largeur - p2.width * f) / 2;
            const Passage passe1{p1.left, p1.top, g1, haut + hautPlateaux, f};
            const Passage passe2{p2.left, p2.top, g2, haut + hautPlateaux + p1.height * f + ecartPlateaux, f};
            placeGrilles(b, passe1, {NumGrille::Text1, NumGrille::Text2});
            placeGrilles(b, passe2, {NumGrille::Text3, NumGrille::Text4});
            b.axe1 = passe1(axeTwips1());
            b.axe2 = passe2(axeTwips2());
        }
        const double gauche = zoneImprimable.x, largeur = zoneImprimable.largeur;
        b.titre = {gauche, haut, largeur, hauteurTitre};
        b.prenom = {gauche, haut + hautPrenom, largeur, hauteurPrenom};
        b.consigne = {gauche, haut + hautConsigne, largeur, hauteurConsigne};
        plan.blocs.push_back(b);
        if (k > 0)
            plan.decoupes.push_back(k * bande);
    }
    return plan;
}

DessinVignette dessinVignette(double carreau)
{
    const RectTwips m = bornes(NumGrille::Text1);
    const Passage passe{m.left, m.top, 0.0, 0.0, carreau / pasCellule};
    DessinVignette d{};
    for (int i = 0; i < nbCellules; ++i)
        d.cases[static_cast<std::size_t>(i)] = passe(carreTwips(NumGrille::Text1, i));
    d.axe = passe(axeTwips1());
    return d;
}

PlanCatalogue planCatalogue()
{
    constexpr int colonnes = 5;
    constexpr double hauteurTitreCatalogue = 10.0, ecartTitre = 4.0;
    constexpr double ecartNumero = 1.0, hauteurNumero = 5.0, ecartLignes = 6.0;
    const DessinVignette d = dessinVignette(carreauCatalogueMm);
    const double largeur = d.axe.droite();
    const double hauteur = d.axe.bas() + ecartNumero + 2 * hauteurNumero;
    const double pasColonne = zoneImprimable.largeur / colonnes;
    const double haut0 = zoneImprimable.y + hauteurTitreCatalogue + ecartTitre;
    const double pasLigne = hauteur + ecartLignes;
    const int lignes = static_cast<int>((zoneImprimable.bas() - haut0 + ecartLignes) / pasLigne);

    PlanCatalogue plan;
    plan.titre = {zoneImprimable.x, zoneImprimable.y, zoneImprimable.largeur, hauteurTitreCatalogue};
    for (int l = 0; l < lignes; ++l)
        for (int c = 0; c < colonnes; ++c) {
            const double x = zoneImprimable.x + c * pasColonne + (pasColonne - largeur) / 2;
            const double y = haut0 + l * pasLigne;
            PlanVignette v{};
            v.cadre = {x, y, largeur, hauteur};
            for (int i = 0; i < nbCellules; ++i) {
                const RectMm& r = d.cases[static_cast<std::size_t>(i)];
                v.cases[static_cast<std::size_t>(i)] = {x + r.x, y + r.y, r.largeur, r.hauteur};
            }
            v.axe = {x + d.axe.x, y + d.axe.y, d.axe.largeur, d.axe.hauteur};
            v.numero = {x, v.axe.bas() + ecartNumero, largeur, hauteurNumero};
            v.niveau = {x, v.numero.bas(), largeur, hauteurNumero};
            plan.vignettes.push_back(v);
        }
    return plan;
}

} // namespace plivarel
