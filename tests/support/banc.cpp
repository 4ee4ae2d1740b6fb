/*
 * Turns step texts into direct calls of Form1's handlers, after a start-up in the current folder.
 * Banc inherits DossierDeDepart first, so the model file is in place before Form_Load runs.
 */
#include "tests/support/banc.h"

#include "tests/support/pas.h"

#include <stdexcept>

namespace plivarel::test {

Fenetre::Fenetre(const std::string& reglage, TemoinExercice* temoin) : f(bureau, reglagesDeTest(reglage), temoin)
{
    f.Form_Load();
}

void Fenetre::joue(std::string_view texte)
{
    // The whole text is parsed before the first step, so a bad word throws with nothing clicked.
    for (const Pas& p : lisPas(texte)) {
        switch (p.genre) {
        case Pas::Genre::bouton:
            if (!f.visible(p.bouton))
                throw std::logic_error("step \"" + p.mot + "\" on a hidden button");
            (f.*rangBouton(p.bouton).clic)();
            break;
        case Pas::Genre::menu:
            for (const ArticleMenu& a : articlesMenu)
                if (std::string_view(a.nom) == p.article)
                    (f.*a.choix)();
            break;
        case Pas::Genre::cellule:
            f.clicCellule(p.grille, p.indice);
            break;
        }
    }
}

void Fenetre::clique(NumGrille g, const std::string& cellules) { cliqueMotif(f, g, cellules); }

DossierDeDepart::DossierDeDepart(const Fichier& fichier)
{
    // Presence counts, not length: octets("") still writes an empty file, aucun() writes none.
    if (fichier.contenu())
        ecritFichier(nomFichierModeles, *fichier.contenu());
}

} // namespace plivarel::test
