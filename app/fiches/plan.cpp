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

// Board 1 with the top-left corner of its squares at (x, y), squares of c mm.
void placePlateau1(PlanBloc& b, double x, double y, double c)
{
    const RectTwips p = plateau1();
    const Passage passe{p.left, p.top, x, y, c / pasCellule};
    placeGrilles(b, passe, {NumGrille::Text1, NumGrille::Text2});
    b.axe1 = passe(axeTwips1());
}
void placePlateau2(PlanBloc& b, double x, double y, double c)
{
    const RectTwips p = plateau2();
    const Passage passe{p.left, p.top, x, y, c / pasCellule};
    placeGrilles(b, passe, {NumGrille::Text3, NumGrille::Text4});
    b.axe2 = passe(axeTwips2());
}

// The boards' sizes in millimetres for squares of c mm, and the room that
// the window leaves between them side by side.
struct Plateaux {
    double largeur1, hauteur1, largeur2, hauteur2, ecartFenetre;
};
Plateaux plateaux(double c)
{
    const double f = c / pasCellule;
    const RectTwips p1 = plateau1(), p2 = plateau2();
    return {p1.width * f, p1.height * f, p2.width * f, p2.height * f, (p1.left - p2.right()) * f};
}

// The head of a pupil's sheet (plan.h), and the room it leaves.
constexpr PlanEntete entete{
    {margeMm, 15.0, 95.0, 7.0},   {margeMm, 22.0, 95.0, 5.0},    {111.0, 20.0, 19.0, 6.5},
    {131.0, 27.0, 195.0, 27.0},   {margeMm, 29.0, 136.0, 7.0},   {155.0, 29.0, 11.0, 6.5},
    {167.0, 35.5, 195.0, 35.5},
};
constexpr RectMm zoneBlocsFiches{margeMm, 38.0, zoneImprimable.largeur, 276.0 - 38.0};
constexpr RectMm numeroPage{margeMm, 278.0, zoneImprimable.largeur, 4.0};

// The block's number and reference: in a column left of the boards, or in
// a row above them. The column holds "Modèle n° 1001" at its size.
constexpr double largeurColonne = 17.0, ecartColonne = 2.0;
constexpr double hauteurNumero = 11.0, hauteurReference = 4.0, ecartLigne = 1.0;
constexpr double largeurReferenceLigne = 60.0;
// The least room between the two boards side by side, between board 1 and
// board 2 one above the other, and between two blocks.
constexpr double ecartPlateauxMin = 5.0, ecartSuperposes = 4.0, ecartBlocsMin = 4.0;

// A block's size for a way of standing, or nothing when it is wider than
// the printable width; with ecart, the room between the boards side by side.
struct Gabarit {
    bool tient;
    double largeur, hauteur, ecart;
};
Gabarit gabarit(double c, Disposition d, PlaceNumero n)
{
    const Plateaux p = plateaux(c);
    const double tete = n == PlaceNumero::colonne ? largeurColonne + ecartColonne : 0.0;
    const double dessus = n == PlaceNumero::ligne ? hauteurNumero + ecartLigne : 0.0;
    Gabarit g{};
    if (d == Disposition::coteACote) {
        const double reste = zoneImprimable.largeur - tete - 2 * debordGrilleMm - p.largeur2 - p.largeur1;
        g.ecart = std::min(p.ecartFenetre, reste);
        g.tient = g.ecart >= ecartPlateauxMin;
        g.largeur = tete + 2 * debordGrilleMm + p.largeur2 + g.ecart + p.largeur1;
        g.hauteur = dessus + 2 * debordGrilleMm + std::max(p.hauteur1, p.hauteur2);
    } else {
        g.largeur = tete + 2 * debordGrilleMm + std::max(p.largeur1, p.largeur2);
        g.tient = g.largeur <= zoneImprimable.largeur;
        g.hauteur = dessus + 2 * debordGrilleMm + p.hauteur1 + ecartSuperposes + p.hauteur2;
    }
    if (n == PlaceNumero::colonne)
        g.hauteur = std::max(g.hauteur, hauteurNumero + hauteurReference);
    return g;
}

int combien(const Gabarit& g, double hauteurZone)
{
    if (!g.tient)
        return 0;
    return std::max(0, static_cast<int>((hauteurZone + ecartBlocsMin) / (g.hauteur + ecartBlocsMin)));
}

// Both boards of a block, the top-left corner of the squares' room at
// (x, y), with ecart between them side by side.
void placePlateaux(PlanBloc& b, double c, Disposition d, double ecart, double x, double y)
{
    const Plateaux p = plateaux(c);
    if (d == Disposition::coteACote) {
        const double haut = std::max(p.hauteur1, p.hauteur2);
        placePlateau2(b, x, y + (haut - p.hauteur2) / 2, c);
        placePlateau1(b, x + p.largeur2 + ecart, y + (haut - p.hauteur1) / 2, c);
    } else {
        const double large = std::max(p.largeur1, p.largeur2);
        placePlateau1(b, x + (large - p.largeur1) / 2, y, c);
        placePlateau2(b, x + (large - p.largeur2) / 2, y + p.hauteur1 + ecartSuperposes, c);
    }
}

// An exercise block of size g with its top-left corner at (x, y).
PlanBloc bloc(double c, Disposition d, PlaceNumero n, const Gabarit& g, double x, double y)
{
    PlanBloc b{};
    b.cadre = {x, y, g.largeur, g.hauteur};
    b.numero = {x, y, largeurColonne, hauteurNumero};
    if (n == PlaceNumero::colonne) {
        b.reference = {x, y + hauteurNumero, largeurColonne, hauteurReference};
        placePlateaux(b, c, d, g.ecart, x + largeurColonne + ecartColonne + debordGrilleMm, y + debordGrilleMm);
    } else {
        b.reference = {x + largeurColonne + ecartColonne, y,
                       std::min(largeurReferenceLigne, g.largeur - largeurColonne - ecartColonne), hauteurNumero};
        placePlateaux(b, c, d, g.ecart, x + debordGrilleMm, y + hauteurNumero + ecartLigne + debordGrilleMm);
    }
    return b;
}

} // namespace

int blocsParPage(int carreauMm, Disposition disposition, PlaceNumero placeNumero)
{
    return combien(gabarit(carreauMm, disposition, placeNumero), zoneBlocsFiches.hauteur);
}

PlanFiches planFiches(int carreauMm)
{
    PlanFiches plan;
    plan.carreauMm = std::clamp(carreauMm, carreauMinMm, carreauMaxMm);
    plan.entete = entete;
    plan.zoneBlocs = zoneBlocsFiches;
    plan.numeroPage = numeroPage;
    int n = 0;
    for (Disposition d : {Disposition::coteACote, Disposition::superposes})
        for (PlaceNumero p : {PlaceNumero::colonne, PlaceNumero::ligne})
            if (const int k = blocsParPage(plan.carreauMm, d, p); k > n) {
                n = k;
                plan.disposition = d;
                plan.placeNumero = p;
            }
    // Board 1 above board 2, the number on top, fits from 6 to 12 mm.
    n = std::max(n, 1);
    const Gabarit g = gabarit(plan.carreauMm, plan.disposition, plan.placeNumero);
    // The height left shared evenly: half a share above the first block and
    // below the last, a whole one between two.
    const double part = (zoneBlocsFiches.hauteur - n * g.hauteur) / n;
    const double x = zoneBlocsFiches.x + (zoneBlocsFiches.largeur - g.largeur) / 2;
    for (int k = 0; k < n; ++k)
        plan.blocs.push_back(bloc(plan.carreauMm, plan.disposition, plan.placeNumero, g, x,
                                  zoneBlocsFiches.y + part / 2 + k * (g.hauteur + part)));
    return plan;
}

PlanCorrige planCorrige()
{
    constexpr double hauteurTitre = 9.0, hauteurLegende = 5.0, hauteurTitreBloc = 5.0, ecartTitreBloc = 1.0;
    constexpr double haut = margeMm + hauteurTitre + hauteurLegende + 3.0;
    constexpr RectMm zone{margeMm, haut, zoneImprimable.largeur, 276.0 - haut};
    const Plateaux p = plateaux(carreauCorrigeMm);
    const Gabarit g{true, 2 * debordGrilleMm + p.largeur2 + p.ecartFenetre + p.largeur1,
                    hauteurTitreBloc + ecartTitreBloc + 2 * debordGrilleMm + std::max(p.hauteur1, p.hauteur2),
                    p.ecartFenetre};
    const int lignes = combien(g, zone.hauteur);
    const double pas = lignes > 1 ? g.hauteur + (zone.hauteur - lignes * g.hauteur) / (lignes - 1) : 0.0;
    PlanCorrige plan;
    plan.titre = {margeMm, margeMm, zoneImprimable.largeur, hauteurTitre};
    plan.legende = {margeMm, margeMm + hauteurTitre, zoneImprimable.largeur, hauteurLegende};
    plan.numeroPage = numeroPage;
    for (int l = 0; l < lignes; ++l)
        for (double x : {zone.x, zone.droite() - g.largeur}) {
            const double y = zone.y + l * pas;
            // The title, as wide as the block, in the number's place.
            PlanBloc b{};
            b.cadre = {x, y, g.largeur, g.hauteur};
            b.numero = {x, y, g.largeur, hauteurTitreBloc};
            b.reference = {x, y, 0.0, 0.0};
            placePlateaux(b, carreauCorrigeMm, Disposition::coteACote, g.ecart, x + debordGrilleMm,
                          y + hauteurTitreBloc + ecartTitreBloc + debordGrilleMm);
            plan.blocs.push_back(b);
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
    constexpr double ecartNumero = 1.0, hauteurNumeroVignette = 5.0, ecartLignes = 6.0;
    const DessinVignette d = dessinVignette(carreauCatalogueMm);
    const double largeur = d.axe.droite();
    const double hauteur = d.axe.bas() + ecartNumero + 2 * hauteurNumeroVignette;
    const double pasColonne = zoneImprimable.largeur / colonnes;
    const double haut0 = zoneImprimable.y + hauteurTitreCatalogue + ecartTitre;
    const double pasLigne = hauteur + ecartLignes;
    const int lignes = static_cast<int>((numeroPage.y - haut0 + ecartLignes) / pasLigne);

    PlanCatalogue plan;
    plan.titre = {zoneImprimable.x, zoneImprimable.y, zoneImprimable.largeur, hauteurTitreCatalogue};
    plan.numeroPage = numeroPage;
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
            v.numero = {x, v.axe.bas() + ecartNumero, largeur, hauteurNumeroVignette};
            v.niveau = {x, v.numero.bas(), largeur, hauteurNumeroVignette};
            plan.vignettes.push_back(v);
        }
    return plan;
}

} // namespace plivarel
