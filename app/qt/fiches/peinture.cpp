#include "app/qt/fiches/peinture.h"

#include "app/qt/vue/pixels.h"
#include "board/plateau.h"
#include "plivarel_config.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>


namespace plivarel {

namespace {

// A pencil shows on white and on a light grey; the lines stay thin so that
// a coloured square is one even patch. The key's black squares keep the
// lines in grey so that the pupil can count the squares of the model.
const QColor gris(140, 140, 140);
constexpr double traitGrilleMm = 0.25;
constexpr double traitDecoupeMm = 0.3;

// The sheet's font: the window's "Comic Sans MS" where installed, else its
// free stand-in, which the program depends on. Both have the round "a" that
// pupils learn to write.
QFont policeFiche(double points, bool gras)
{
    QFont f;
    f.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

// Millimetres of the plans to the device's units.
class Echelle {
public:
    explicit Echelle(const QPaintDevice& appareil) : parMm_(appareil.logicalDpiX() / 25.4) {}
    double operator()(double mm) const { return mm * parMm_; }
    QRectF operator()(const RectMm& r) const
    {
        return QRectF(r.x * parMm_, r.y * parMm_, r.largeur * parMm_, r.hauteur * parMm_);
    }

private:
    double parMm_;
};

// One line of text in its place, made smaller if a stand-in font would run
// it past the place's end.
void peintTexte(QPainter& p, const Echelle& e, const RectMm& ou, std::string_view texte, const StyleTexte& style)
{
    QFont police = policeFiche(style.points, style.gras);
    const Qt::Alignment alignement = style.place == StyleTexte::Place::centreEnHaut
                                         ? Qt::AlignHCenter | Qt::AlignTop
                                         : Qt::AlignLeft | Qt::AlignVCenter;
    const QString t = texteQt(texte);
    const QRectF r = e(ou);
    const double largeur = QFontMetricsF(police, p.device()).horizontalAdvance(t);
    if (largeur > r.width())
        police.setPointSizeF(police.pointSizeF() * r.width() / largeur * 0.98);
    p.setFont(police);
    p.setPen(Qt::black);
    p.drawText(r, alignement | Qt::TextSingleLine, t);
}

// The squares of a page, gathered so that the PDF holds one fill for all
// the black ones and one stroke for all the outlines, not one of each per
// square: the file is smaller and made faster.
class Carres {
public:
    explicit Carres(const Echelle& e) : e_(e) {}

    // The 45 squares of a grid, black where it shows the model and the
    // model string is black.
    void ajoute(const GrilleMm& g, std::string_view motif)
    {
        for (int i = 0; i < nbCellules; ++i) {
            const QRectF r = e_(g.cases[static_cast<std::size_t>(i)]);
            tous_.push_back(r);
            if (g.montreModele && couleurModele(motif, i) == Couleur::Noir)
                noirs_.push_back(r);
        }
    }

    // The black squares, then every outline over them in thin grey.
    void peint(QPainter& p)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRects(noirs_.data(), static_cast<int>(noirs_.size()));
        p.setPen(QPen(gris, e_(traitGrilleMm)));
        p.setBrush(Qt::NoBrush);
        p.drawRects(tous_.data(), static_cast<int>(tous_.size()));
        noirs_.clear();
        tous_.clear();
    }

private:
    const Echelle& e_;
    std::vector<QRectF> noirs_, tous_;
};

void peintAxe(QPainter& p, const Echelle& e, const RectMm& axe) { p.fillRect(e(axe), couleurQt(rouge)); }

// A dashed line across the sheet where it can be cut between two bands.
void peintDecoupe(QPainter& p, const Echelle& e, double y)
{
    QPen pen(gris, e(traitDecoupeMm));
    pen.setDashPattern({8.0, 6.0});
    p.setPen(pen);
    p.drawLine(QPointF(e(margeMm), e(y)), QPointF(e(largeurPageMm - margeMm), e(y)));
}

void preparePdf(QPdfWriter& w, const QString& titre)
{
    w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                QPageLayout::Millimeter));
    w.setResolution(1200);
    w.setTitle(titre);
    w.setCreator(QStringLiteral("Plivarel " PLIVAREL_VERSION));
}

} // namespace

void prepareImprimante(QPrinter& imprimante)
{
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(QPageLayout::Portrait);
    imprimante.setFullPage(true);
    imprimante.setDocName(QStringLiteral("Fiches Plivarel"));
}

bool peintDocument(QPagedPaintDevice& appareil, const DocumentFiches& document)
{
    QPainter p;
    if (!p.begin(&appareil))
        return false;
    const Echelle e(appareil);
    bool premiere = true;
    for (const PageDocument& page : document.pages) {
        if (!premiere && !appareil.newPage())
            return false;
        premiere = false;
        for (double y : page.decoupes)
            peintDecoupe(p, e, y);
        for (const TexteMm& t : page.textes)
            peintTexte(p, e, t.place, t.texte, t.style);
        Carres carres(e);
        for (const BlocDocument& b : page.blocs) {
            peintTexte(p, e, b.dessin->titre, b.titre, b.dessin->styleTitre);
            for (const TexteMm& t : b.dessin->lignes)
                peintTexte(p, e, t.place, t.texte, t.style);
            for (const GrilleMm& g : b.dessin->grilles)
                carres.ajoute(g, b.motif);
        }
        carres.peint(p);
        for (const BlocDocument& b : page.blocs)
            for (const RectMm& axe : b.dessin->axes)
                peintAxe(p, e, axe);
    }
    return p.end();
}

std::string ecritPdf(const DocumentFiches& document, const QString& chemin)
{
    const std::string nom = "« " + chemin.toStdString() + " »";
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return "le fichier " + nom + " ne peut pas être écrit";
    bool peint = false;
    {
        QPdfWriter w(&fichier);
        preparePdf(w, texteQt(document.titre));
        peint = peintDocument(w, document);
    }
    if (!peint) {
        fichier.cancelWriting();
        return "le fichier " + nom + " n'a pas pu être fait";
    }
    if (!fichier.commit())
        return "le fichier " + nom + " n'a pas pu être écrit en entier ; rien n'a été changé";
    return {};
}

QPixmap imageModele(std::string_view s, int pixelsParCarreau, qreal ratio)
{
    const DessinVignette d = dessinVignette(pixelsParCarreau);
    const QSizeF taille(d.axe.droite(), d.axe.bas());
    QPixmap image((taille * ratio).toSize());
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter p(&image);
    std::array<QRectF, nbCellules> carres;
    for (int i = 0; i < nbCellules; ++i) {
        const RectMm& r = d.cases[static_cast<std::size_t>(i)];
        carres[static_cast<std::size_t>(i)] = QRectF(r.x, r.y, r.largeur, r.hauteur);
        if (couleurModele(s, i) == Couleur::Noir)
            p.fillRect(carres[static_cast<std::size_t>(i)], Qt::black);
    }
    p.setPen(QPen(gris, 0));
    p.drawRects(carres.data(), nbCellules);
    p.fillRect(QRectF(d.axe.x, d.axe.y, d.axe.largeur, d.axe.hauteur), couleurQt(rouge));
    return image;
}

} // namespace plivarel
