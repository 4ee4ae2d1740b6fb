// The teacher's side of the window: the password-protected buttons that
// append the drawn pattern to the model file and delete the current model.
// Both rewrite the whole file from the list in memory and reload it.

#include "app/form1.h"

namespace plivarel {

void Form1::afficheBG_Click()
{
    std::string saisie = bureau_.saisieCachee(textes::messageMotDePasse, textes::titreMotDePasse);
    if (motDePasse_.verifie(saisie)) {
        montre(Bouton::sauve, true);
        montre(Bouton::supprime, true);
    }
}

void Form1::cacheBG_Click()
{
    montre(Bouton::sauve, false);
    montre(Bouton::supprime, false);
}

void Form1::sauve_Click()
{
    const int n = nbModeles;
    // A rewrite from a list that stopped short of the file would drop the
    // file's last models; a full list has no slot for a new one.
    if (fichierTropLong) {
        ecritCommente(textes::fichierTropLong);
        return;
    }
    if (n >= nbSlots) {
        ecritCommente(textes::listePleine);
        return;
    }
    std::string s;
    for (int i = 0; i < nbCellules; ++i)
        s += Text1[i].couleur == Couleur::Noir ? '1' : '0';
    modeles[static_cast<std::size_t>(n)] = s;
    const bool ecrit = ecritModeles(n);
    chargeModeles();
    ecritCommente(ecrit ? "Modèle : " + nombre(nbModeles) + " ajouté." : textes::ecritureImpossible);
}

void Form1::supprime_Click()
{
    const int n = nbModeles;
    const int k = numModele;
    if (fichierTropLong) {
        ecritCommente(textes::fichierTropLong);
        return;
    }
    // The shift pulls slot n, just past the last model, into slot n - 1;
    // with 1001 models that slot does not exist and reads as empty. It is
    // never written back anyway.
    if (k >= 0) {
        for (int i = k; i <= n - 1; ++i)
            modeles[static_cast<std::size_t>(i)] =
                i + 1 < nbSlots ? modeles[static_cast<std::size_t>(i + 1)] : std::string();
    }
    nbModeles = n - 2; // the index of the last model to keep
    const bool ecrit = ecritModeles(n - 2);
    chargeModeles();
    ecritCommente(ecrit ? "Modèle " + nombre(k) + " supprimé." : textes::ecritureImpossible);
}

} // namespace plivarel
