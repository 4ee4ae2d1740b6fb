#pragma once
// Before and while Qt connects to the display: the display servers asked
// directly (xcb, a Unix socket), so that a start-up without a screen ends in
// one French line and status 2 instead of Qt's abort; and the first look at
// the X screen that --tableau needs before QApplication exists, since the
// factor reaches Qt only through QT_SCALE_FACTOR.

#include "app/affichage.h"
#include "app/tableau.h"

#include <QtGlobal>

#include <optional>
#include <string>
#include <vector>

namespace plivarel {

// Whether an X server takes a connection at this display name (empty:
// DISPLAY's), authorisation included.
bool ecranXRepond(const std::string& nom);

// Whether a Wayland compositor listens at this display name: an absolute
// path, or a name in dossier (XDG_RUNTIME_DIR); an empty name is Wayland's
// default, "wayland-0".
bool ecranWaylandRepond(const std::string& nom, const std::string& dossier);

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
// window shown; nothing when no X server answers.
std::optional<RegardEcran> regardeEcranX(const std::string& nom);

// For --tableau, before QApplication: measures the X screen, sets
// QT_SCALE_FACTOR (over any value already there) so that the window with
// its frame fills the available area, and prints the factor on standard
// error. Never below 1 (choixTableau): on a screen too small for the window,
// the factor is 1, said so, and the window is centred as it ordinarily is.
// Returns what was measured, for placeTableau (Qt learns the frame only once
// the window is mapped); nothing when the screen could not be measured, and
// the window then keeps its size, or when it is too small.
std::optional<EcranTableau> prepareTableau(const Affichage& a);

// Held from just before QApplication is made until fin(): Qt's messages are
// kept back, and when Qt gives up opening the display (its fatal message),
// the program checks the display itself; if no display answers, it prints
// messageAffichageMuet and exits with statutSansAffichage. Any other
// failure goes on as Qt has it, its messages shown. Only one at a time.
class GardeOuverture {
public:
    explicit GardeOuverture(Affichage a);
    ~GardeOuverture();
    GardeOuverture(const GardeOuverture&) = delete;
    GardeOuverture& operator=(const GardeOuverture&) = delete;

    // QApplication is made: the messages kept back go out as usual.
    void fin();

private:
    struct Message;
    static void recoit(QtMsgType type, const QMessageLogContext& contexte, const QString& texte);
    void rend();
    bool affichageEnFaute() const;

    Affichage affichage_;
    QtMessageHandler precedent_ = nullptr;
    std::vector<Message> retenus_;
    bool actif_ = false;
};

} // namespace plivarel
