#pragma once
// One grid of 45 cells drawn by a single widget that covers the grid's
// rectangle. The cells are Form1's; this widget only paints them and turns
// a press or the keyboard into a click on a cell.

#include "board/geometrie.h"
#include "board/grille.h"

#include <QWidget>

namespace plivarel {

class FenetreForm1;

class VueGrille : public QWidget {
    Q_OBJECT
public:
    VueGrille(FenetreForm1& fenetre, NumGrille g, QWidget* parent);

    NumGrille numero() const { return numero_; }
    const Grille& grille() const;

    // Cell i in this widget's own coordinates.
    QRect rectLocal(int i) const;

    // The cell that the keyboard works on, 0 to 44. It starts at the cell
    // the pupil sees top-left.
    int celluleFocus() const { return focus_; }
    void setCelluleFocus(int i);

    // Called by the window after a handler: the grid takes the focus only
    // while it is open (grids are opened and closed whole).
    void suitOuverture();

    // The cell next to cell i in a screen direction (dx, dy of -1, 0 or 1),
    // or i itself at the grid's edge.
    int voisine(int i, int dx, int dy) const;

    // A click on cell i, from the mouse, the keyboard or an assistive tool.
    void clique(int i);

    // Row and column (from 1, from the top and the left on the screen).
    int ligne(int i) const;
    int colonne(int i) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void annonceFocus();

    FenetreForm1& fenetre_;
    NumGrille numero_;
    QRect rect_; // the grid in client pixels
    int focus_;
};

} // namespace plivarel
