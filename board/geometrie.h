#pragma once
// Where everything of the boards stands, in twips (1/1440 inch) from the
// top-left corner of the window's client area. 15 twips make one pixel at
// 96 dots per inch; other densities are Qt's device pixel ratio, so the
// whole layout scales together.
//
// The layout carries the whole geometry of the exercise: cell i of an answer
// grid stands at the mirror image of cell i of its model grid, and cell i of
// model grid 2 where cell i of model grid 1 goes under a quarter turn
// counter-clockwise. No code computes a mirror or a turn.

#include "board/couleur.h"
#include "board/grille.h"

#include <array>

namespace plivarel {

struct RectTwips {
    int left, top, width, height;
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr bool contient(int x, int y) const
    {
        return x >= left && x < right() && y >= top && y < bottom();
    }
    constexpr bool operator==(const RectTwips&) const = default;
};

// A rectangle in device-independent pixels, edges rounded separately so that
// neighbouring rectangles that touch in twips touch in pixels.
struct RectPixels {
    int x, y, w, h;
    constexpr bool contient(int px, int py) const
    {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
    constexpr bool operator==(const RectPixels&) const = default;
};

inline constexpr int twipsParPixel = 15;
inline constexpr int largeurClient = 8412;
inline constexpr int hauteurClient = 6204;
inline constexpr int pasCellule = 360;  // neighbouring cells overlap by 12
inline constexpr int coteCellule = 372;

// Nearest pixel; all places of the window are positive.
constexpr int versPixel(int twips) { return (twips + twipsParPixel / 2) / twipsParPixel; }

constexpr RectPixels versPixels(RectTwips r)
{
    const int x = versPixel(r.left);
    const int y = versPixel(r.top);
    return {x, y, versPixel(r.right()) - x, versPixel(r.bottom()) - y};
}

// The index rule of a grid: with d = i / 9 (the line, 0 farthest from the
// axis) and p = i % 9 (the place along the axis), a cell stands at
//   left = left0 + gaucheParP * p + gaucheParD * d
//   top  = top0  + hautParP  * p + hautParD  * d
struct RegleGrille {
    int left0, gaucheParP, gaucheParD;
    int top0, hautParP, hautParD;
};

inline constexpr std::array<RegleGrille, 4> reglesGrilles{{
    {4680, 360, 0, 2040, 0, 360},   // Text1: cell 0 top-left, rows downwards
    {4680, 360, 0, 5400, 0, -360},  // Text2: cell 0 bottom-left, rows upwards
    {360, 0, 360, 5160, -360, 0},   // Text3: cell 0 bottom-left, columns rightwards
    {3720, 0, -360, 5160, -360, 0}, // Text4: cell 0 bottom-right, columns leftwards
}};

// Rectangle of cell i (0 to 44) of grid g.
constexpr RectTwips rectCellule(NumGrille g, int i)
{
    const RegleGrille& r = reglesGrilles[static_cast<std::size_t>(g)];
    const int d = i / 9;
    const int p = i % 9;
    return {r.left0 + r.gaucheParP * p + r.gaucheParD * d,
            r.top0 + r.hautParP * p + r.hautParD * d, coteCellule, coteCellule};
}

// The smallest rectangle holding all 45 cells of grid g.
constexpr RectTwips rectGrille(NumGrille g)
{
    RectTwips a = rectCellule(g, 0);
    int l = a.left, t = a.top, r = a.right(), b = a.bottom();
    for (int i = 1; i < nbCellules; ++i) {
        const RectTwips c = rectCellule(g, i);
        l = c.left < l ? c.left : l;
        t = c.top < t ? c.top : t;
        r = c.right() > r ? c.right() : r;
        b = c.bottom() > b ? c.bottom() : b;
    }
    return {l, t, r - l, b - t};
}

// Where cell i of grid g stands as the pupil sees it: its row from the top
// and its column from the left, both from 0.
struct PlaceEcran {
    int ligne, colonne;
};
constexpr PlaceEcran placeEcran(NumGrille g, int i)
{
    const RectTwips tout = rectGrille(g);
    const RectTwips c = rectCellule(g, i);
    return {(c.top - tout.top) / pasCellule, (c.left - tout.left) / pasCellule};
}

// Cells are painted in increasing index order, so along the 12-twip overlap
// of two neighbours the higher index lies on top and takes the click.

// The cell of grid g under a point in twips, or -1.
constexpr int celluleSousTwips(NumGrille g, int x, int y)
{
    for (int i = nbCellules - 1; i >= 0; --i)
        if (rectCellule(g, i).contient(x, y))
            return i;
    return -1;
}

// The cell of grid g under a pixel of the client area, or -1. Uses the same
// rounded rectangles as the painting, so the cell clicked is the cell seen.
constexpr int celluleSousPixel(NumGrille g, int x, int y)
{
    for (int i = nbCellules - 1; i >= 0; --i)
        if (versPixels(rectCellule(g, i)).contient(x, y))
            return i;
    return -1;
}

// The six shapes drawn beneath the labels and the cells, lowest first.
enum class Forme { Shape1, Shape2, Shape3, Shape4, Shape5, Shape6 };

struct Dessin {
    Forme forme;
    RectTwips rect;
    bool arrondi;       // rounded rectangle
    Rgb remplissage;    // initial fill; only Shape4 and Shape6 ever change
    bool bordureRouge;  // 5-pixel red border, else the 1-pixel default outline
};

inline constexpr std::array<Dessin, 6> formes{{
    {Forme::Shape1, {4440, 3840, 3732, 132}, false, rouge, false},  // axis of board 1
    {Forme::Shape2, {2160, 1800, 132, 4212}, true, rouge, false},   // axis of board 2
    {Forme::Shape3, {4440, 1680, 3732, 2172}, true, orange, true},  // behind Text1
    {Forme::Shape4, {4440, 3960, 3732, 2172}, true, rgb(Couleur::JauneClair), true}, // behind Text2
    {Forme::Shape5, {120, 1920, 2052, 3972}, true, orange, true},   // behind Text3
    {Forme::Shape6, {2280, 1920, 2052, 3972}, true, rgb(Couleur::JauneClair), true}, // behind Text4
}};

inline constexpr int largeurBordure = 5; // pixels, of the four frames

constexpr const Dessin& dessin(Forme f) { return formes[static_cast<std::size_t>(f)]; }

} // namespace plivarel
