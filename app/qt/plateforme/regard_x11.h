#pragma once
// The first look at the X screen that --tableau needs before QApplication
// exists, since the factor reaches Qt only through QT_SCALE_FACTOR.

#include "app/commande/affichage.h"
#include "app/tableau/tableau.h"

#include <optional>
#include <string>

namespace plivarel {

// What the X screen offers a new top-level window, seen before Qt starts.
struct RegardEcran {
    // The monitor where Qt opens its windows (the primary one), its
    // available area less the desktop's panels, and the frame that the
    // window manager will draw around a normal window (asked of it with
    // _NET_REQUEST_FRAME_EXTENTS; none without a window manager).
    EcranTableau ecran;
    // Whether the window manager gave the frame itself; false when it does
    // not answer that request and the frame is a common title bar and
    // border.
    bool cadreDonne = false;
    // The scale that Qt gives that screen by itself (Xft.dpi / 96), which
    // QT_SCALE_FACTOR multiplies.
    double facteurEcran = 1;
};

// One short connection to the X display named (empty: DISPLAY's), with no
// window shown; nothing when no X server answers. RandR, which tells the
// monitors apart, is opened only here, so that the drill never loads it
// itself; without it the whole X screen is the monitor.
std::optional<RegardEcran> regardeEcranX(const std::string& nom);

// What prepareTableau found, and the line it has for standard error.
struct PreparationTableau {
    // What was measured, for placeTableau (Qt learns the frame only once
    // the window is mapped); nothing when the screen could not be
    // measured, and the window then keeps its size.
    std::optional<EcranTableau> ecran;
    // "plivarel : tableau interactif, facteur 2.268 (zone de ...)\n", or
    // why the window keeps its size; empty when there is nothing to say (no
    // X server: the start-up that follows says so).
    std::string message;
};

// For --tableau, before QApplication: measures the X screen and sets
// QT_SCALE_FACTOR (over any value already there) so that the window with
// its frame fills the available area.
PreparationTableau prepareTableau(const Affichage& a);

} // namespace plivarel
