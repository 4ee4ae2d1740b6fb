#pragma once
// What the window needs from Qt before and while it first shows, done so
// that the first paint comes fast: fonts found without a search through
// every installed font, no image plugin loaded for an icon, and the window
// placed at the centre of its screen by itself.

#include "app/disposition.h"
#include "app/tableau.h"

#include <QFont>
#include <QIcon>

class QWidget;

namespace plivarel {

// Once per application, before the first window: the Comic fonts' stand-in,
// the grids' accessible interfaces and the window's style.
void prepareApplication();

// The window's icon, from the XPM compiled into the program.
QIcon iconeFenetre();

// A font of the window's table, sized in pixels so that it scales with the
// layout. A size of 0 is the default interface font.
QFont policePixels(const Police& police);

// Places a top-level widget, its frame included as far as the platform
// knows it before the window is mapped, at the centre of the available
// area of its screen. No window manager may be there to do it.
void centreSurEcran(QWidget& fenetre);

// Places a top-level widget scaled for the whiteboard (app/tableau.h): in
// the middle of the available area that ecran describes, its frame wholly
// inside. Qt knows no frame before the window is mapped, so it places the
// client window itself, at the logical coordinates given. A window taller
// than the one the factor was computed for keeps its frame's top there and
// passes the bottom.
void placeTableau(QWidget& fenetre, const EcranTableau& ecran);

} // namespace plivarel
