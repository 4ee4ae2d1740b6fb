#pragma once
// The client area: the black background, the six shapes and the four
// labels, all painted by one widget beneath the buttons, the status box and
// the grids. It reads the fills of the two answer frames from the boards.

#include "app/fenetre/disposition.h"
#include "board/plateau.h"

#include <QWidget>

class QPainter;

namespace plivarel {

class Surface : public QWidget {
    Q_OBJECT
public:
    // plateau must outlive the widget; it is read at every paint.
    Surface(const Plateau& plateau, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const Plateau& plateau_;
};

// What the surface paints within zone, in its own coordinates: the
// background, the shapes with plateau's frame fills, the labels in the
// colours of couleurs.
void peintSurface(QPainter& p, const Plateau& plateau, const QPalette& couleurs, const QRect& zone);

} // namespace plivarel
