#pragma once
// The main window Form1 as Qt widgets. All state lives in Form1; the window
// draws it, forwards every click to Form1's handler, and after each handler
// brings the widgets up to date with what changed.

#include "app/form1.h"
#include "app/qt/vue_grille.h"

#include <QMainWindow>

#include <array>

class QPlainTextEdit;
class QPushButton;

namespace plivarel {

class BoutonLibelle;

// The client area: the black background, the six shapes and the four labels
// all in one widget, beneath the buttons, the status box and the grids.
class Surface : public QWidget {
    Q_OBJECT
public:
    Surface(const EtatForm1& etat, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void peintForme(QPainter& p, const Dessin& d);
    void peintEtiquette(QPainter& p, const Placement& c);

    const EtatForm1& etat_;
};

class FenetreForm1 : public QMainWindow {
    Q_OBJECT
public:
    // bureau must outlive the window. The window's boxes open over it when
    // bureau is given it through BureauQt::setFenetre.
    FenetreForm1(Bureau& bureau, MotDePasse motDePasse, QWidget* parent = nullptr);
    ~FenetreForm1() override;

    // Runs Form_Load, draws its result, centres the window on its screen and
    // shows it.
    void demarre();

    Form1& form() { return form_; }
    const Form1& form() const { return form_; }

    VueGrille* vueGrille(NumGrille g) const { return grilles_[static_cast<std::size_t>(g)]; }
    QPushButton* bouton(Bouton b) const;
    QPlainTextEdit* commente() const { return commente_; }

    // Forwards a click on cell i of grid g (ignored when closed or not a
    // cell), then updates the view.
    void clicCellule(NumGrille g, int i);

    // Brings the widgets up to date with Form1 after a handler: only the
    // cells, frames, buttons and text that changed are touched.
    void synchronise();

private:
    struct Dessine {
        std::array<Grille, 4> grilles;
        Couleur Shape4, Shape6;
        std::array<bool, nbBoutons> visibles;
        unsigned ecrituresCommente;
    };

    void creeMenus();
    void creeControles();
    void ordreTabulation();
    // Runs a handler and then updates the view.
    template <typename F> void lance(F handler);
    void montreTout();
    void notifieCellule(NumGrille g, int i, bool etat);

    Form1 form_;
    Surface* surface_ = nullptr;
    std::array<VueGrille*, 4> grilles_{};
    std::array<BoutonLibelle*, nbBoutons> boutons_{};
    QPlainTextEdit* commente_ = nullptr;
    Dessine dessine_{};
};

// The fonts of the window, by size in points, as pixel sizes so that they
// scale with the layout.
QFont policePixels(const Police& police);

} // namespace plivarel
