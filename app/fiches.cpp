/*
 * Turns a command line, or the ticks of a window, into what printed worksheets or a catalogue
 * need: the models, the pages and the rectangles in millimetres; nothing is drawn or written here.
 * analyseFiches fills a DemandeFiches, modelesDemandes makes model indices of it, planFiches lays
 * out one page and pagesFiches shares the indices among pages by the number of blocks in that
 * plan. ChoixFiches holds the ticks and counts its pages with the same two functions. Errors come
 * back as French sentences, and an empty one means success. Users see numbers from 1, while
 * indices count from 0.
 */
#include "app/fiches.h"

#include "app/ligne_commande.h"
#include "models/liste.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <random>
#include <system_error>

namespace plivarel {

namespace {

// ---- Reading the command line

// A whole number written with digits only, or nothing. Past nine digits it
// is kept as a number too large for any use here.
std::optional<long long> entier(std::string_view s)
{
    // A sign or a blank is refused too, so "-3" and "+3" are not numbers here.
    if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    if (s.size() > 9)
        return 1'000'000'000LL;
    long long n = 0;
    for (char c : s)
        n = n * 10 + (c - '0');
    return n;
}

std::string entreGuillemets(std::string_view s) { return "« " + std::string(s) + " »"; }

// Lets analyseFiches tell an option that belongs to another use of the program from one that does
// not exist.
bool estOptionAutre(std::string_view a)
{
    for (const OptionProgramme& o : optionsProgramme)
        if (o.nom == a)
            return true;
    return false;
}

// estCommandeFiches looks for these names and analyseFiches has a branch for each. A new option
// needs both: without its name here, a command line holding only that option would not be taken
// for a worksheet command.
constexpr std::array<std::string_view, 6> optionsDesFiches{
    "--fiches", "--catalogue", "-o", "--carreau", "--hasard", "--sans-corrige"};

// ---- Reading a list

std::string_view sansBlancs(std::string_view s)
{
    const auto debut = s.find_first_not_of(" \t");
    // Blanks alone must leave here, since substr throws when it starts at npos.
    if (debut == std::string_view::npos)
        return {};
    const auto fin = s.find_last_not_of(" \t");
    // For " 7-9 ", debut is 1 and fin is 3, so three characters are kept.
    return s.substr(debut, fin - debut + 1);
}

// Accepts "tout" in capitals, small letters or a mix. Only A to Z are folded, by hand, so the
// locale has no effect; the length test comes first and keeps s[k] in range.
bool estTout(std::string_view s)
{
    if (s.size() != 4)
        return false;
    for (std::size_t k = 0; k < 4; ++k) {
        const char c = s[k] >= 'A' && s[k] <= 'Z' ? static_cast<char>(s[k] - 'A' + 'a') : s[k];
        if (c != "tout"[k])
            return false;
    }
    return true;
}

std::string horsDesModeles(std::string_view numero, int nbModeles)
{
    return "il n'y a pas de modèle n° " + std::string(numero) + " : les modèles vont de 1 à "
           + std::to_string(nbModeles);
}

// One number of a list, as a model index, or the error in erreur.
int indiceDe(std::string_view numero, int nbModeles, std::string& erreur)
{
    const auto n = entier(numero);
    if (!n) {
        erreur = entreGuillemets(numero) + " n'est pas un numéro de modèle";
        return -1;
    }
    // Compared as long long, before the cast. With 12 models, "12" gives index 11, while "0" and
    // "13" are refused. Callers recognise a failure by the -1.
    if (*n < 1 || *n > nbModeles) {
        erreur = horsDesModeles(numero, nbModeles);
        return -1;
    }
    return static_cast<int>(*n) - 1;
}

// ---- From twips to millimetres

// Cell i of grid g as one square of the sheet: its place in the window, the
// pitch as its side, so that neighbours touch instead of overlapping.
RectTwips carreTwips(NumGrille g, int i)
{
    const RectTwips c = rectCellule(g, i);
    return {c.left, c.top, pasCellule, pasCellule};
}

// The smallest rectangle around both, with any gap between them: two squares of 10 placed at left
// 0 and left 20 give a width of 30.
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
    // A row of n cells covers (n - 1) * pasCellule + coteCellule. Less debord, that is n *
    // pasCellule, the width of the n squares of carreTwips side by side.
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

// Each board runs from its model grid to its answer grid, so the gap that holds the axis is part
// of it.
RectTwips plateau1() { return reunion(bornes(NumGrille::Text1), bornes(NumGrille::Text2)); }
RectTwips plateau2() { return reunion(bornes(NumGrille::Text3), bornes(NumGrille::Text4)); }

// Places the twips point `origine` at (x, y) millimetres, at mmParTwip.
struct Passage {
    // Only the position is shifted by the origin; the sizes are just scaled. At 10.0 / pasCellule,
    // a cell one pitch to the right of the origin lands 10 mm to the right of x.
    int origineX, origineY;
    double x, y, mmParTwip;
    RectMm operator()(RectTwips r) const
    {
        return {x + (r.left - origineX) * mmParTwip, y + (r.top - origineY) * mmParTwip,
                r.width * mmParTwip, r.height * mmParTwip};
    }
};

// Fills only the grids named, because boards set one above the other need a Passage each. The
// calls made for a block must name all four grids between them.
void placeGrilles(PlanBloc& b, const Passage& passe, std::initializer_list<NumGrille> grilles)
{
    for (NumGrille g : grilles)
        for (int i = 0; i < nbCellules; ++i)
            b.cases[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)] = passe(carreTwips(g, i));
}

// The heights of the texts over the boards, from the block's top.
constexpr double hauteurTitre = 8.0;
// Counted from the block's top, the title ends at 8, the name runs from 9 to 16, the instruction
// from 16.5 to 22.5, and the boards start at 25. A taller text must push down those below it.
constexpr double hautPrenom = 9.0, hauteurPrenom = 7.0;
constexpr double hautConsigne = 16.5, hauteurConsigne = 6.0;
constexpr double hautPlateaux = 25.0;
constexpr double ecartPlateaux = 6.0; // between board 1 and board 2, one above the other

} // namespace

bool estCommandeFiches(const std::vector<std::string>& arguments)
{
    // One exact match at any place is enough; whether the options go together is left to
    // analyseFiches.
    for (const std::string& a : arguments)
        for (std::string_view o : optionsDesFiches)
            if (a == o)
                return true;
    return false;
}

std::string analyseFiches(const std::vector<std::string>& arguments, DemandeFiches& d)
{
    // Starts afresh, so that nothing of an earlier request remains. After an error d may be half
    // filled, and counts only when the returned text is empty.
    d = DemandeFiches{};
    bool fiches = false, carreau = false, sansCorrige = false, sortie = false;
    std::string premiere; // the first option seen that only the worksheets take
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& a = arguments[k];
        const bool avecValeur = a == "-o" || a == "--carreau" || a == "--hasard";
        // Refusing an option that lacks its value here lets the branches below read arguments[++k]
        // without a bounds test.
        if (avecValeur && k + 1 == arguments.size()) {
            if (a == "-o")
                return "-o attend un nom de fichier";
            if (a == "--carreau")
                return "--carreau attend un nombre de millimètres, de 6 à 12";
            return "--hasard attend un nombre de modèles";
        }
        // Each branch copies its flag before setting it. The repeat is reported only after the
        // branch, so a bad second value is named first.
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
            // The next argument is taken as the name whatever it looks like, and ++k keeps the
            // loop from reading it again as an option.
            d.sortie = arguments[++k];
        } else if (a == "--carreau") {
            deuxFois = carreau;
            carreau = true;
            const std::string& v = arguments[++k];
            const auto n = entier(v);
            if (!n || *n < carreauMinMm || *n > carreauMaxMm)
                return "--carreau attend un nombre entier de millimètres, de 6 à 12 : " + entreGuillemets(v);
            d.carreauMm = static_cast<int>(*n);
        } else if (a == "--hasard") {
            // No flag is needed: an accepted value is at least 1, so d.hasard is above 0 once the
            // option has been seen.
            deuxFois = d.hasard > 0;
            const std::string& v = arguments[++k];
            const auto n = entier(v);
            if (!n || *n < 1)
                return "--hasard attend un nombre de modèles, au moins 1 : " + entreGuillemets(v);
            // Capped at the number of slots of a model list, which also makes the cast fit.
            // tireModeles lowers it further to the models that exist.
            d.hasard = static_cast<int>(std::min<long long>(*n, nbSlots));
        } else if (a == "--sans-corrige") {
            deuxFois = sansCorrige;
            sansCorrige = true;
            d.corrige = false;
        } else if (a.size() > 1 && a[0] == '-') {
            if (estOptionAutre(a))
                return a + " ne va pas avec les fiches";
            return "option inconnue : " + a;
        } else {
            // Anything that does not start with a dash is the list, as is a lone "-", which
            // analyseListe then refuses. Only one is taken, so "1, 3" must be quoted to arrive as
            // a single argument.
            if (d.liste)
                return "argument inattendu : " + a;
            d.liste = a;
            continue;
        }
        if (deuxFois)
            return a + " est donné deux fois";
        if (premiere.empty() && a != "--fiches" && a != "--catalogue")
            premiere = a;
    }
    // premiere is filled whenever estCommandeFiches accepted the arguments and neither main option
    // is among them, so the message has an option to name.
    if (!fiches && !d.catalogue)
        return premiere + " ne sert qu'avec --fiches ou --catalogue";
    if (fiches && d.catalogue)
        return "--fiches et --catalogue ne vont pas ensemble";
    if (d.catalogue) {
        if (d.liste)
            return "argument inattendu : " + *d.liste + " (--catalogue montre tous les modèles)";
        // Names a single culprit even when there are several, in the order of this expression.
        if (carreau || sansCorrige || d.hasard > 0)
            return std::string("--catalogue ne prend que -o : ")
                   + (carreau ? "--carreau" : sansCorrige ? "--sans-corrige" : "--hasard");
        if (!sortie)
            d.sortie = sortieCatalogueDefaut;
        return {};
    }
    if (d.liste && d.hasard > 0)
        return "donnez une liste ou --hasard, pas les deux : " + entreGuillemets(*d.liste);
    // A bare --fiches opens the window, so -o would have no file to name yet; --carreau and
    // --sans-corrige are still accepted there.
    if (!d.pdf() && sortie)
        return "-o demande une liste ou --hasard ; sans elles, --fiches ouvre la fenêtre";
    if (!sortie)
        d.sortie = sortieFichesDefaut;
    return {};
}

// Keeps the order and the repeats as typed: "3,1-2,3" gives the indices 2, 0, 1, 2. On an error
// the indices are emptied, so that half a list is never used.
ChoixModeles analyseListe(std::string_view liste, int nbModeles)
{
    ChoixModeles c;
    const std::string_view tout = sansBlancs(liste);
    if (tout.empty()) {
        c.erreur = "la liste des modèles est vide";
        return c;
    }
    // The word counts only as the whole list; in "tout,3" it is refused as a number. This way out
    // also skips the limit of maxFichesListe.
    if (estTout(tout)) {
        c.indices.resize(static_cast<std::size_t>(std::max(nbModeles, 0)));
        std::iota(c.indices.begin(), c.indices.end(), 0);
        return c;
    }
    std::size_t debut = 0;
    while (true) {
        // After a last comma debut equals the length, which find and substr both allow; the part
        // is then empty and "3," is refused like "3,,4".
        const std::size_t virgule = liste.find(',', debut);
        const std::string_view brut =
            liste.substr(debut, virgule == std::string_view::npos ? std::string_view::npos : virgule - debut);
        const std::string_view partie = sansBlancs(brut);
        if (partie.empty()) {
            c.erreur = "la liste " + entreGuillemets(liste) + " a une place vide entre deux virgules";
            c.indices.clear();
            return c;
        }
        // Cuts at the first dash, so "7-9-11" leaves "9-11" as its upper end, which is not a
        // number, and the interval is refused.
        const std::size_t tiret = partie.find('-');
        if (tiret == std::string_view::npos) {
            const int i = indiceDe(partie, nbModeles, c.erreur);
            if (i < 0) {
                c.indices.clear();
                return c;
            }
            c.indices.push_back(i);
        } else {
            const std::string_view a = sansBlancs(partie.substr(0, tiret));
            const std::string_view b = sansBlancs(partie.substr(tiret + 1));
            if (a.empty() || b.empty() || !entier(a) || !entier(b)) {
                c.erreur = entreGuillemets(partie) + " n'est pas un intervalle de numéros comme 7-9";
                c.indices.clear();
                return c;
            }
            // A reversed interval is not turned round silently: "9-7" is refused with "7-9" as the
            // suggestion.
            if (*entier(b) < *entier(a)) {
                c.erreur = "l'intervalle " + entreGuillemets(partie) + " finit avant de commencer : écrivez "
                           + std::string(b) + "-" + std::string(a);
                c.indices.clear();
                return c;
            }
            const int ia = indiceDe(a, nbModeles, c.erreur);
            // The upper end is looked up only when the lower one is good, so that erreur keeps the
            // message of the first wrong number.
            const int ib = ia < 0 ? -1 : indiceDe(b, nbModeles, c.erreur);
            if (ib < 0) {
                c.indices.clear();
                return c;
            }
            // Both ends are included: "7-9" adds 6, 7 and 8.
            for (int i = ia; i <= ib; ++i)
                c.indices.push_back(i);
        }
        // Tested after each part rather than at the end. A part adds at most nbModeles indices, so
        // a long run of repeated intervals stops soon after the limit.
        if (c.indices.size() > static_cast<std::size_t>(maxFichesListe)) {
            c.erreur = "la liste demande plus de " + std::to_string(maxFichesListe) + " fiches";
            c.indices.clear();
            return c;
        }
        if (virgule == std::string_view::npos)
            return c;
        debut = virgule + 1;
    }
}

// Draws n different models, or all of them when n is larger. The same graine gives the same draw
// with the same standard library; another library may spread the numbers differently.
std::vector<int> tireModeles(int n, int nbModeles, std::uint64_t graine)
{
    std::vector<int> tous(static_cast<std::size_t>(std::max(nbModeles, 0)));
    std::iota(tous.begin(), tous.end(), 0);
    const std::size_t k = std::min(tous.size(), static_cast<std::size_t>(std::max(n, 0)));
    std::mt19937_64 generateur(graine);
    // The first k places of a Fisher-Yates shuffle.
    for (std::size_t i = 0; i < k; ++i) {
        // Starting at i leaves the models already drawn in place, so none comes twice: for 2 out
        // of 5, the places are drawn from 0 to 4, then from 1 to 4. With no model k is 0, and
        // size() - 1 is not reached.
        std::uniform_int_distribution<std::size_t> place(i, tous.size() - 1);
        std::swap(tous[i], tous[place(generateur)]);
    }
    tous.resize(k);
    // Chance decides which models come, not their order, so the sheets follow the list.
    std::sort(tous.begin(), tous.end());
    return tous;
}

ChoixModeles modelesDemandes(const DemandeFiches& d, int nbModeles, bool fichierPresent, std::uint64_t graine)
{
    ChoixModeles c;
    // Comes before any reading of the list, so that the message speaks of the model file and not
    // of a number out of range.
    if (nbModeles <= 0) {
        c.erreur = fichierPresent ? "le fichier modeles.txt du dossier courant ne contient aucun modèle"
                                  : "il n'y a pas de fichier modeles.txt dans le dossier courant";
        return c;
    }
    if (d.catalogue)
        return analyseListe("tout", nbModeles);
    if (d.hasard > 0) {
        c.indices = tireModeles(d.hasard, nbModeles, graine);
        return c;
    }
    return analyseListe(d.liste.value_or(""), nbModeles);
}

// Returns the reason for refusing this output name, or nothing. A name that does not exist yet
// passes. The calls on paths take an error_code and so report a failure without throwing. The
// model file is recognised as a file, not by its spelling, so "./modeles.txt" or a link to it is
// refused as well.
std::string refusSortie(const std::string& sortie)
{
    namespace fs = std::filesystem;
    if (sortie.empty())
        return "le nom du fichier à écrire est vide";
    std::error_code e;
    // Through links: the file that a write would replace. A FIFO or a
    // device would be replaced by the PDF, which the rename of a write all
    // or nothing does to whatever stands there.
    const fs::file_status st = fs::status(sortie, e);
    if (fs::is_directory(st))
        return entreGuillemets(sortie) + " est un dossier, pas un fichier";
    if (fs::exists(st) && !fs::is_regular_file(st))
        return entreGuillemets(sortie) + " n'est pas un fichier ordinaire : choisissez un autre nom";
    // false, with e set, when either path does not exist
    if (fs::equivalent(sortie, nomFichierModeles, e))
        return entreGuillemets(sortie) + " est le fichier des modèles : choisissez un autre nom";
    return {};
}

PlanFiches planFiches(int carreauMm)
{
    PlanFiches plan;
    plan.carreauMm = std::clamp(carreauMm, carreauMinMm, carreauMaxMm);
    // Millimetres per twip, chosen so that one pitch measures exactly carreauMm on paper.
    const double f = plan.carreauMm / static_cast<double>(pasCellule);
    const RectTwips p1 = plateau1(), p2 = plateau2(), deux = reunion(p1, p2);
    // The boards keep their places of the window when both fit across the printable width;
    // otherwise board 2 goes under board 1 and the block gets taller.
    plan.coteACote = deux.width * f <= zoneImprimable.largeur;
    const double hauteur = hautPlateaux
                           + (plan.coteACote ? deux.height * f : p1.height * f + ecartPlateaux + p2.height * f);
    // As many equal bands as hold a block within their own margins.
    int n = 1;
    // Tries one more band as long as the block still fits. Say the page is 300 high, the margin 10
    // and the block 120: 300 / 2 - 20 = 130 holds it, 300 / 3 - 20 = 80 does not, so n is 2. One
    // block is planned in any case.
    while (hauteur <= hauteurPageMm / (n + 1) - 2 * margeMm)
        ++n;
    const double bande = hauteurPageMm / n;
    for (int k = 0; k < n; ++k) {
        PlanBloc b{};
        // The margin is counted inside the band, so each piece keeps its own once the page is cut.
        const double haut = k * bande + margeMm;
        b.cadre = {zoneImprimable.x, haut, zoneImprimable.largeur, hauteur};
        if (plan.coteACote) {
            const double x = zoneImprimable.x + (zoneImprimable.largeur - deux.width * f) / 2;
            // A single Passage for the four grids and both axes keeps the boards in line with each
            // other.
            const Passage passe{deux.left, deux.top, x, haut + hautPlateaux, f};
            placeGrilles(b, passe, {NumGrille::Text1, NumGrille::Text2, NumGrille::Text3, NumGrille::Text4});
            b.axe1 = passe(axeTwips1());
            b.axe2 = passe(axeTwips2());
        } else {
            // Each board is centred by its own width, and board 2 starts ecartPlateaux below the
            // foot of board 1.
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
        // Cuts fall between bands only: three blocks give two, at bande and 2 * bande.
        if (k > 0)
            plan.decoupes.push_back(k * bande);
    }
    return plan;
}

std::string titreFiche(int numero) { return "Modèle n° " + std::to_string(numero); }
std::string titreCorrige(int numero) { return "Corrigé – " + titreFiche(numero); }

// All the exercise pages come first, then the same pages again as corrections. Seven models at two
// a page make four pages, the last with one model, and eight with the corrections.
std::vector<PageFiches> pagesFiches(const std::vector<int>& indices, int blocsParPage, bool corrige)
{
    std::vector<PageFiches> pages;
    // At least 1, since a step of 0 would never end the loop over the indices.
    const std::size_t parPage = static_cast<std::size_t>(std::max(blocsParPage, 1));
    for (bool cle : {false, true}) {
        if (cle && !corrige)
            break;
        for (std::size_t k = 0; k < indices.size(); k += parPage) {
            PageFiches p;
            p.corrige = cle;
            const std::size_t fin = std::min(indices.size(), k + parPage);
            p.modeles.assign(indices.begin() + static_cast<std::ptrdiff_t>(k),
                             indices.begin() + static_cast<std::ptrdiff_t>(fin));
            pages.push_back(std::move(p));
        }
    }
    return pages;
}

// Draws model grid 1 and its axis with the top left corner at (0, 0); planCatalogue moves a copy
// to each place.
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
    // The axis lies under the grid and is as wide, so its right and bottom edges are those of the
    // whole drawing.
    const double largeur = d.axe.droite();
    const double hauteur = d.axe.bas() + ecartNumero + hauteurNumero;
    const double pasColonne = zoneImprimable.largeur / colonnes;
    const double haut0 = zoneImprimable.y + hauteurTitreCatalogue + ecartTitre;
    const double pasLigne = hauteur + ecartLignes;
    // The last row needs no gap under it, hence the gap added before dividing. With 100 mm free,
    // rows of 20 and gaps of 6, 106 / 26 gives 4 rows, which take 98; 100 / 26 would give only 3.
    const int lignes = static_cast<int>((zoneImprimable.bas() - haut0 + ecartLignes) / pasLigne);

    PlanCatalogue plan;
    plan.titre = {zoneImprimable.x, zoneImprimable.y, zoneImprimable.largeur, hauteurTitreCatalogue};
    // Row by row, from left to right, so models placed in this order read like text.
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
            plan.vignettes.push_back(v);
        }
    return plan;
}

std::string titreCatalogue(int premier, int dernier)
{
    if (premier == dernier)
        return "Catalogue des modèles : n° " + std::to_string(premier);
    return "Catalogue des modèles : n° " + std::to_string(premier) + " à " + std::to_string(dernier);
}

// The ticks are sized from the member modeles_, since the parameter has been moved from by then.
// This needs modeles_ declared ahead of coches_ in the class, because members are initialised in
// order of declaration.
ChoixFiches::ChoixFiches(std::vector<std::string> modeles, int carreauMm, bool corrige)
    : modeles_(std::move(modeles)), coches_(modeles_.size(), false),
      carreauMm_(std::clamp(carreauMm, carreauMinMm, carreauMaxMm)), corrige_(corrige)
{
}

void ChoixFiches::toutCocher(bool oui) { std::fill(coches_.begin(), coches_.end(), oui); }

// Returns the indices in rising order, whatever the order of the ticks.
std::vector<int> ChoixFiches::cochees() const
{
    std::vector<int> v;
    for (std::size_t i = 0; i < coches_.size(); ++i)
        if (coches_[i])
            v.push_back(static_cast<int>(i));
    return v;
}

void ChoixFiches::choisitCarreau(int mm) { carreauMm_ = std::clamp(mm, carreauMinMm, carreauMaxMm); }

int ChoixFiches::nbPages() const
{
    // Planned anew at each call, because the size of the squares decides how many blocks a page
    // holds. With no tick there are 0 pages.
    const auto blocs = static_cast<int>(planFiches(carreauMm_).blocs.size());
    return static_cast<int>(pagesFiches(cochees(), blocs, corrige_).size());
}

std::string ChoixFiches::etat() const
{
    const auto n = static_cast<int>(cochees().size());
    // Past this point at least one page exists, so only the singular and the plural remain: one
    // model with its correction reads "1 modèle coché : 2 pages.".
    if (n == 0)
        return "Aucun modèle coché.";
    const int pages = nbPages();
    return std::to_string(n) + (n == 1 ? " modèle coché : " : " modèles cochés : ") + std::to_string(pages)
           + (pages == 1 ? " page." : " pages.");
}

} // namespace plivarel
