#pragma once
// Whether a display server answers, asked directly before Qt is: an X
// server through xcb, a Wayland compositor through its Unix socket.

#include <string>

namespace plivarel {

// Whether an X server takes a connection at this display name (empty:
// DISPLAY's), authorisation included.
bool ecranXRepond(const std::string& nom);

// Whether a Wayland compositor listens at this display name: an absolute
// path, or a name in dossier (XDG_RUNTIME_DIR); an empty name is Wayland's
// default, "wayland-0".
bool ecranWaylandRepond(const std::string& nom, const std::string& dossier);

} // namespace plivarel
