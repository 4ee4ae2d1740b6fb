/*
 * Holds the part of the window's logic that starts it up, writes its status text and shows its two
 * help boxes. Handlers change only the state inherited from EtatForm1, while message boxes and the
 * end of the program go through Bureau. Form_Load has to run first, because it loads the models
 * and puts the buttons and boards in their starting state.
 */
#include "app/form1.h"

#include "plivarel_config.h"

namespace plivarel {

Grille& EtatForm1::grille(NumGrille g)
{
    switch (g) {
    case NumGrille::Text1: return Text1;
    case NumGrille::Text2: return Text2;
    case NumGrille::Text3: return Text3;
    case NumGrille::Text4: break;
    }
    return Text4;
}

const Grille& EtatForm1::grille(NumGrille g) const
{
    // Casting const away is sound here because the other overload only picks a reference and
    // writes nothing, and the result leaves as const again.
    return const_cast<EtatForm1*>(this)->grille(g);
}

std::string nombre(int n)
{
    // Appending, not operator+ on a literal: GCC 12 at -O3 warns falsely
    // (-Wrestrict) on the latter, which breaks release builds with -Werror.
    std::string s = n < 0 ? std::string() : std::string(" ");
    // to_string supplies the minus sign itself, so 12 becomes " 12" and -12 becomes "-12".
    s += std::to_string(n);
    return s;
}

std::string titreFenetre()
{
    return std::string("Plivarel") + std::string(blancsTitre) + PLIVAREL_CREDIT;
}

Form1::Form1(Bureau& bureau, MotDePasse motDePasse)
    : bureau_(bureau), motDePasse_(std::move(motDePasse))
{
}

void Form1::montre(Bouton b, bool visible)
{
    visibles[static_cast<std::size_t>(b)] = visible;
}

void Form1::ecritCommente(std::string texte)
{
    // Assigning Commente elsewhere would leave the count unmoved, and the view would not redraw
    // the box.
    Commente = std::move(texte);
    ++ecrituresCommente;
}

// The namespace qualifier is required: unqualified, the name would find this member, which takes
// no argument.
void Form1::chargeModeles() { plivarel::chargeModeles(*this); }

bool Form1::ecritModeles(int dernier) { return plivarel::ecritModeles(*this, dernier); }

void Form1::Form_Load()
{
    montre(Bouton::sauve, false);
    montre(Bouton::supprime, false);
    chargeModeles();
    // The second model becomes current, but nothing is painted from it.
    numModele = 1;
    ouvrePourDessiner();
    montre(Bouton::corriger, false);
    // Must follow chargeModeles, which fills nbModeles.
    ecritCommente("Modèles : " + nombre(nbModeles));
}

void Form1::Quitter_Click()
{
    // Every change to the model file was written when it was made.
    bureau_.termine();
}

std::string Form1::corpsAide()
{
    const char cr = '\r';
    std::string s = "Plivarel:   CP CE1";
    s += cr;
    s += cr;
    s += "Il faut créer ou choisir un modèle et construire son symétrique en cliquant "
         "sur les autres quadrillages. ";
    s += cr;
    s += "Version pour Windows 98";
    s += cr;
    s += cr;
    s += "Pour plus de détails, consulter le fichier Manuel.txt .";
    return s;
}

std::string Form1::corpsAPropos()
{
    const char cr = '\r';
    std::string s = "Plivarel";
    s += cr;
    s += "Version 1   pour Windows 98";
    s += cr;
    s += PLIVAREL_CREDIT;
    s += cr;
    s += PLIVAREL_LICENCE;
    s += cr;
    s += cr;
    s += "Mise à jour sur le Net:";
    s += cr;
    s += PLIVAREL_PAGE;
    s += cr;
    s += "Contact mail:";
    s += cr;
    s += PLIVAREL_CONTACT;
    return s;
}

void Form1::aide_Click() { bureau_.boiteMessage(corpsAide(), textes::titreAide); }

void Form1::about_Click() { bureau_.boiteMessage(corpsAPropos(), textes::titreAPropos); }

} // namespace plivarel
