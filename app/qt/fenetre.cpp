#include "app/qt/fenetre.h"

#include "app/qt/accessibilite.h"
#include "app/qt/bouton.h"
#include "app/qt/pixels.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QTextOption>
#include <qdrawutil.h>

#include <algorithm>

namespace plivarel {

namespace {

struct Correspondance {
    Bouton bouton;
    Controle controle;
    const char* nom;
};

// The buttons in the order of their stacking: libre, precedant and suivant
// above modele, corriger above Corrige.
constexpr std::array<Correspondance, nbBoutons> correspondances{{
    {Bouton::sauve, Controle::sauve, "sauve"},
    {Bouton::supprime, Controle::supprime, "supprime"},
    {Bouton::modele, Controle::modele, "modele"},
    {Bouton::libre, Controle::libre, "libre"},
    {Bouton::precedant, Controle::precedant, "precedant"},
    {Bouton::suivant, Controle::suivant, "suivant"},
    {Bouton::Corrige, Controle::Corrige, "Corrige"},
    {Bouton::corriger, Controle::corriger, "corriger"},
}};

constexpr std::size_t indice(Bouton b) { return static_cast<std::size_t>(b); }

// The icon compiled in as XPM data: a QIcon made from a file name looks up
// icon engine plugins first, which took a millisecond of every start-up.
#include "data/icones/plivarel.xpm"

// The family itself when it is installed, else its first installed
// substitute, else the family as asked (fontconfig then chooses). Qt would
// end at the same substitute, but only after fontconfig has sorted every
// installed font for the missing family.
QString familleInstallee(const QString& famille)
{
    static QHash<QString, QString> choisies;
    auto trouvee = choisies.constFind(famille);
    if (trouvee != choisies.constEnd())
        return *trouvee;
    const QStringList installees = QFontDatabase::families();
    QString choix = famille;
    if (!installees.contains(famille, Qt::CaseInsensitive)) {
        for (const QString& substitut : QFont::substitutes(famille))
            if (installees.contains(substitut, Qt::CaseInsensitive)) {
                choix = substitut;
                break;
            }
    }
    choisies.insert(famille, choix);
    return choix;
}

// A standard icon of a style, asked of it at the icon's first use.
class IconeDifferee : public QIconEngine {
public:
    IconeDifferee(QStyle* style, QStyle::StandardPixmap quelle) : style_(style), quelle_(quelle) {}

    void paint(QPainter* p, const QRect& r, QIcon::Mode m, QIcon::State e) override
    {
        icone().paint(p, r, Qt::AlignCenter, m, e);
    }
    QSize actualSize(const QSize& taille, QIcon::Mode m, QIcon::State e) override
    {
        return icone().actualSize(taille, m, e);
    }
    QPixmap pixmap(const QSize& taille, QIcon::Mode m, QIcon::State e) override
    {
        return icone().pixmap(taille, m, e);
    }
    QPixmap scaledPixmap(const QSize& taille, QIcon::Mode m, QIcon::State e, qreal echelle) override
    {
        return icone().pixmap(taille, echelle, m, e);
    }
    QList<QSize> availableSizes(QIcon::Mode m, QIcon::State e) override
    {
        return icone().availableSizes(m, e);
    }
    bool isNull() override { return icone().isNull(); }
    QIconEngine* clone() const override { return new IconeDifferee(*this); }

private:
    const QIcon& icone()
    {
        if (!chargee_ && style_)
            icone_ = style_->standardIcon(quelle_);
        chargee_ = true;
        return icone_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap quelle_;
    QIcon icone_;
    bool chargee_ = false;
};

// The application's style, but the menu bar's overflow button gets its icon
// when it is first drawn, not when the menu bar is built: the style reads it
// from image files through QImageReader, which loads every image format
// plugin (four libraries) first. The button shows only when the menus do not
// fit in the bar.
class StyleFenetre : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap quelle, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (quelle == SP_ToolBarHorizontalExtensionButton && !option)
            return QIcon(new IconeDifferee(baseStyle(), quelle));
        return QProxyStyle::standardIcon(quelle, option, widget);
    }
};

void installeStyle()
{
    if (!dynamic_cast<StyleFenetre*>(QApplication::style()))
        QApplication::setStyle(new StyleFenetre(QApplication::style()->name()));
}

} // namespace

QFont policePixels(const Police& police)
{
    QFont f;
    if (police.points <= 0.0) {
        // The interface font: a small sans-serif of about 8 points.
        f.setFamily(QStringLiteral("Sans Serif"));
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(11);
    } else {
        f.setFamily(familleInstallee(texteQt(police.famille)));
        f.setPixelSize(qRound(police.points * 96.0 / 72.0));
        // Only fixed captions use these fonts, and the font covers them:
        // no list of fallback fonts, which costs fontconfig a sort of every
        // installed font. The interface font keeps its fallbacks for what is
        // typed in the status box.
        f.setStyleStrategy(QFont::NoFontMerging);
    }
    f.setWeight(QFont::Normal);
    f.setItalic(false);
    f.setUnderline(false);
    return f;
}

// --- Surface --------------------------------------------------------------

Surface::Surface(const EtatForm1& etat, QWidget* parent) : QWidget(parent), etat_(etat)
{
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void Surface::peintForme(QPainter& p, const Dessin& d)
{
    QColor fond = couleurQt(d.remplissage);
    if (d.forme == Forme::Shape4)
        fond = couleurQt(rgb(etat_.Shape4));
    else if (d.forme == Forme::Shape6)
        fond = couleurQt(rgb(etat_.Shape6));

    const QRectF r = rectQt(d.rect);
    // The outline lies inside the shape's rectangle.
    const double trait = d.bordureRouge ? largeurBordure : 1.0;
    const QRectF dedans = r.adjusted(trait / 2, trait / 2, -trait / 2, -trait / 2);
    QPen pen(d.bordureRouge ? couleurQt(rouge) : palette().color(QPalette::WindowText), trait);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(fond);
    if (d.arrondi) {
        const double rayon = std::min(12.0, std::min(r.width(), r.height()) / 4.0);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.drawRoundedRect(dedans, rayon, rayon);
        p.setRenderHint(QPainter::Antialiasing, false);
    } else {
        p.drawRect(dedans);
    }
}

void Surface::peintEtiquette(QPainter& p, const Placement& c)
{
    const QRect r = rectQt(c.rect);
    QColor fond, encre;
    int alignement = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    switch (c.controle) {
    case Controle::Label3:
        fond = couleurQt(bleuFonce);
        encre = couleurQt(rouge);
        break;
    case Controle::Label2:
        qDrawShadePanel(&p, r, palette(), true, 1, nullptr);
        p.fillRect(r.adjusted(1, 1, -1, -1), palette().color(QPalette::Button));
        return;
    default:
        fond = couleurQt(orange);
        encre = palette().color(QPalette::ButtonText);
        break;
    }
    p.fillRect(r, fond);
    p.setPen(encre);
    p.setFont(policePixels(c.police));
    p.drawText(r, alignement, texteQt(c.libelle));
}

void Surface::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.fillRect(e->rect(), Qt::black);
    for (const Dessin& d : formes)
        if (rectQt(d.rect).intersects(e->rect()))
            peintForme(p, d);
    for (const Placement& c : controles)
        if (c.genre == Genre::Etiquette && rectQt(c.rect).intersects(e->rect()))
            peintEtiquette(p, c);
}

// --- FenetreForm1 ---------------------------------------------------------

FenetreForm1::FenetreForm1(Bureau& bureau, MotDePasse motDePasse, QWidget* parent)
    : QMainWindow(parent), form_(bureau, std::move(motDePasse))
{
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    installeAccessibilite();
    installeStyle();

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromStdString(titreFenetre()));
    setWindowIcon(QIcon(QPixmap(plivarel)));

    surface_ = new Surface(form_, this);
    surface_->setFont(policePixels(policeDefaut));
    setCentralWidget(surface_);
    creeMenus();
    creeControles();
    ordreTabulation();
    montreTout();

    resize(versPixel(largeurClient), versPixel(hauteurClient) + menuBar()->sizeHint().height());
}

FenetreForm1::~FenetreForm1() = default;

QPushButton* FenetreForm1::bouton(Bouton b) const { return boutons_[indice(b)]; }

template <typename F> void FenetreForm1::lance(F handler)
{
    handler();
    synchronise();
}

void FenetreForm1::creeMenus()
{
    struct Article {
        const char* libelle;
        const char* nom;
        void (Form1::*handler)();
    };
    auto ajoute = [this](const char* titre, const char* nomMenu, std::initializer_list<Article> articles) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(titre));
        menu->setObjectName(QString::fromLatin1(nomMenu));
        for (const Article& a : articles) {
            QAction* action = menu->addAction(QString::fromUtf8(a.libelle));
            action->setObjectName(QString::fromLatin1(a.nom));
            connect(action, &QAction::triggered, this,
                    [this, h = a.handler] { lance([this, h] { (form_.*h)(); }); });
        }
    };
    ajoute("&Menu", "Menu",
           {{"&Afficher les boutons pour la gestion des modèles", "afficheBG", &Form1::afficheBG_Click},
            {"&Cacher les boutons de gestion", "cacheBG", &Form1::cacheBG_Click},
            {"&Quitter", "Quitter", &Form1::Quitter_Click}});
    ajoute("&?", "help",
           {{"A&ide", "aide", &Form1::aide_Click},
            {"A &propos de...", "about", &Form1::about_Click}});
}

void FenetreForm1::creeControles()
{
    for (const Correspondance& c : correspondances) {
        const Placement& pl = placement(c.controle);
        auto* b = new BoutonLibelle(texteQt(pl.libelle), surface_);
        b->setObjectName(QString::fromLatin1(c.nom));
        b->setGeometry(rectQt(pl.rect));
        if (pl.police.points > 0.0)
            b->setFont(policePixels(pl.police));
        if (pl.genre == Genre::BoutonGraphique)
            b->setFace(couleurQt(rouge));
        boutons_[indice(c.bouton)] = b;
    }
    auto clic = [this](Bouton b, void (Form1::*handler)()) {
        connect(boutons_[indice(b)], &QPushButton::clicked, this,
                [this, handler] { lance([this, handler] { (form_.*handler)(); }); });
    };
    clic(Bouton::libre, &Form1::libre_Click);
    clic(Bouton::modele, &Form1::modele_Click);
    clic(Bouton::precedant, &Form1::precedant_Click);
    clic(Bouton::suivant, &Form1::suivant_Click);
    clic(Bouton::Corrige, &Form1::Corrige_Click);
    clic(Bouton::corriger, &Form1::corriger_Click);
    clic(Bouton::sauve, &Form1::sauve_Click);
    clic(Bouton::supprime, &Form1::supprime_Click);

    const Placement& pc = placement(Controle::Commente);
    commente_ = new QPlainTextEdit(surface_);
    commente_->setObjectName(QStringLiteral("Commente"));
    commente_->setGeometry(rectQt(pc.rect));
    commente_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    commente_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    commente_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    commente_->setWordWrapMode(QTextOption::WordWrap);
    commente_->setTabChangesFocus(true);
    commente_->setAccessibleName(QStringLiteral("Commentaire"));

    for (NumGrille g : toutesLesGrilles)
        grilles_[static_cast<std::size_t>(g)] = new VueGrille(*this, g, surface_);
}

void FenetreForm1::ordreTabulation()
{
    // The panel from top-left, the status box, the grids (model grid 1 is
    // open only in free mode), then the teacher's buttons.
    std::vector<QWidget*> ordre{
        bouton(Bouton::libre), bouton(Bouton::modele), bouton(Bouton::precedant),
        bouton(Bouton::suivant), bouton(Bouton::Corrige), bouton(Bouton::corriger), commente_,
        vueGrille(NumGrille::Text1), vueGrille(NumGrille::Text2), vueGrille(NumGrille::Text3),
        vueGrille(NumGrille::Text4), bouton(Bouton::sauve), bouton(Bouton::supprime)};
    for (std::size_t k = 1; k < ordre.size(); ++k)
        setTabOrder(ordre[k - 1], ordre[k]);
}

void FenetreForm1::montreTout()
{
    for (std::size_t b = 0; b < nbBoutons; ++b)
        boutons_[b]->setVisible(form_.visibles[b]);
    for (NumGrille g : toutesLesGrilles) {
        dessine_.grilles[static_cast<std::size_t>(g)] = form_.grille(g);
        vueGrille(g)->suitOuverture();
        vueGrille(g)->update();
    }
    dessine_.Shape4 = form_.Shape4;
    dessine_.Shape6 = form_.Shape6;
    dessine_.visibles = form_.visibles;
    dessine_.ecrituresCommente = form_.ecrituresCommente;
    commente_->setPlainText(QString::fromStdString(form_.Commente));
    surface_->update();
}

void FenetreForm1::notifieCellule(NumGrille g, int i, bool etat)
{
    if (!QAccessible::isActive())
        return;
    if (etat) {
        QAccessible::State s;
        s.disabled = true;
        s.focusable = true;
        QAccessibleStateChangeEvent ev(vueGrille(g), s);
        ev.setChild(i);
        QAccessible::updateAccessibility(&ev);
    } else {
        QAccessibleEvent ev(vueGrille(g), QAccessible::NameChanged);
        ev.setChild(i);
        QAccessible::updateAccessibility(&ev);
    }
}

void FenetreForm1::synchronise()
{
    for (NumGrille g : toutesLesGrilles) {
        const Grille& maintenant = form_.grille(g);
        Grille& avant = dessine_.grilles[static_cast<std::size_t>(g)];
        VueGrille* vue = vueGrille(g);
        bool ouverture = false;
        for (int i = 0; i < nbCellules; ++i) {
            if (maintenant[i].couleur != avant[i].couleur) {
                vue->update(vue->rectLocal(i));
                notifieCellule(g, i, false);
            }
            if (maintenant[i].ouverte != avant[i].ouverte) {
                ouverture = true;
                notifieCellule(g, i, true);
            }
        }
        avant = maintenant;
        // Before any button hides, so that a focus leaving a hidden button
        // does not land on a grid that has just closed.
        if (ouverture)
            vue->suitOuverture();
    }

    if (form_.Shape4 != dessine_.Shape4)
        surface_->update(rectQt(dessin(Forme::Shape4).rect));
    if (form_.Shape6 != dessine_.Shape6)
        surface_->update(rectQt(dessin(Forme::Shape6).rect));
    dessine_.Shape4 = form_.Shape4;
    dessine_.Shape6 = form_.Shape6;

    // Newly shown buttons first, so that the focus of a button that hides
    // can move on to the one that takes its place.
    for (std::size_t b = 0; b < nbBoutons; ++b)
        if (form_.visibles[b] && !dessine_.visibles[b])
            boutons_[b]->setVisible(true);
    for (std::size_t b = 0; b < nbBoutons; ++b)
        if (!form_.visibles[b] && dessine_.visibles[b])
            boutons_[b]->setVisible(false);
    dessine_.visibles = form_.visibles;

    if (form_.ecrituresCommente != dessine_.ecrituresCommente) {
        commente_->setPlainText(QString::fromStdString(form_.Commente));
        dessine_.ecrituresCommente = form_.ecrituresCommente;
    }
}

void FenetreForm1::clicCellule(NumGrille g, int i)
{
    lance([this, g, i] { form_.clicCellule(g, i); });
}

void FenetreForm1::demarre()
{
    form_.Form_Load();
    synchronise();
    // No window manager may be there to place the window: centre it here.
    // Creating the native window first lets the frame be measured where the
    // platform knows it before the window is mapped.
    winId();
    if (QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect cadre(QPoint(0, 0), frameGeometry().size());
        cadre.moveCenter(ecran->availableGeometry().center());
        move(cadre.topLeft());
    }
    show();
}

} // namespace plivarel
