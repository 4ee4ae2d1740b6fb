/*
 * Paints the fixed part of the window in three layers: a black ground, the shapes of formes, then
 * the labels of controles. Shapes and labels outside the area to repaint are skipped. Shape4 and
 * Shape6 take their fill from plateau_ at the moment of painting, so a colour changed there shows
 * only after a repaint.
 */
#include "app/qt/surface.h"

#include "app/qt/demarrage.h"
#include "app/qt/libelle.h"
#include "app/qt/pixels.h"

#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>

namespace plivarel {

Surface::Surface(const Plateau& plateau, QWidget* parent) : QWidget(parent), plateau_(plateau)
{
    setObjectName(QStringLiteral("Form1"));
    // Every pixel is painted: the background first, then what lies on it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void Surface::peintForme(QPainter& p, const Dessin& d)
{
    QColor fond = couleurQt(d.remplissage);
    if (d.forme == Forme::Shape4)
        fond = couleurQt(rgb(plateau_.Shape4));
    else if (d.forme == Forme::Shape6)
        fond = couleurQt(rgb(plateau_.Shape6));

    const QRectF r = rectQt(d.rect);
    // The outline lies inside the shape's rectangle.
    const double trait = d.bordureRouge ? largeurBordure : 1.0;
    // A pen is centred on its path, so the path moves in by half the pen's width. With a width of
    // 1, a shape 20 wide gets a path 19 wide, whose stroke covers exactly the 20.
    const QRectF dedans = r.adjusted(trait / 2, trait / 2, -trait / 2, -trait / 2);
    QPen pen(d.bordureRouge ? couleurQt(rouge) : palette().color(QPalette::WindowText), trait);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(fond);
    if (d.arrondi) {
        // A quarter of the shorter side, at most 12: a 40 by 100 shape gets 10, a 60 by 60 one
        // gets 12 and not 15.
        const double rayon = std::min(12.0, std::min(r.width(), r.height()) / 4.0);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.drawRoundedRect(dedans, rayon, rayon);
        p.setRenderHint(QPainter::Antialiasing, false);
    } else {
        p.drawRect(dedans);
    }
}

void Surface::peintEtiquette(QPainter& p, const Placement& c)
{
    const QRect r = rectQt(c.rect);
    QColor fond, encre;
    switch (c.controle) {
    case Controle::Label3:
        fond = couleurQt(bleuFonce);
        encre = couleurQt(rouge);
        break;
    case Controle::Label2:
        // The button panel: an empty box with a thin sunken border.
        qDrawShadePanel(&p, r, palette(), true, 1, nullptr);
        // Inset by the one-pixel border just drawn, which the fill would otherwise cover. The
        // return skips the caption.
        p.fillRect(r.adjusted(1, 1, -1, -1), palette().color(QPalette::Button));
        return;
    default:
        fond = couleurQt(orange);
        encre = palette().color(QPalette::ButtonText);
        break;
    }
    p.fillRect(r, fond);
    p.setPen(encre);
    p.setFont(policeQt(c.police));
    dessineLibelle(p, r, Qt::AlignHCenter | Qt::AlignTop, texteQt(c.libelle));
}

void Surface::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // Qt erases nothing beforehand for an opaque widget, so without this fill old pixels would
    // stay between the shapes.
    p.fillRect(e->rect(), Qt::black);
    for (const Dessin& d : formes)
        if (rectQt(d.rect).intersects(e->rect()))
            peintForme(p, d);
    for (const Placement& c : controles)
        if (c.genre == Genre::Etiquette && rectQt(c.rect).intersects(e->rect()))
            peintEtiquette(p, c);
}

} // namespace plivarel
