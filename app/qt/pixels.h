#pragma once
// From the board's twips and palette to what Qt paints with.

#include "board/couleur.h"
#include "board/geometrie.h"

#include <QColor>
#include <QRect>

namespace plivarel {

inline QColor couleurQt(Rgb c) { return QColor(c.r, c.g, c.b); }

// A rectangle of the window in logical pixels, as versPixels rounds it.
inline QRect rectQt(RectTwips r)
{
    const RectPixels p = versPixels(r);
    return QRect(p.x, p.y, p.w, p.h);
}

} // namespace plivarel
