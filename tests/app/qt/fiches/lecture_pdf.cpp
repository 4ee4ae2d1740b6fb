/*
 * Runs the poppler command-line tools through a pipe and turns what they print into page counts,
 * sizes, words or pixels. Text queries go through execute, which keeps the exit status and mixes
 * in standard error; rendering goes through lit and ppm, which need the raw bytes alone. On a
 * rendered image, tachesRouges finds the red patches, barresDesBlocs pairs them into blocks, and
 * the lisPlateau functions place each square relative to a bar. Every pixel test rests on
 * Image::px, so a point beyond the border reads the nearest edge pixel. Millimetres and pixels
 * convert through the image's own origin and scale.
 */
#include "lecture_pdf.h"

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace plivarel::test {

namespace {

// Standard error is not captured here, because a warning mixed into the pixels would break the PPM
// that ppm parses. A pipe that cannot be opened gives an empty string, which ppm turns into an
// empty image.
std::string lit(const std::string& commande)
{
    std::string tout;
    FILE* f = ::popen(commande.c_str(), "r");
    if (!f)
        return tout;
    char tampon[1 << 16];
    std::size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0)
        tout.append(tampon, n);
    ::pclose(f);
    return tout;
}

// Any header or size mismatch gives an empty Image, so a failed rendering shows as largeur 0 and
// never as half-filled pixels.
Image ppm(const std::string& tout, int dpi, double x, double y)
{
    Image im;
    int maxi = 0, lus = 0;
    // %n stores how many characters were read and does not count in sscanf's result, hence 3 and
    // not 4. Only 8-bit samples are accepted.
    if (std::sscanf(tout.c_str(), "P6 %d %d %d%n", &im.largeur, &im.hauteur, &maxi, &lus) != 3 || maxi != 255)
        return Image{};
    // A single whitespace byte separates the header from the pixels. With "P6\n2 1\n255\n", lus is
    // 10 and the pixels start at 11; skipping more whitespace could swallow pixels whose value
    // happens to be a space or newline.
    const std::size_t debut = static_cast<std::size_t>(lus) + 1;
    im.rgb.assign(tout.begin() + static_cast<std::ptrdiff_t>(debut), tout.end());
    if (im.rgb.size() != static_cast<std::size_t>(im.largeur) * static_cast<std::size_t>(im.hauteur) * 3)
        return Image{};
    im.pixelsParMm = dpi / 25.4;
    im.origineXMm = x;
    im.origineYMm = y;
    return im;
}

// The numbers that follow each occurrence of mot.
std::vector<int> apres(const std::string& t, const std::string& mot)
{
    std::vector<int> v;
    for (std::size_t k = t.find(mot); k != std::string::npos; k = t.find(mot, k + 1)) {
        const std::size_t chiffres = k + mot.size();
        if (chiffres < t.size() && std::isdigit(static_cast<unsigned char>(t[chiffres])))
            v.push_back(std::stoi(t.substr(chiffres)));
    }
    return v;
}

struct Centre {
    double x, y;
};
Centre centre(const Boite& b) { return {(b.x0 + b.x1) / 2.0, (b.y0 + b.y1) / 2.0}; }

} // namespace

// A pipe that fails to open, or a shell that does not exit normally, leaves statut at -1, which no
// real exit code can equal.
Sortie execute(const std::string& commande)
{
    Sortie s;
    FILE* f = ::popen((commande + " 2>&1").c_str(), "r");
    if (!f)
        return s;
    char tampon[4096];
    std::size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0)
        s.texte.append(tampon, n);
    const int statut = ::pclose(f);
    s.statut = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    return s;
}

std::string cite(const std::string& s)
{
    std::string r = "'";
    // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
    // quote and reopens it: it's becomes 'it'\''s'.
    for (char c : s)
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

// The image must hold at least one pixel, since clamping needs an upper bound that is not below 0.
// Rows are stored top down, three bytes a pixel, without padding.
const unsigned char* Image::px(int x, int y) const
{
    x = std::clamp(x, 0, largeur - 1);
    y = std::clamp(y, 0, hauteur - 1);
    return &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur) + static_cast<std::size_t>(x)) * 3];
}

double Image::grisPixel(int x, int y) const
{
    const unsigned char* p = px(x, y);
    return (p[0] + p[1] + p[2]) / 3.0;
}

// The limits keep only strong red: a half-faded edge pixel such as (255, 128, 128) is refused, so
// a bar's box covers its solid part.
bool Image::rouge(int x, int y) const
{
    const unsigned char* p = px(x, y);
    return p[0] > 180 && p[1] < 110 && p[2] < 110;
}

// Coordinates are truncated to the pixel that holds the point, so 10.9 samples columns 8 to 12.
// Near a border the clamped pixels count several times, and the divisor stays 25.
double Image::gris(double x, double y) const
{
    double s = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            s += grisPixel(static_cast<int>(x) + dx, static_cast<int>(y) + dy);
    return s / 25.0;
}

double Image::plusSombre(double x, double y, int r) const
{
    double m = 255;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            m = std::min(m, grisPixel(static_cast<int>(x) + dx, static_cast<int>(y) + dy));
    return m;
}

Image page(const std::string& pdf, int k, int dpi)
{
    const std::string c = "pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(k) + " -l "
                          + std::to_string(k) + " " + cite(pdf);
    return ppm(lit(c), dpi, 0, 0);
}

// pdftoppm takes the crop in whole pixels, so the millimetres are rounded first.
Image partie(const std::string& pdf, int k, int dpi, double x, double y, double largeur, double hauteur)
{
    const double p = dpi / 25.4;
    const auto n = [&](double mm) { return std::to_string(std::lround(mm * p)); };
    const std::string c = "pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(k) + " -l "
                          + std::to_string(k) + " -x " + n(x) + " -y " + n(y) + " -W " + n(largeur) + " -H "
                          + n(hauteur) + " " + cite(pdf);
    // The origin is the rounded one, not the one asked for, so that xDe and yDe match the pixels
    // really rendered. At 150 dpi, x = 10 mm is 59.06 pixels, cropped at 59, which stands at 9.99
    // mm.
    return ppm(lit(c), dpi, std::round(x * p) / p, std::round(y * p) / p);
}

int nbPages(const std::string& pdf)
{
    // No std::regex in this file: GCC 12 flags its inlined code under the
    // sanitizers' flags.
    const Sortie s = execute("pdfinfo " + cite(pdf));
    // Output without this label, such as an error message, gives -1.
    const std::size_t k = s.texte.find("Pages:");
    if (k == std::string::npos)
        return -1;
    std::istringstream ligne(s.texte.substr(k + 6));
    int n = -1;
    ligne >> n;
    return n;
}

std::vector<std::pair<double, double>> taillesDesPages(const std::string& pdf)
{
    const int n = nbPages(pdf);
    std::vector<std::pair<double, double>> v;
    const Sortie s = execute("pdfinfo -f 1 -l " + std::to_string(n) + " " + cite(pdf));
    std::istringstream lignes(s.texte);
    for (std::string l; std::getline(lignes, l);) {
        const std::size_t k = l.find(" size:");
        // The space after "Page" drops the "Pages:" line, and the size label drops the other lines
        // printed about a page.
        if (l.rfind("Page ", 0) != 0 || k == std::string::npos)
            continue;
        std::istringstream t(l.substr(k + 6));
        double largeur = 0, hauteur = 0;
        std::string x;
        // The middle string swallows the "x" that stands between the two numbers.
        t >> largeur >> x >> hauteur;
        v.push_back({largeur, hauteur});
    }
    return v;
}

std::string texte(const std::string& pdf, int k)
{
    return execute("pdftotext -layout -f " + std::to_string(k) + " -l " + std::to_string(k) + " " + cite(pdf) + " -")
        .texte;
}

std::vector<Mot> mots(const std::string& pdf, int k)
{
    const std::string t =
        execute("pdftotext -bbox -f " + std::to_string(k) + " -l " + std::to_string(k) + " " + cite(pdf) + " -").texte;
    std::vector<Mot> v;
    // Converts points to millimetres, 72 points being 25.4 mm; the 2 added to the name's length
    // skips the equals sign and the opening quote. A missing attribute reads as 0.
    const auto attribut = [](const std::string& ligne, const std::string& nom) {
        const std::size_t a = ligne.find(nom + "=\"");
        return a == std::string::npos ? 0.0 : std::stod(ligne.substr(a + nom.size() + 2)) * 25.4 / 72;
    };
    std::istringstream lignes(t);
    for (std::string l; std::getline(lignes, l);) {
        // Each word is expected whole on one line; other lines of the markup are skipped. Entities
        // in the text are kept as written, not decoded.
        const std::size_t debut = l.find("<word "), fin = l.find("</word>");
        if (debut == std::string::npos || fin == std::string::npos)
            continue;
        const std::size_t mot = l.find('>', debut) + 1;
        v.push_back({l.substr(mot, fin - mot), attribut(l, "xMin"), attribut(l, "yMin"), attribut(l, "xMax"),
                     attribut(l, "yMax")});
    }
    return v;
}

std::vector<int> numeros(const std::string& t) { return apres(t, "Modèle n° "); }
std::vector<int> exercices(const std::string& t) { return apres(t, "Exercice "); }

// A flood fill over the four direct neighbours, with its own stack so that a long bar cannot
// exhaust the call stack. Patches come out in the order in which a top-down, left-to-right scan
// first meets them.
std::vector<Boite> tachesRouges(const Image& im)
{
    std::vector<Boite> taches;
    std::vector<char> vu(static_cast<std::size_t>(im.largeur) * static_cast<std::size_t>(im.hauteur), 0);
    const auto indice = [&](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(im.largeur) + static_cast<std::size_t>(x);
    };
    for (int y = 0; y < im.hauteur; ++y)
        for (int x = 0; x < im.largeur; ++x) {
            if (vu[indice(x, y)] || !im.rouge(x, y))
                continue;
            Boite b{x, y, x, y};
            int n = 0;
            std::vector<std::pair<int, int>> pile{{x, y}};
            vu[indice(x, y)] = 1;
            while (!pile.empty()) {
                auto [px, py] = pile.back();
                pile.pop_back();
                ++n;
                b = {std::min(b.x0, px), std::min(b.y0, py), std::max(b.x1, px), std::max(b.y1, py)};
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int qx = px + dx, qy = py + dy;
                    if (qx < 0 || qy < 0 || qx >= im.largeur || qy >= im.hauteur)
                        continue;
                    if (!vu[indice(qx, qy)] && im.rouge(qx, qy)) {
                        // Marked when pushed rather than when popped, so that a pixel reached from
                        // two neighbours is stacked and counted once.
                        vu[indice(qx, qy)] = 1;
                        pile.push_back({qx, qy});
                    }
                }
            }
            // A patch needs at least 21 pixels to be kept.
            if (n > 20)
                taches.push_back(b);
        }
    return taches;
}

// Each vertical bar in turn takes the nearest free horizontal bar that lies where its block
// allows. As the counts are equal and no bar is taken twice, success leaves none over. An image
// without red gives an empty list, not nullopt.
std::optional<std::vector<Barres>> barresDesBlocs(const Image& im)
{
    std::vector<Boite> horizontales, verticales;
    for (const Boite& b : tachesRouges(im))
        (b.largeur() > b.hauteur() ? horizontales : verticales).push_back(b);
    if (horizontales.size() != verticales.size())
        return std::nullopt;
    std::vector<Barres> v;
    std::vector<bool> prise(horizontales.size(), false);
    for (const Boite& vb : verticales) {
        const Centre cv = centre(vb);
        int meilleure = -1;
        double distance = 0;
        for (std::size_t k = 0; k < horizontales.size(); ++k) {
            const Boite& h = horizontales[k];
            const Centre ch = centre(h);
            // Board 1 right of board 2, or above it.
            const bool aDroite = h.x0 > vb.x1, dessus = h.y1 < vb.y0 && h.x0 <= cv.x && cv.x <= h.x1;
            // The distance is horizontal plus vertical, between centres; it settles which bar
            // belongs when several blocks offer one on the right or above.
            const double d = std::abs(ch.x - cv.x) + std::abs(ch.y - cv.y);
            if (!prise[k] && (aDroite || dessus) && (meilleure < 0 || d < distance)) {
                meilleure = static_cast<int>(k);
                distance = d;
            }
        }
        if (meilleure < 0)
            return std::nullopt;
        prise[static_cast<std::size_t>(meilleure)] = true;
        v.push_back({horizontales[static_cast<std::size_t>(meilleure)], vb});
    }
    // Reading order: rows top down, a row left to right.
    const double rang = 5 * im.pixelsParMm;
    const auto haut = [](const Barres& b) { return std::min(b.horizontale.y0, b.verticale.y0); };
    const auto gauche = [](const Barres& b) { return std::min(b.horizontale.x0, b.verticale.x0); };
    std::sort(v.begin(), v.end(), [&](const Barres& a, const Barres& b) {
        if (std::abs(haut(a) - haut(b)) > rang)
            return haut(a) < haut(b);
        return gauche(a) < gauche(b);
    });
    return v;
}

const char* nomLu(Lu l)
{
    switch (l) {
    case Lu::blanc: return "white";
    case Lu::noir: return "black";
    case Lu::solution: return "answer";
    case Lu::flou: return "unclear";
    }
    return "?";
}

namespace {

// A square of side s around (x, y): its middle, and a point a fifth of a
// side in from its corner, clear of the lines, the dots of the paper and
// the answer's dot.
Lu lisCarre(const Image& im, double x, double y, double s)
{
    // The offset of 0.3 from the middle leaves 0.2 of a side to the edge. Both samples must agree
    // with a case: a middle of 20 with a corner of 250 is a dot on white, so it is unclear and not
    // an answer.
    const double milieu = im.gris(x, y), coin = im.gris(x + 0.3 * s, y + 0.3 * s);
    if (milieu < 60 && coin < 60)
        return Lu::noir;
    if (milieu < 90 && coin > 120 && coin < 235)
        return Lu::solution;
    if (milieu > 200 && coin > 200)
        return Lu::blanc;
    return Lu::flou;
}

} // namespace

// Row 4 touches the bar on both sides. With a bar 270 pixels long the pitch is 30, and cell 13
// (row 1, column 4) is read 135 right of the bar's left end, 105 above its top and 105 below its
// bottom; the 1 added to y1 steps past the inclusive box.
Plateau lisPlateau1(const Image& im, const Boite& axe)
{
    const double s = axe.largeur() / 9.0;
    Plateau p;
    p.pas = s;
    for (int i = 0; i < 45; ++i) {
        const int r = i / 9, q = i % 9; // row from the top of model grid 1, column from the left
        const double x = axe.x0 + (q + 0.5) * s;
        p.modele.push_back(lisCarre(im, x, axe.y0 - (4 - r + 0.5) * s, s));
        p.reponse.push_back(lisCarre(im, x, axe.y1 + 1 + (4 - r + 0.5) * s, s));
    }
    return p;
}

// Results stay indexed by the cell of model grid 1, so both boards compare index by index. With a
// pitch of 30, cell 13 is read 135 below the bar's top and 105 to its left, and cell 0 lands in
// the bottom-left corner.
Plateau lisPlateau2(const Image& im, const Boite& axe)
{
    const double s = axe.hauteur() / 9.0;
    Plateau p;
    p.pas = s;
    for (int i = 0; i < 45; ++i) {
        // Cell i of model grid 1 in row r, column q goes to column r from
        // the left and row 8 - q from the top of model grid 2.
        const int colonne = i / 9, ligne = 8 - i % 9;
        const double y = axe.y0 + (ligne + 0.5) * s;
        p.modele.push_back(lisCarre(im, axe.x0 - (4 - colonne + 0.5) * s, y, s));
        p.reponse.push_back(lisCarre(im, axe.x1 + 1 + (4 - colonne + 0.5) * s, y, s));
    }
    return p;
}

// A negative index becomes a huge unsigned one, so it counts as missing too.
bool noir(const std::string& modele, int i)
{
    return static_cast<std::size_t>(i) >= modele.size() || modele[static_cast<std::size_t>(i)] != '0';
}

// A mark is a run of pixels darker than 180. Pure red averages 85, so a red bar crossing the row
// counts as one. A mark that goes past x1 is measured only up to there.
Marques marquesSurLaLigne(const Image& im, double yMm, double x0Mm, double x1Mm)
{
    Marques m;
    const int y = static_cast<int>(std::lround(im.yDe(yMm)));
    const int debut = static_cast<int>(std::lround(im.xDe(x0Mm))), fin = static_cast<int>(std::lround(im.xDe(x1Mm)));
    for (int x = debut; x <= fin;) {
        if (im.grisPixel(x, y) >= 180) {
            ++x;
            continue;
        }
        const int a = x;
        double sombre = 255;
        while (x <= fin && im.grisPixel(x, y) < 180)
            sombre = std::min(sombre, im.grisPixel(x++, y));
        // x already stands one past the run. Dark pixels 100 to 102 leave x at 103, giving centre
        // 101 and width 3, about 0.51 mm at 150 dpi.
        const double centre = (a + x - 1) / 2.0;
        m.centres.push_back(im.origineXMm + centre / im.pixelsParMm);
        m.largeurMax = std::max(m.largeurMax, (x - a) / im.pixelsParMm);
        m.grisMin = std::min(m.grisMin, sombre);
    }
    return m;
}

// A wholly white image keeps the starting values, so x0 comes out greater than x1 and y0 greater
// than y1. Otherwise 1 is added to the last pixel to reach its far edge.
Etendue encre(const Image& im)
{
    int x0 = im.largeur, y0 = im.hauteur, x1 = -1, y1 = -1;
    for (int y = 0; y < im.hauteur; ++y)
        for (int x = 0; x < im.largeur; ++x)
            if (im.grisPixel(x, y) < 230) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    const double p = im.pixelsParMm;
    return {im.origineXMm + x0 / p, im.origineYMm + y0 / p, im.origineXMm + (x1 + 1) / p, im.origineYMm + (y1 + 1) / p};
}

} // namespace plivarel::test
