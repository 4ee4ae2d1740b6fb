#include "app/qt/vue_grille.h"

#include "app/qt/fenetre.h"
#include "app/qt/pixels.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace plivarel {

namespace {

const QColor bordSombre(128, 128, 128);
const QColor bordClair(192, 192, 192);

} // namespace

VueGrille::VueGrille(FenetreForm1& fenetre, NumGrille g, QWidget* parent)
    : QWidget(parent), fenetre_(fenetre), numero_(g), rect_(rectQt(rectGrille(g)))
{
    static const char* const noms[] = {"Text1", "Text2", "Text3", "Text4"};
    setObjectName(QString::fromLatin1(noms[static_cast<int>(g)]));
    setGeometry(rect_);
    // The cells cover the whole widget: a repaint of a cell need not
    // repaint the surface beneath it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    const RectTwips grille = rectGrille(g);
    focus_ = celluleSousTwips(g, grille.left + coteCellule / 2, grille.top + coteCellule / 2);
}

const Grille& VueGrille::grille() const { return fenetre_.form().grille(numero_); }

QRect VueGrille::rectLocal(int i) const
{
    return rectQt(rectCellule(numero_, i)).translated(-rect_.topLeft());
}

int VueGrille::ligne(int i) const { return placeEcran(numero_, i).ligne + 1; }

int VueGrille::colonne(int i) const { return placeEcran(numero_, i).colonne + 1; }

int VueGrille::voisine(int i, int dx, int dy) const
{
    const RectTwips r = rectCellule(numero_, i);
    const int j = celluleSousTwips(numero_, r.left + coteCellule / 2 + dx * pasCellule,
                                   r.top + coteCellule / 2 + dy * pasCellule);
    return j < 0 ? i : j;
}

void VueGrille::clique(int i) { fenetre_.clicCellule(numero_, i); }

void VueGrille::setCelluleFocus(int i)
{
    if (i < 0 || i >= nbCellules || i == focus_)
        return;
    // The mark shows only while the grid has the focus.
    if (hasFocus())
        update(rectLocal(focus_));
    focus_ = i;
    if (hasFocus()) {
        update(rectLocal(focus_));
        annonceFocus();
    }
}

void VueGrille::annonceFocus()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent ev(this, QAccessible::Focus);
    ev.setChild(focus_);
    QAccessible::updateAccessibility(&ev);
}

void VueGrille::suitOuverture()
{
    bool ouverte = false;
    for (const Cellule& c : grille().cellules)
        ouverte = ouverte || c.ouverte;
    // Only the keyboard moves the focus onto a grid: a mouse click paints
    // without leaving a focus mark behind.
    setFocusPolicy(ouverte ? Qt::TabFocus : Qt::NoFocus);
    if (!ouverte && hasFocus()) {
        focusNextChild();
        if (hasFocus())
            clearFocus();
    }
}

void VueGrille::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // The cells are drawn in device pixels. At a fractional scale, logical
    // edges fall on half pixels and come out one pixel thick here, two
    // there; rounding each twips edge to a device pixel keeps every cell
    // edge whole and every pitch as even as the scale allows. At scale 1
    // this is the logical layout itself.
    const double dpr = devicePixelRatioF();
    const QTransform logique = p.deviceTransform();
    const long gauche = std::lround(logique.dx());
    const long haut = std::lround(logique.dy());
    // World coordinates become whole device pixels from the widget's corner,
    // itself rounded to a pixel.
    p.setWorldTransform(
        QTransform::fromTranslate(static_cast<double>(gauche), static_cast<double>(haut)) *
        logique.inverted());
    const RectTwips tout = rectGrille(numero_);
    auto enPixels = [dpr](int twips) {
        return static_cast<int>(std::lround(twips * dpr / twipsParPixel));
    };
    auto rectAppareil = [&](int i) {
        const RectTwips r = rectCellule(numero_, i);
        const int x = enPixels(r.left) - enPixels(tout.left);
        const int y = enPixels(r.top) - enPixels(tout.top);
        return QRect(x, y, enPixels(r.right()) - enPixels(tout.left) - x,
                     enPixels(r.bottom()) - enPixels(tout.top) - y);
    };
    // The widget, rounded to whole pixels, may reach one pixel past the last
    // rounded twips edge: the outer cells stretch to it, or that line would
    // stay unpainted.
    const int largeur = static_cast<int>(std::lround(logique.dx() + width() * dpr) - gauche);
    const int hauteur = static_cast<int>(std::lround(logique.dy() + height() * dpr) - haut);
    // The edge is as wide as the overlap of two neighbours, so the edge of
    // the cell on top hides the other's whole: one line between two cells,
    // as at scale 1.
    const int trait = std::max(1, enPixels(coteCellule) - enPixels(pasCellule));

    const Grille& g = grille();
    // Increasing index order: along the overlap of two neighbours the higher
    // index lies on top, as celluleSousPixel expects.
    for (int i = 0; i < nbCellules; ++i) {
        if (!rectLocal(i).intersects(e->rect()))
            continue;
        QRect r = rectAppareil(i);
        if (rectCellule(numero_, i).right() == tout.right())
            r.setRight(largeur - 1);
        if (rectCellule(numero_, i).bottom() == tout.bottom())
            r.setBottom(hauteur - 1);
        p.fillRect(r, couleurQt(rgb(g[i].couleur)));
        // A thin sunken edge.
        p.fillRect(r.x(), r.y(), r.width(), trait, bordSombre);
        p.fillRect(r.x(), r.y(), trait, r.height(), bordSombre);
        p.fillRect(r.x() + trait, r.y() + r.height() - trait, r.width() - trait, trait, bordClair);
        p.fillRect(r.x() + r.width() - trait, r.y() + trait, trait, r.height() - trait, bordClair);
    }
    if (hasFocus()) {
        // A black and white dashed frame shows on any cell colour and leaves
        // most of the face uncovered.
        auto aLEchelle = [dpr](int pixels) { return static_cast<int>(std::lround(pixels * dpr)); };
        const QRect r = rectAppareil(focus_).adjusted(aLEchelle(4), aLEchelle(4), -aLEchelle(5),
                                                      -aLEchelle(5));
        p.setPen(QPen(Qt::white, aLEchelle(2)));
        p.drawRect(r);
        QPen tirets(Qt::black, aLEchelle(2), Qt::CustomDashLine);
        tirets.setDashPattern({2, 2});
        p.setPen(tirets);
        p.drawRect(r);
    }
}

void VueGrille::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    const QPoint client = e->position().toPoint() + rect_.topLeft();
    const int i = celluleSousPixel(numero_, client.x(), client.y());
    if (i < 0 || !grille()[i].ouverte)
        return;
    setCelluleFocus(i);
    clique(i);
}

void VueGrille::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Left: setCelluleFocus(voisine(focus_, -1, 0)); break;
    case Qt::Key_Right: setCelluleFocus(voisine(focus_, 1, 0)); break;
    case Qt::Key_Up: setCelluleFocus(voisine(focus_, 0, -1)); break;
    case Qt::Key_Down: setCelluleFocus(voisine(focus_, 0, 1)); break;
    case Qt::Key_Space:
        if (!e->isAutoRepeat())
            clique(focus_);
        break;
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

void VueGrille::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    update(rectLocal(focus_));
    annonceFocus();
}

void VueGrille::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    update(rectLocal(focus_));
}

} // namespace plivarel
