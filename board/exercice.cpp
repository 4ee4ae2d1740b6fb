// The pupil's side of the window: cell painting, the exercise modes and the
// check. Every pass over a grid runs the index from 0 up to 44, and cells of
// two grids are paired by equal index; the layout puts them at the mirrored
// or turned places.

#include "app/form1.h"

namespace plivarel {

// Toggles with no test of the index or of whether the cell is open; clicCellule makes both tests
// before it comes here.
void Form1::bascule(Grille& g, int i)
{
    // The namespace must be spelled out, because this member function hides the colour function of
    // the same name.
    g[i].couleur = plivarel::bascule(g[i].couleur);
}

void Form1::Text1_Click(int i)
{
    bascule(Text1, i);
    // Model grid 2 follows the drawing, so the turned copy grows with it.
    Text3[i].couleur = Text1[i].couleur;
}

void Form1::Text2_Click(int i) { bascule(Text2, i); }
void Form1::Text3_Click(int i) { bascule(Text3, i); }
void Form1::Text4_Click(int i) { bascule(Text4, i); }

// The gate for clicks on cells. The range test comes first because the grid's index operator
// checks nothing, so -1 or 45 must stop here before the cell is read. A closed cell then drops the
// click.
void Form1::clicCellule(NumGrille g, int i)
{
    if (i < 0 || i >= nbCellules || !grille(g)[i].ouverte)
        return;
    switch (g) {
    case NumGrille::Text1: Text1_Click(i); break;
    case NumGrille::Text2: Text2_Click(i); break;
    case NumGrille::Text3: Text3_Click(i); break;
    case NumGrille::Text4: Text4_Click(i); break;
    }
}

// Text3 stays closed because Text1_Click fills it; a click of its own would break the match with
// Text1. All cells start white, so the two model grids are equal from the first stroke.
void Form1::ouvrePourDessiner()
{
    for (int i = 0; i < nbCellules; ++i) {
        Text1[i].ouverte = true;
        Text2[i].ouverte = true;
        Text3[i].ouverte = false;
        Text4[i].ouverte = true;
        Text1[i].couleur = Couleur::BlancBrillant;
        Text2[i].couleur = Couleur::BlancBrillant;
        Text3[i].couleur = Couleur::BlancBrillant;
        Text4[i].couleur = Couleur::BlancBrillant;
    }
}

void Form1::libre_Click()
{
    montre(Bouton::corriger, false);
    montre(Bouton::libre, true);
    montre(Bouton::modele, true);
    montre(Bouton::Corrige, true);
    ouvrePourDessiner();
    Shape4 = Couleur::JauneClair;
    Shape6 = Couleur::JauneClair;
    ecritCommente(textes::modeLibre);
}

void Form1::afficheModele(const std::string& s)
{
    for (int i = 0; i < nbCellules; ++i) {
        // Only a '0' gives white; another character, or a place past the end of the string, gives
        // black. With "010", cells 0 and 2 are white, and cell 1 and cells 3 to 44 are black.
        const bool blanc = static_cast<std::size_t>(i) < s.size() && s[static_cast<std::size_t>(i)] == '0';
        const Couleur c = blanc ? Couleur::BlancBrillant : Couleur::Noir;
        Text1[i].couleur = c;
        Text3[i].couleur = c;
    }
}

void Form1::prepareExercice()
{
    // numModele is used here unchecked, so each caller must first bring it into range. It counts
    // from 0, while the status text counts from 1.
    const std::string s = modeles[static_cast<std::size_t>(numModele)];
    montre(Bouton::corriger, false);
    montre(Bouton::libre, true);
    montre(Bouton::modele, true);
    montre(Bouton::Corrige, true);
    for (int i = 0; i < nbCellules; ++i) {
        Text1[i].ouverte = false;
        Text2[i].ouverte = true;
        Text3[i].ouverte = false;
        Text4[i].ouverte = true;
    }
    for (int i = 0; i < nbCellules; ++i) {
        Text2[i].couleur = Couleur::BlancBrillant;
        Text4[i].couleur = Couleur::BlancBrillant;
    }
    afficheModele(s);
    Shape4 = Couleur::JauneClair;
    Shape6 = Couleur::JauneClair;
    ecritCommente("Modèle n° " + nombre(numModele + 1) + "/" + nombre(nbModeles));
}

void Form1::modele_Click()
{
    chargeModeles();
    // The draw comes after the reload, so it uses the count of the list just loaded. With 1001
    // models and a draw of 0.5, 500.5 is cut to 500, shown as 501/1001.
    numModele = indiceTire(nbModeles, hasard_.suivant());
    prepareExercice();
}

void Form1::suivant_Click()
{
    numModele = numModele + 1;
    // Past the last model the step wraps: with 1001 models, 1000 becomes 1001, then 0. On an empty
    // list it also ends at 0.
    if (numModele >= nbModeles)
        numModele = 0;
    prepareExercice();
}

void Form1::precedant_Click()
{
    numModele = numModele - 1;
    // Backwards from 0 with 1001 models, -1 becomes 1000.
    if (numModele < 0)
        numModele = nbModeles - 1;
    // On an empty list the step would leave the slots; stay on slot 0.
    if (numModele < 0)
        numModele = 0;
    prepareExercice();
}

void Form1::Corrige_Click()
{
    int erreurs1 = 0;
    for (int i = 0; i < nbCellules; ++i) {
        // The answer is saved before the mark overwrites it; corriger_Click needs the pupil's own
        // colour. A white answer to a black model cell is saved white, shown light red and counted
        // once.
        reponse1[static_cast<std::size_t>(i)] = Text2[i].couleur;
        if (Text1[i].couleur != Text2[i].couleur) {
            ++erreurs1;
            Text2[i].couleur = Couleur::RougeClair;
            Shape4 = Couleur::RougeClair;
        }
    }
    if (erreurs1 == 0)
        Shape4 = Couleur::VertClair;

    int erreurs2 = 0;
    for (int i = 0; i < nbCellules; ++i) {
        reponse2[static_cast<std::size_t>(i)] = Text4[i].couleur;
        if (Text3[i].couleur != Text4[i].couleur) {
            ++erreurs2;
            Text4[i].couleur = Couleur::RougeClair;
            Shape6 = Couleur::RougeClair;
        }
        Text1[i].ouverte = false;
        Text2[i].ouverte = false;
        Text3[i].ouverte = false;
        Text4[i].ouverte = false;
    }
    if (erreurs2 == 0)
        Shape6 = Couleur::VertClair;

    erreurs = erreurs1 + erreurs2;
    // With errors, only "corriger" is left visible of these six buttons, so the saved answers are
    // restored before anything else starts. Without errors the buttons stay as they were, and the
    // grids stay closed until another mode opens them.
    if (erreurs != 0) {
        montre(Bouton::corriger, true);
        montre(Bouton::libre, false);
        montre(Bouton::modele, false);
        montre(Bouton::Corrige, false);
        montre(Bouton::precedant, false);
        montre(Bouton::suivant, false);
    } else {
        bureau_.bip();
    }
    ecritCommente("Erreurs: " + nombre(erreurs));
}

// Undoes the marks of the last Corrige_Click, whose saved answers it reads. Wrong answers come
// back as the pupil left them, ready to be changed, while both frames keep the colours of that
// check.
void Form1::corriger_Click()
{
    montre(Bouton::corriger, false);
    montre(Bouton::libre, true);
    montre(Bouton::modele, true);
    montre(Bouton::Corrige, true);
    montre(Bouton::precedant, true);
    montre(Bouton::suivant, true);
    for (int i = 0; i < nbCellules; ++i) {
        Text1[i].ouverte = false;
        Text2[i].ouverte = true;
        Text3[i].ouverte = false;
        Text4[i].ouverte = true;
        Text2[i].couleur = reponse1[static_cast<std::size_t>(i)];
        Text4[i].couleur = reponse2[static_cast<std::size_t>(i)];
    }
}

} // namespace plivarel
