#include "app/qt/plateforme/cadre_x11.h"

#include "xcb_outils.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>

namespace plivarel {

std::optional<QMargins> margesCadreX11(WId fenetre)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return std::nullopt;
    const auto w = static_cast<xcb_window_t>(fenetre);

    // Atoms that nobody has made yet are no atoms a window manager takes.
    constexpr std::array<const char*, 4> noms{"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED",
                                              "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};
    std::array<xcb_intern_atom_cookie_t, noms.size()> demandes{};
    for (std::size_t k = 0; k < noms.size(); ++k)
        demandes[k] = xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(noms[k])), noms[k]);
    const xcb_query_tree_cookie_t arbre = xcb_query_tree(c, w);
    std::array<xcb_atom_t, noms.size()> atomes{};
    for (std::size_t k = 0; k < noms.size(); ++k) {
        const xcb::Reponse<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, demandes[k], nullptr));
        atomes[k] = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    const xcb::Reponse<xcb_query_tree_reply_t> place(xcb_query_tree_reply(c, arbre, nullptr));
    const auto [verification, offerts, requete, marges] = atomes;
    if (!place || verification == XCB_ATOM_NONE || requete == XCB_ATOM_NONE || marges == XCB_ATOM_NONE)
        return std::nullopt;
    // The manager's check and what it takes, asked together.
    const auto surRacine = xcb::demandePropriete(c, place->root, verification, XCB_ATOM_WINDOW, 1);
    const auto pris = xcb::demandePropriete(c, place->root, offerts, XCB_ATOM_ATOM, 4096);
    const auto gestionnaire = xcb::valeurs(c, surRacine);
    const auto liste = xcb::valeurs(c, pris);
    if (!xcb::gestionnaireActif(c, gestionnaire, verification)
        || std::find(liste.begin(), liste.end(), requete) == liste.end())
        return std::nullopt;

    xcb_client_message_event_t demande{};
    demande.response_type = XCB_CLIENT_MESSAGE;
    demande.format = 32;
    demande.window = w;
    demande.type = requete;
    xcb_send_event(c, 0, place->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&demande));
    xcb_flush(c);

    // Qt's own thread reads the connection's events: ask for the property
    // until it is there. A window manager answers within a millisecond or
    // two.
    using namespace std::chrono_literals;
    const auto fin = std::chrono::steady_clock::now() + 100ms;
    for (;;) {
        const auto v = xcb::valeurs(c, xcb::demandePropriete(c, w, marges, XCB_ATOM_CARDINAL, 4));
        if (v.size() == 4) // left, right, top, bottom
            return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                            static_cast<int>(v[3]));
        if (std::chrono::steady_clock::now() >= fin)
            return std::nullopt;
        std::this_thread::sleep_for(1ms);
    }
}

} // namespace plivarel
