/*
 * Looks at the display before Qt opens it, and watches over Qt's start. For the board mode it asks
 * the X server directly for the monitor, the work area, the screen's scale and the window frame,
 * then puts the scale it chose in the environment; Qt reads that when the application is made, so
 * prepareTableau must run first. GardeOuverture is made just before the application and ended by
 * fin just after: meanwhile it holds back Qt's messages, and on a fatal one it tests the display
 * to decide between the program's own message and Qt's. The handler finds its guard through one
 * global pointer.
 */
#include "app/qt/ouverture.h"

#include "app/qt/xcb_outils.h"

#include <QString>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace plivarel {

namespace {

// How long a window manager may take to say what frame it would draw. Only
// a manager that says it answers is asked, so this is never waited in full
// on a working desktop.
constexpr std::chrono::milliseconds attenteCadre{200};

// A title bar and thin borders, for a window manager that does not answer
// the frame request: better a window a little smaller than one that passes
// the screen.
constexpr Cadre cadreCourant{4, 4, 32, 4};

// xcb_connect returns an object even when it fails, and that one too has to be given back through
// xcb_disconnect.
struct Deconnecte {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};
using Connexion = std::unique_ptr<xcb_connection_t, Deconnecte>;

using xcb::Reponse;
using xcb::demandePropriete;
using xcb::valeurs;

// An empty name lets xcb use DISPLAY. numero receives the screen number at the end of the name, 1
// for ":0.1". The result is null when the server cannot be reached.
Connexion connecte(const std::string& nom, int& numero)
{
    Connexion c(xcb_connect(nom.empty() ? nullptr : nom.c_str(), &numero));
    if (xcb_connection_has_error(c.get()))
        c.reset();
    return c;
}

// Screens can only be walked one after the other; a number past the last one gives null.
xcb_screen_t* ecranNumero(xcb_connection_t* c, int numero)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int k = 0; k < numero && it.rem; ++k)
        xcb_screen_next(&it);
    return it.rem ? it.data : nullptr;
}

std::string texte(xcb_connection_t* c, xcb_get_property_cookie_t cookie)
{
    Reponse<xcb_get_property_reply_t> r(xcb_get_property_reply(c, cookie, nullptr));
    // Format 8 means bytes. A property that does not exist comes back with format 0, and so gives
    // an empty text too.
    if (!r || r->format != 8)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(r.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(r.get())));
}

// Xft.dpi of the X resources, as Qt reads it for the screen's own scale.
double dpiRessources(const std::string& ressources)
{
    // The key counts only at the start of a line, and the first such line decides. "Xft.dpi:", a
    // tab and "144" give 144, which regardeEcranX turns into a scale of 144 / 96 = 1.5. A missing
    // or unreadable number gives 0, taken as no answer.
    const std::string cle = "Xft.dpi:";
    std::size_t debut = 0;
    while (debut < ressources.size()) {
        // On a last line without a newline, find gives npos and the minimum brings it back to the
        // end of the text.
        const std::size_t fin = std::min(ressources.find('\n', debut), ressources.size());
        if (ressources.compare(debut, cle.size(), cle) == 0) {
            std::size_t k = debut + cle.size();
            while (k < fin && (ressources[k] == ' ' || ressources[k] == '\t'))
                ++k;
            double dpi = 0;
            std::from_chars(ressources.data() + k, ressources.data() + fin, dpi);
            return dpi;
        }
        debut = fin + 1;
    }
    return 0;
}

enum Atome {
    NET_WORKAREA,
    NET_SUPPORTING_WM_CHECK,
    NET_SUPPORTED,
    NET_REQUEST_FRAME_EXTENTS,
    NET_FRAME_EXTENTS,
    NET_WM_WINDOW_TYPE,
    NET_WM_WINDOW_TYPE_NORMAL,
    nbAtomes
};
// In the order of Atome, whose values index this table and the atoms obtained from it: a new name
// goes at the same rank in both.
constexpr std::array<const char*, nbAtomes> nomsAtomes{
    "_NET_WORKAREA",      "_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED",
    "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_NORMAL"};

// The frame that the window manager would draw around a normal window of
// this program: an unmapped window of the same class asks for it
// (_NET_REQUEST_FRAME_EXTENTS), and the answer comes as the property
// _NET_FRAME_EXTENTS on that window. Nothing when no answer comes in time.
std::optional<Cadre> demandeCadre(xcb_connection_t* c, const xcb_screen_t& ecran,
                                  const std::array<xcb_atom_t, nbAtomes>& atomes)
{
    const xcb_window_t w = xcb_generate_id(c);
    // Property changes are selected as the window is created, before the request goes out, so that
    // a quick answer cannot be missed.
    const std::uint32_t masque = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, ecran.root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, ecran.root_visual, XCB_CW_EVENT_MASK, &masque);
    // The class Qt gives the real window: a window manager may frame it by
    // its class.
    static const char classe[] = "plivarel\0plivarel";
    // WM_CLASS is two strings, each ended by a null. sizeof counts the literal's own final null,
    // so all 18 bytes go out: twice eight letters and a null.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        sizeof classe, classe);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atomes[NET_WM_WINDOW_TYPE], XCB_ATOM_ATOM, 32, 1,
                        &atomes[NET_WM_WINDOW_TYPE_NORMAL]);
    xcb_client_message_event_t demande{};
    demande.response_type = XCB_CLIENT_MESSAGE;
    demande.format = 32;
    demande.window = w;
    demande.type = atomes[NET_REQUEST_FRAME_EXTENTS];
    // The request goes to the root window with the two substructure masks, which is how a window
    // manager receives messages about a window it does not manage yet.
    xcb_send_event(c, 0, ecran.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&demande));
    // Without this the requests could stay in xcb's buffer while the loop below waits for their
    // answer.
    xcb_flush(c);

    std::optional<Cadre> cadre;
    const auto fin = std::chrono::steady_clock::now() + attenteCadre;
    bool arrive = false;
    // Each turn empties xcb's queue before sleeping, because events already read from the socket
    // would not wake poll. The wait is what remains of the delay: if an unrelated event comes
    // after 50 ms, the next one lasts at most 150 ms.
    while (!arrive) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            // The top bit only marks an event sent by another client; it is masked out to compare
            // the type.
            if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
                arrive = arrive || (p->window == w && p->atom == atomes[NET_FRAME_EXTENTS]);
            }
            std::free(e);
        }
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(
            fin - std::chrono::steady_clock::now());
        if (arrive || reste.count() <= 0 || xcb_connection_has_error(c))
            break;
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&p, 1, static_cast<int>(reste.count()));
    }
    if (arrive) {
        // The property lists left, right, top and bottom, and Cadre is filled in that order, as in
        // cadreCourant, where 32 is the title bar. Any other count leaves the frame unknown.
        const auto v = valeurs(c, demandePropriete(c, w, atomes[NET_FRAME_EXTENTS], XCB_ATOM_CARDINAL, 4));
        if (v.size() == 4)
            cadre = Cadre{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                          static_cast<int>(v[3])};
    }
    // Reached with or without an answer, so the window does not outlive the question.
    xcb_destroy_window(c, w);
    xcb_flush(c);
    return cadre;
}

// A monitor of 1920x1080 at 0,0 and a work area of 3840x1050 at 0,30 give 1920x1050 at 0,30. Areas
// that do not meet give a width or height of 0, never a negative one.
ZoneEcran intersection(const ZoneEcran& a, const ZoneEcran& b)
{
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const int droite = std::min(a.x + a.largeur, b.x + b.largeur);
    const int bas = std::min(a.y + a.hauteur, b.y + b.hauteur);
    return {x, y, std::max(0, droite - x), std::max(0, bas - y)};
}

// Qt's message handler is a plain function with no user data, so recoit finds the guard here.
// There is room for one active guard at a time.
GardeOuverture* gardeActive = nullptr;

} // namespace

// The connection is a temporary, closed again as soon as the answer is known.
bool ecranXRepond(const std::string& nom)
{
    int numero = 0;
    return connecte(nom, numero) != nullptr;
}

// Only tries to connect to the compositor's socket, without speaking its protocol. An absolute
// name is used as it is; any other is looked for in dossier, and without a folder the answer is
// no.
bool ecranWaylandRepond(const std::string& nom, const std::string& dossier)
{
    const std::string n = nom.empty() ? "wayland-0" : nom;
    const std::string chemin = n.front() == '/' ? n : dossier.empty() ? std::string() : dossier + "/" + n;
    sockaddr_un adresse{};
    // The path needs room for its final null, which the copy below includes; a longer one is
    // turned down rather than cut.
    if (chemin.empty() || chemin.size() >= sizeof adresse.sun_path)
        return false;
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, chemin.c_str(), chemin.size() + 1);
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    const bool repond = ::connect(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    ::close(s);
    return repond;
}

// Gives nothing only when the server or its screen cannot be had. Anything else the server leaves
// unanswered falls back: the whole X screen as monitor, the monitor as work area, the initial
// scale.
std::optional<RegardEcran> regardeEcranX(const std::string& nom)
{
    int numero = 0;
    const Connexion connexion = connecte(nom, numero);
    if (!connexion)
        return std::nullopt;
    xcb_connection_t* c = connexion.get();
    const xcb_screen_t* ecran = ecranNumero(c, numero);
    if (!ecran)
        return std::nullopt;

    // Every question before any answer: the replies come back together.
    xcb_prefetch_extension_data(c, &xcb_randr_id);
    // All the names are sent in one loop and read in the next, so the seven cost one round trip
    // instead of seven.
    std::array<xcb_intern_atom_cookie_t, nbAtomes> demandes{};
    for (std::size_t k = 0; k < nbAtomes; ++k)
        demandes[k] = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(nomsAtomes[k])),
                                      nomsAtomes[k]);
    const auto ressources = demandePropriete(c, ecran->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 16384);
    std::array<xcb_atom_t, nbAtomes> atomes{};
    for (std::size_t k = 0; k < nbAtomes; ++k) {
        Reponse<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, demandes[k], nullptr));
        atomes[k] = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    // These questions need the atoms just received, hence a second batch. Their answers are read
    // further down, after the monitor is known.
    const auto zoneTravail = demandePropriete(c, ecran->root, atomes[NET_WORKAREA], XCB_ATOM_CARDINAL, 4);
    const auto gestionnaire = demandePropriete(c, ecran->root, atomes[NET_SUPPORTING_WM_CHECK], XCB_ATOM_WINDOW, 1);
    const auto geres = demandePropriete(c, ecran->root, atomes[NET_SUPPORTED], XCB_ATOM_ATOM, 4096);
    // The monitor where Qt opens its windows: the primary one, else the
    // first (RandR 1.5); the whole X screen without RandR.
    ZoneEcran moniteur{0, 0, ecran->width_in_pixels, ecran->height_in_pixels};
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (randr && randr->present) {
        Reponse<xcb_randr_query_version_reply_t> version(
            xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
        // Monitors can be listed from RandR 1.5 on: 1.4 is passed over, 1.5 and 2.0 are accepted.
        if (version && (version->major_version > 1 || version->minor_version >= 5)) {
            Reponse<xcb_randr_get_monitors_reply_t> moniteurs(
                xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, ecran->root, 1), nullptr));
            bool premier = true;
            for (auto it = moniteurs ? xcb_randr_get_monitors_monitors_iterator(moniteurs.get())
                                     : xcb_randr_monitor_info_iterator_t{};
                 moniteurs && it.rem; xcb_randr_monitor_info_next(&it)) {
                // The first monitor is taken provisionally and a primary one replaces it and ends
                // the search; if none is primary, the first stays.
                if (premier || it.data->primary)
                    moniteur = {it.data->x, it.data->y, it.data->width, it.data->height};
                premier = false;
                if (it.data->primary)
                    break;
            }
        }
    }

    RegardEcran regard;
    regard.ecran.moniteur = moniteur;
    regard.ecran.disponible = moniteur;
    // As Qt takes it: the work area of the first desktop, within the monitor.
    const auto travail = valeurs(c, zoneTravail);
    if (travail.size() == 4)
        regard.ecran.disponible = intersection(moniteur, {static_cast<int>(travail[0]), static_cast<int>(travail[1]),
                                                    static_cast<int>(travail[2]), static_cast<int>(travail[3])});
    const double dpi = dpiRessources(texte(c, ressources));
    if (dpi > 0)
        regard.facteurEcran = dpi / 96.0;

    const auto verif = valeurs(c, gestionnaire);
    const auto liste = valeurs(c, geres);
    if (xcb::gestionnaireActif(c, verif, atomes[NET_SUPPORTING_WM_CHECK])) {
        // The manager is asked only if it lists the request among those it supports; otherwise
        // every start would wait the full delay for nothing.
        const bool repond = std::find(liste.begin(), liste.end(), atomes[NET_REQUEST_FRAME_EXTENTS]) != liste.end();
        const std::optional<Cadre> cadre = repond ? demandeCadre(c, *ecran, atomes) : std::nullopt;
        regard.ecran.cadre = cadre.value_or(cadreCourant);
        regard.cadreDonne = cadre.has_value();
    } else {
        // Without a window manager no frame is drawn, so there is nothing to suppose and
        // prepareTableau's message does not speak of a supposed frame.
        regard.cadreDonne = true;
    }
    return regard;
}

// Works by changing the environment, so it must be called before the application is made. The
// scale is already set when it finds that the window does not fit; returning nothing then only
// withholds the screen's measures.
std::optional<EcranTableau> prepareTableau(const Affichage& a)
{
    if (!plateformeX(a)) {
        std::cerr << "plivarel : --tableau ne sait mesurer qu'un écran X11 : la fenêtre garde sa taille.\n";
        return std::nullopt;
    }
    const std::optional<RegardEcran> regard = regardeEcranX(a.x);
    if (!regard)
        return std::nullopt; // no X server: the start-up that follows says so
    const ChoixTableau choix = choixTableau(tailleFenetrePrevue(), regard->ecran);
    const double facteur = choix.facteur;
    // Qt multiplies QT_SCALE_FACTOR by the screen's own scale, unless the
    // screen's scale is turned off; a factor per screen would replace the
    // screen's scale, so --tableau, which decides the whole scale, drops it.
    const char* automatique = std::getenv("QT_ENABLE_HIGHDPI_SCALING");
    // Only the exact value "0" turns the screen's scale off; an unset variable leaves it on.
    const bool ecranAEchelle = !(automatique && std::strcmp(automatique, "0") == 0);
    // Divided beforehand because Qt will multiply it back: for a whole factor of 3 on a screen at
    // 1.5, Qt is given 2.
    const double qt = ecranAEchelle ? facteur / regard->facteurEcran : facteur;
    ::unsetenv("QT_SCREEN_SCALE_FACTORS");
    // to_chars writes a decimal point whatever the locale, where a comma would not be read as a
    // number. One byte is kept back for the final null.
    std::array<char, 32> tampon{};
    const auto fin = std::to_chars(tampon.data(), tampon.data() + tampon.size() - 1, qt).ptr;
    *fin = '\0';
    ::setenv("QT_SCALE_FACTOR", tampon.data(), 1);

    // The message shows the whole factor, not the share of it given to Qt.
    std::array<char, 32> ecrit{};
    *std::to_chars(ecrit.data(), ecrit.data() + ecrit.size() - 1, facteur).ptr = '\0';
    const std::string zone = std::to_string(regard->ecran.disponible.largeur) + "x"
                             + std::to_string(regard->ecran.disponible.hauteur) + " pixels";
    if (!choix.tient) {
        // Centred as the ordinary window is, passing the screen's edges.
        std::cerr << "plivarel : tableau interactif, facteur " << ecrit.data() << " : l'écran (zone de " << zone
                  << ") est plus petit que la fenêtre, qui garde sa taille ordinaire.\n";
        return std::nullopt;
    }
    std::cerr << "plivarel : tableau interactif, facteur " << ecrit.data() << " (zone de " << zone
              << (regard->cadreDonne ? "" : ", cadre de la fenêtre supposé") << ")\n";
    return regard->ecran;
}

// A held message owns copies of its texts: Qt's context has only pointers, which need not stay
// valid once the handler returns.
struct GardeOuverture::Message {
    QtMsgType type;
    std::string categorie, fichier, fonction;
    int ligne;
    QString texte;
};

GardeOuverture::GardeOuverture(Affichage a) : affichage_(std::move(a))
{
    // Set before the handler is installed, since recoit drops whatever arrives while no guard is
    // active.
    gardeActive = this;
    actif_ = true;
    precedent_ = qInstallMessageHandler(&GardeOuverture::recoit);
}

GardeOuverture::~GardeOuverture() { fin(); }

// May be called twice, by hand and then by the destructor; the second call does nothing. The
// former handler is put back before the held messages are handed over, so they reach it in their
// order and none comes back here.
void GardeOuverture::fin()
{
    if (!actif_)
        return;
    actif_ = false;
    qInstallMessageHandler(precedent_);
    gardeActive = nullptr;
    rend();
}

void GardeOuverture::rend()
{
    for (const Message& m : retenus_) {
        // Empty texts become null again, undoing what recoit did to store them. The pointers stay
        // good during the call because the message still owns the strings.
        const QMessageLogContext contexte(m.fichier.empty() ? nullptr : m.fichier.c_str(), m.ligne,
                                          m.fonction.empty() ? nullptr : m.fonction.c_str(),
                                          m.categorie.c_str());
        if (precedent_)
            precedent_(m.type, contexte, m.texte);
        else
            std::cerr << m.texte.toStdString() << '\n';
    }
    retenus_.clear();
}

// Tries the displays afresh at the moment of failure. One that answers, X or Wayland, is enough to
// clear them; if neither is named, the display is at fault. A platform outside the session's
// displays is never blamed on them.
bool GardeOuverture::affichageEnFaute() const
{
    if (!plateformeDeSession(affichage_))
        return false;
    const bool wayland = !affichage_.wayland.empty() || affichage_.plateforme.rfind("wayland", 0) == 0;
    const bool x = !affichage_.x.empty();
    return !(x && ecranXRepond(affichage_.x)) &&
           !(wayland && ecranWaylandRepond(affichage_.wayland, affichage_.dossierWayland));
}

void GardeOuverture::recoit(QtMsgType type, const QMessageLogContext& contexte, const QString& texte)
{
    GardeOuverture* g = gardeActive;
    if (!g)
        return;
    if (type == QtFatalMsg) {
        if (g->affichageEnFaute()) {
            std::cerr << messageAffichageMuet(g->affichage_) << std::flush;
            // Ends at once, without destructors or exit handlers, because the application is only
            // half built; hence the explicit flush before it.
            std::_Exit(statutSansAffichage);
        }
        // Not the display: Qt's own account of it, then its abort.
        g->rend();
        // The held messages have just gone out, so the fatal one comes last, in the order Qt gave
        // them.
        if (g->precedent_)
            g->precedent_(type, contexte, texte);
        return;
    }
    g->retenus_.push_back({type, contexte.category ? contexte.category : "",
                           contexte.file ? contexte.file : "",
                           contexte.function ? contexte.function : "", contexte.line, texte});
}

} // namespace plivarel
