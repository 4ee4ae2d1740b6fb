#pragma once
// Small helpers for the xcb requests that the program makes itself, on its
// own connection before Qt starts (ouverture.cpp) and on Qt's once the
// window exists (cadre_x11.cpp).

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace plivarel::xcb {

template <typename T> struct Libere {
    void operator()(T* p) const { std::free(p); }
};
// A reply of xcb, freed with free() as xcb asks.
template <typename T> using Reponse = std::unique_ptr<T, Libere<T>>;

inline xcb_get_property_cookie_t demandePropriete(xcb_connection_t* c, xcb_window_t w, xcb_atom_t nom,
                                                  xcb_atom_t type, std::uint32_t longueur = 1024)
{
    return xcb_get_property(c, 0, w, nom, type, 0, longueur);
}

// The values of a property of 32-bit items (CARDINAL, WINDOW, ATOM); none
// when it is missing or of another format.
inline std::vector<std::uint32_t> valeurs(xcb_connection_t* c, xcb_get_property_cookie_t cookie)
{
    Reponse<xcb_get_property_reply_t> r(xcb_get_property_reply(c, cookie, nullptr));
    if (!r || r->format != 32)
        return {};
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
    return std::vector<std::uint32_t>(v, v + xcb_get_property_value_length(r.get()) / 4);
}

// Whether a window manager runs, from the root's _NET_SUPPORTING_WM_CHECK
// (surRacine): the window it names must name itself too, for a manager that
// has gone leaves the property on the root behind.
inline bool gestionnaireActif(xcb_connection_t* c, const std::vector<std::uint32_t>& surRacine,
                              xcb_atom_t verification)
{
    if (surRacine.size() != 1)
        return false;
    const auto lui = valeurs(c, demandePropriete(c, surRacine[0], verification, XCB_ATOM_WINDOW, 1));
    return lui.size() == 1 && lui[0] == surRacine[0];
}

} // namespace plivarel::xcb
