#pragma once
// The real window on a temporary folder holding a known model file, started
// as the program starts it.

#include "app/qt/bureau_qt.h"
#include "app/qt/demarrage.h"
#include "app/qt/fenetre.h"
#include "app/qt/vue_grille.h"
#include "tests/support/outils.h"

#include <QPushButton>
#include <QTest>

#include <memory>

namespace plivarel::test {

struct Banc {
    explicit Banc(const std::vector<std::string>& modeles)
    {
        ecritFichier("modeles.txt", fichierDe(modeles));
        traduitQt();
        fenetre = std::make_unique<FenetreForm1>(bureau, MotDePasse(reglageDistribue()));
        bureau.setFenetre(fenetre.get());
        fenetre->demarre();
        // An activation repaints the whole window; let it pass before a test
        // watches what is painted.
        fenetre->activateWindow();
        if (!QTest::qWaitForWindowActive(fenetre.get()))
            qFatal("window not active");
        QTest::qWait(20);
    }

    Form1& form() { return fenetre->form(); }
    VueGrille* vue(NumGrille g) { return fenetre->vueGrille(g); }
    QPushButton* bouton(Bouton b) { return fenetre->bouton(b); }

    // The centre of cell i in its grid widget's coordinates.
    QPoint centre(NumGrille g, int i) { return vue(g)->rectLocal(i).center(); }

    DossierTemporaire dossier;
    BureauQt bureau;
    std::unique_ptr<FenetreForm1> fenetre;
};

// Three models that differ in every corner.
inline std::vector<std::string> troisModeles()
{
    return {modeleAvec({0, 44}), modeleAvec({8, 36}), modeleAvec({0, 8, 20, 36, 44})};
}

} // namespace plivarel::test
