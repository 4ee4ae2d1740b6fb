/*
 * Holds the rules of the two boards as free functions on a Plateau, with no buttons or messages. A
 * mode function first sets which cells are open and what they show; verifie then compares each
 * answer grid with its model by equal index, and restaure takes its marks away. The answers saved
 * in the Plateau link these last two, so restaure only makes sense after verifie. Apart from
 * grille, these functions index cells directly and do not look at whether a cell is open.
 */
#include "board/plateau.h"

namespace plivarel {

Grille& Plateau::grille(NumGrille g)
{
    switch (g) {
    case NumGrille::Text1: return Text1;
    case NumGrille::Text2: return Text2;
    case NumGrille::Text3: return Text3;
    // Leaves the switch for the final return, so that every path returns a grid.
    case NumGrille::Text4: break;
    }
    return Text4;
}

const Grille& Plateau::grille(NumGrille g) const
{
    // Sharing the lookup this way is sound because the other overload writes nothing, and the
    // result is const again on return.
    return const_cast<Plateau*>(this)->grille(g);
}

void bascule(Grille& g, int i)
{
    // The inner call takes a colour, so it picks the overload for one colour and does not recurse.
    g[i].couleur = bascule(g[i].couleur);
}

void dessineModele(Plateau& p, int i)
{
    bascule(p.Text1, i);
    // Copied rather than toggled, so Text3 matches Text1 whatever it showed before.
    p.Text3[i].couleur = p.Text1[i].couleur;
}

void ouvrePourDessiner(Plateau& p)
{
    for (int i = 0; i < nbCellules; ++i) {
        p.Text1[i].ouverte = true;
        p.Text2[i].ouverte = true;
        p.Text3[i].ouverte = false;
        p.Text4[i].ouverte = true;
        p.Text1[i].couleur = Couleur::BlancBrillant;
        p.Text2[i].couleur = Couleur::BlancBrillant;
        p.Text3[i].couleur = Couleur::BlancBrillant;
        p.Text4[i].couleur = Couleur::BlancBrillant;
    }
}

void modeLibre(Plateau& p)
{
    ouvrePourDessiner(p);
    p.Shape4 = Couleur::JauneClair;
    p.Shape6 = Couleur::JauneClair;
}

void afficheModele(Plateau& p, std::string_view s)
{
    for (int i = 0; i < nbCellules; ++i) {
        const Couleur c = couleurModele(s, i);
        p.Text1[i].couleur = c;
        p.Text3[i].couleur = c;
    }
}

void prepareExercice(Plateau& p, std::string_view s)
{
    for (int i = 0; i < nbCellules; ++i) {
        p.Text1[i].ouverte = false;
        p.Text2[i].ouverte = true;
        p.Text3[i].ouverte = false;
        p.Text4[i].ouverte = true;
    }
    for (int i = 0; i < nbCellules; ++i) {
        p.Text2[i].couleur = Couleur::BlancBrillant;
        p.Text4[i].couleur = Couleur::BlancBrillant;
    }
    afficheModele(p, s);
    p.Shape4 = Couleur::JauneClair;
    p.Shape6 = Couleur::JauneClair;
}

// Returns the errors of both boards added up: 2 on board 1 and 1 on board 2 give 3. Each frame
// ends red or green, whatever its colour before.
int verifie(Plateau& p)
{
    int erreurs1 = 0;
    for (int i = 0; i < nbCellules; ++i) {
        // Saved before the mark below replaces it. A second call without restaure would save the
        // red marks as answers.
        p.reponse1[static_cast<std::size_t>(i)] = p.Text2[i].couleur;
        if (p.Text1[i].couleur != p.Text2[i].couleur) {
            ++erreurs1;
            p.Text2[i].couleur = Couleur::RougeClair;
            p.Shape4 = Couleur::RougeClair;
        }
    }
    if (erreurs1 == 0)
        p.Shape4 = Couleur::VertClair;

    int erreurs2 = 0;
    for (int i = 0; i < nbCellules; ++i) {
        p.reponse2[static_cast<std::size_t>(i)] = p.Text4[i].couleur;
        if (p.Text3[i].couleur != p.Text4[i].couleur) {
            ++erreurs2;
            p.Text4[i].couleur = Couleur::RougeClair;
            p.Shape6 = Couleur::RougeClair;
        }
        // Closed here, in board 2's pass: every check ends with all four
        // grids closed, errors or not.
        p.Text1[i].ouverte = false;
        p.Text2[i].ouverte = false;
        p.Text3[i].ouverte = false;
        p.Text4[i].ouverte = false;
    }
    if (erreurs2 == 0)
        p.Shape6 = Couleur::VertClair;

    p.erreurs = erreurs1 + erreurs2;
    return p.erreurs;
}

// Model colours, frames and the error count are left as verifie set them.
void restaure(Plateau& p)
{
    for (int i = 0; i < nbCellules; ++i) {
        p.Text1[i].ouverte = false;
        p.Text2[i].ouverte = true;
        p.Text3[i].ouverte = false;
        p.Text4[i].ouverte = true;
        p.Text2[i].couleur = p.reponse1[static_cast<std::size_t>(i)];
        p.Text4[i].couleur = p.reponse2[static_cast<std::size_t>(i)];
    }
}

// The result has 45 characters, in index order; only exact black gives '1'.
std::string motifModele1(const Plateau& p)
{
    std::string s;
    s.reserve(nbCellules);
    for (int i = 0; i < nbCellules; ++i)
        s += p.Text1[i].couleur == Couleur::Noir ? '1' : '0';
    return s;
}

} // namespace plivarel
