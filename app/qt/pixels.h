#pragma once
// From the core's twips, palette and UTF-8 texts to what Qt paints with.

#include "board/couleur.h"
#include "board/geometrie.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <string_view>

namespace plivarel {

inline QString texteQt(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline QColor couleurQt(Rgb c) { return QColor(c.r, c.g, c.b); }

// A rectangle of the window in logical pixels, as versPixels rounds it.
inline QRect rectQt(RectTwips r)
{
    const RectPixels p = versPixels(r);
    return QRect(p.x, p.y, p.w, p.h);
}

} // namespace plivarel
