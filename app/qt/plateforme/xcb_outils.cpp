/*
 * Opens X connections, reads 32-bit properties, and builds on both to question the window manager.
 * A failed request, a missing property and an unexpected format all come out of valeurs as an
 * empty list, so gestionnaire and demandeCadre test sizes and never handle X errors themselves.
 * The caller supplies the atoms, and can learn from gestionnaire whether demandeCadre has a chance
 * of an answer, since demandeCadre sends its request without checking.
 */
#include "xcb_outils.h"

#include <algorithm>
#include <thread>

namespace plivarel::xcb {

Connexion connecte(const std::string& nom, int& numero)
{
    Connexion c(xcb_connect(nom.empty() ? nullptr : nom.c_str(), &numero));
    // xcb_connect returns an object even when it fails, and that object must still be
    // disconnected; reset does so and leaves the null that callers test.
    if (xcb_connection_has_error(c.get()))
        c.reset();
    return c;
}

std::vector<std::uint32_t> valeurs(xcb_connection_t* c, xcb_get_property_cookie_t cookie)
{
    Reponse<xcb_get_property_reply_t> r(xcb_get_property_reply(c, cookie, nullptr));
    if (!r || r->format != 32)
        return {};
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
    // xcb gives the length in bytes: 16 bytes make four values.
    return std::vector<std::uint32_t>(v, v + xcb_get_property_value_length(r.get()) / 4);
}

Gestionnaire gestionnaire(xcb_connection_t* c, xcb_window_t racine, const AtomesCadre& a)
{
    // Both requests leave before either reply is awaited, which saves a round trip to the server.
    const auto surRacine = demandePropriete(c, racine, a.verification, XCB_ATOM_WINDOW, 1);
    const auto pris = demandePropriete(c, racine, a.offerts, XCB_ATOM_ATOM, 4096);
    const auto verif = valeurs(c, surRacine);
    const auto liste = valeurs(c, pris);
    Gestionnaire g;
    if (verif.size() == 1) {
        const auto lui = valeurs(c, demandePropriete(c, verif[0], a.verification, XCB_ATOM_WINDOW, 1));
        g.actif = lui.size() == 1 && lui[0] == verif[0];
    }
    g.prendLaDemandeDeCadre = g.actif && std::find(liste.begin(), liste.end(), a.requete) != liste.end();
    return g;
}

std::optional<Cadre> demandeCadre(xcb_connection_t* c, xcb_window_t racine, xcb_window_t w,
                                  const AtomesCadre& a, std::chrono::milliseconds attente)
{
    xcb_client_message_event_t demande{};
    demande.response_type = XCB_CLIENT_MESSAGE;
    demande.format = 32;
    demande.window = w;
    demande.type = a.requete;
    xcb_send_event(c, 0, racine, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&demande));
    xcb_flush(c);

    // Qt's own thread reads the events of its connection: the answer is
    // asked for until it is there. A window manager answers within a
    // millisecond or two.
    using namespace std::chrono_literals;
    const auto fin = std::chrono::steady_clock::now() + attente;
    for (;;) {
        // The deadline is tested after the read, so the property is looked at once even when
        // attente is zero.
        const auto v = valeurs(c, demandePropriete(c, w, a.marges, XCB_ATOM_CARDINAL, 4));
        if (v.size() == 4) // left, right, top, bottom
            return Cadre{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                         static_cast<int>(v[3])};
        if (std::chrono::steady_clock::now() >= fin || xcb_connection_has_error(c))
            return std::nullopt;
        std::this_thread::sleep_for(1ms);
    }
}

} // namespace plivarel::xcb
