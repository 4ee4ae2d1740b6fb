// Holds the X clipboard and the primary selection, as another program on
// the desktop would after a copy, and hands them to whoever asks, until it
// is killed. The argument says what it holds: "sans-format" (an owner whose
// list of formats is empty), "texte", "image" (an 8x8 PNG), or "enorme"
// (2 MB of text). Writes "pret" on standard output
// once it owns both. Plain Xlib, as the rest of the harness.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A red square of 8 by 8 pixels.
const unsigned char png[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x02, 0x00, 0x00, 0x00, 0x4b, 0x6d, 0x29, 0xdc, 0x00, 0x00, 0x00, 0x12, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x80, 0x15, 0x61, 0x17, 0x1d, 0xb4, 0x12, 0x00, 0x28, 0xff,
    0x3f, 0xc1, 0x6e, 0xec, 0xdf, 0x61, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return 3;
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
    const Atom targets = XInternAtom(d, "TARGETS", False);

    std::vector<Atom> formats; // besides TARGETS
    std::string donnees;
    const std::string genre = argv[1];
    if (genre == "texte" || genre == "enorme") {
        formats = {XInternAtom(d, "UTF8_STRING", False), XInternAtom(d, "text/plain;charset=utf-8", False)};
        donnees = genre == "texte" ? "Bonjour <b>pas gras</b> é" : std::string(2 << 20, 'x');
    } else if (genre == "image") {
        formats = {XInternAtom(d, "image/png", False)};
        donnees.assign(reinterpret_cast<const char*>(png), sizeof png);
    } else if (genre != "sans-format") {
        return 2;
    }

    for (Atom s : {clipboard, static_cast<Atom>(XA_PRIMARY)})
        XSetSelectionOwner(d, s, w, CurrentTime);
    if (XGetSelectionOwner(d, clipboard) != w || XGetSelectionOwner(d, XA_PRIMARY) != w)
        return 4;
    std::puts("pret");
    std::fflush(stdout);

    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type != SelectionRequest)
            continue;
        const XSelectionRequestEvent& r = e.xselectionrequest;
        XSelectionEvent reponse{};
        reponse.type = SelectionNotify;
        reponse.display = r.display;
        reponse.requestor = r.requestor;
        reponse.selection = r.selection;
        reponse.target = r.target;
        reponse.time = r.time;
        reponse.property = None;
        const Atom propriete = r.property != None ? r.property : r.target;
        if (r.target == targets) {
            // An owner of nothing lists nothing, not even this list.
            std::vector<Atom> liste;
            if (!formats.empty())
                liste.push_back(targets);
            liste.insert(liste.end(), formats.begin(), formats.end());
            XChangeProperty(d, r.requestor, propriete, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(liste.data()), static_cast<int>(liste.size()));
            reponse.property = propriete;
        } else {
            for (Atom f : formats)
                if (f == r.target) {
                    XChangeProperty(d, r.requestor, propriete, r.target, 8, PropModeReplace,
                                    reinterpret_cast<const unsigned char*>(donnees.data()),
                                    static_cast<int>(donnees.size()));
                    reponse.property = propriete;
                }
        }
        XSendEvent(d, r.requestor, False, 0, reinterpret_cast<XEvent*>(&reponse));
        XFlush(d);
    }
}
