#include "app/qt/fiches_pdf.h"

#include "app/ligne_commande.h"
#include "app/qt/pixels.h"
#include "board/plateau.h"
#include "models/liste.h"
#include "plivarel_config.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <random>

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
void peintTexte(QPainter& p, const Echelle& e, const RectMm& ou, std::string_view texte, QFont police,
                Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter)
{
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

    // The 45 squares of a grid, black where noir(i).
    template <typename Noir> void ajoute(const std::array<RectMm, nbCellules>& cases, Noir noir)
    {
        for (int i = 0; i < nbCellules; ++i) {
            const QRectF r = e_(cases[static_cast<std::size_t>(i)]);
            tous_.push_back(r);
            if (noir(i))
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

// One block: model grids from the model string, answer grids white on the
// sheet and, in the key, cell i of each answer grid as cell i of its model
// grid (the layout puts it at the mirror place).
void peintBloc(QPainter& p, const Echelle& e, const PlanBloc& b, std::string_view modele, int numero,
               bool corrige)
{
    if (corrige) {
        peintTexte(p, e, b.titre, titreCorrige(numero), policeFiche(16, true));
    } else {
        peintTexte(p, e, b.titre, titreFiche(numero), policeFiche(16, true));
        peintTexte(p, e, b.prenom, lignePrenom, policeFiche(14, false));
        peintTexte(p, e, b.consigne, consigneFiche, policeFiche(11.5, false));
    }
    const auto noirModele = [modele](int i) { return couleurModele(modele, i) == Couleur::Noir; };
    const auto noirReponse = [modele, corrige](int i) {
        return corrige && couleurModele(modele, i) == Couleur::Noir;
    };
    const auto& c = b.cases;
    Carres carres(e);
    carres.ajoute(c[static_cast<std::size_t>(NumGrille::Text1)], noirModele);
    carres.ajoute(c[static_cast<std::size_t>(NumGrille::Text2)], noirReponse);
    carres.ajoute(c[static_cast<std::size_t>(NumGrille::Text3)], noirModele);
    carres.ajoute(c[static_cast<std::size_t>(NumGrille::Text4)], noirReponse);
    carres.peint(p);
    peintAxe(p, e, b.axe1);
    peintAxe(p, e, b.axe2);
}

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

template <typename Peint>
std::string ecritPdf(const QString& chemin, const QString& titre, Peint peint)
{
    const std::string nom = "« " + chemin.toStdString() + " »";
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return "le fichier " + nom + " ne peut pas être écrit";
    bool peint_ = false;
    {
        QPdfWriter w(&fichier);
        preparePdf(w, titre);
        peint_ = peint(w);
    }
    if (!peint_) {
        fichier.cancelWriting();
        return "le fichier " + nom + " n'a pas pu être fait";
    }
    if (!fichier.commit())
        return "le fichier " + nom + " n'a pas pu être écrit en entier ; rien n'a été changé";
    return {};
}

} // namespace

void prepareImprimante(QPrinter& imprimante)
{
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(QPageLayout::Portrait);
    imprimante.setFullPage(true);
    imprimante.setDocName(QStringLiteral("Fiches Plivarel"));
}

bool peintFiches(QPagedPaintDevice& appareil, const ListeModeles& liste, const std::vector<int>& indices,
                 int carreauMm, bool corrige)
{
    const PlanFiches plan = planFiches(carreauMm);
    const std::vector<PageFiches> pages =
        pagesFiches(indices, static_cast<int>(plan.blocs.size()), corrige);
    QPainter p;
    if (!p.begin(&appareil))
        return false;
    const Echelle e(appareil);
    bool premiere = true;
    for (const PageFiches& page : pages) {
        if (!premiere && !appareil.newPage())
            return false;
        premiere = false;
        if (page.modeles.size() > 1)
            for (double y : plan.decoupes)
                peintDecoupe(p, e, y);
        for (std::size_t k = 0; k < page.modeles.size(); ++k) {
            const int i = page.modeles[k];
            peintBloc(p, e, plan.blocs[k], liste.modeles[static_cast<std::size_t>(i)], i + 1, page.corrige);
        }
    }
    return p.end();
}

bool peintCatalogue(QPagedPaintDevice& appareil, const ListeModeles& liste)
{
    const PlanCatalogue plan = planCatalogue();
    const int parPage = static_cast<int>(plan.vignettes.size());
    QPainter p;
    if (!p.begin(&appareil))
        return false;
    const Echelle e(appareil);
    const QFont titre = policeFiche(14, true), numero = policeFiche(9, false);
    for (int debut = 0; debut < liste.nbModeles; debut += parPage) {
        if (debut > 0 && !appareil.newPage())
            return false;
        const int fin = std::min(liste.nbModeles, debut + parPage);
        peintTexte(p, e, plan.titre, titreCatalogue(debut + 1, fin), titre);
        Carres carres(e);
        for (int i = debut; i < fin; ++i) {
            const PlanVignette& v = plan.vignettes[static_cast<std::size_t>(i - debut)];
            const std::string_view s = liste.modeles[static_cast<std::size_t>(i)];
            carres.ajoute(v.cases, [s](int k) { return couleurModele(s, k) == Couleur::Noir; });
            peintTexte(p, e, v.numero, titreFiche(i + 1), numero, Qt::AlignHCenter | Qt::AlignTop);
        }
        carres.peint(p);
        for (int i = debut; i < fin; ++i)
            peintAxe(p, e, plan.vignettes[static_cast<std::size_t>(i - debut)].axe);
    }
    return p.end();
}

std::string ecritFichesPdf(const QString& chemin, const ListeModeles& liste, const std::vector<int>& indices,
                           int carreauMm, bool corrige)
{
    return ecritPdf(chemin, QStringLiteral("Fiches Plivarel"), [&](QPdfWriter& w) {
        return peintFiches(w, liste, indices, carreauMm, corrige);
    });
}

std::string ecritCataloguePdf(const QString& chemin, const ListeModeles& liste)
{
    return ecritPdf(chemin, QStringLiteral("Catalogue des modèles Plivarel"),
                    [&](QPdfWriter& w) { return peintCatalogue(w, liste); });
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

int commandeFichesPdf(const DemandeFiches& demande)
{
    const auto refus = [](const std::string& erreur) {
        std::cerr << "plivarel : " << erreur << "\n";
        return statutMauvaiseUtilisation;
    };
    ListeModeles liste;
    chargeModeles(liste);
    std::error_code e;
    // Only an empty list needs to tell a missing file from an empty one.
    const bool present = liste.nbModeles > 0 || std::filesystem::is_regular_file(nomFichierModeles, e);
    std::random_device alea;
    const std::uint64_t graine = (static_cast<std::uint64_t>(alea()) << 32) ^ alea();
    const ChoixModeles choix = modelesDemandes(demande, liste.nbModeles, present, graine);
    if (!choix.erreur.empty())
        return refus(choix.erreur);
    if (const std::string r = refusSortie(demande.sortie); !r.empty())
        return refus(r);
    const QString chemin = QString::fromStdString(demande.sortie);
    const std::string erreur = demande.catalogue
                                   ? ecritCataloguePdf(chemin, liste)
                                   : ecritFichesPdf(chemin, liste, choix.indices, demande.carreauMm,
                                                    demande.corrige);
    if (!erreur.empty())
        return refus(erreur);
    const auto n = static_cast<int>(choix.indices.size());
    std::cout << demande.sortie << " écrit : " << n << (n == 1 ? " modèle" : " modèles");
    if (!demande.catalogue)
        std::cout << (demande.corrige ? ", avec le corrigé" : ", sans le corrigé");
    std::cout << ".\n";
    return 0;
}

} // namespace plivarel
