// Plivarel: with no argument, the window; the options are those of
// app/commande/options.h. What the window never uses is in two parts that
// are opened only when needed (installation/partie.h): the worksheets'
// (parties.h) and the password's (installation/reglages.h). The start
// window is linked in: it opens the drill in this same process.

#include "parties.h"

#include "app/accueil/accueil.h"
#include "app/commande/affichage.h"
#include "app/commande/ligne_commande.h"
#include "app/fenetre/depart.h"
#include "app/fiches/commande.h"
#include "app/niveaux/commande.h"
#include "app/niveaux/dossier.h"
#include "app/qt/accueil/fenetre_accueil.h"
#include "app/qt/plateforme/garde.h"
#include "app/qt/plateforme/regard_x11.h"
#include "app/qt/vue/boite_message.h"
#include "app/qt/vue/bureau_qt.h"
#include "app/qt/vue/demarrage.h"
#include "app/qt/vue/fenetre.h"
#include "app/qt/vue/pixels.h"
#include "installation/emplacements.h"
#include "installation/partie.h"
#include "installation/reglages.h"
#include "niveaux/generateur.h"

#include <QApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

QtMessageHandler messagesQt = nullptr;

// A terminal with no desktop session has no runtime folder, and Qt says so
// in English on each start although a PDF needs none; its other messages go
// through.
void sansDossierExecution(QtMsgType type, const QMessageLogContext& contexte, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: ")))
        return;
    messagesQt(type, contexte, message);
}

// What a library gives back for standard error, with the program's name.
void signale(const std::string& pourquoi) { std::cerr << "plivarel : " << pourquoi << "\n"; }

// The window of the drill and what it asks of the desktop, made once the
// folder it runs in is entered; they live until the event loop ends.
class Exercice {
public:
    // The drill in the folder that depart names, for its level and pupil
    // (app/fenetre/depart.h); tableau: the screen that --tableau measured.
    void ouvre(const plivarel::DepartExercice& depart, const plivarel::EcranTableau* tableau)
    {
        std::error_code e;
        if (!depart.dossier.empty())
            std::filesystem::current_path(depart.dossier, e);
        if (e)
            signale("impossible d'entrer dans le dossier « " + depart.dossier.string() + " » : " + e.message());
        bureau_ = std::make_unique<plivarel::BureauQt>();
        fenetre_ = std::make_unique<plivarel::FenetreForm1>(*bureau_, plivarel::reglagesDuProgramme(signale));
        bureau_->setFenetre(fenetre_.get());
        fenetre_->demarre(tableau);
    }

private:
    std::unique_ptr<plivarel::BureauQt> bureau_;
    std::unique_ptr<plivarel::FenetreForm1> fenetre_; // goes first
};

std::filesystem::path dossierCourant()
{
    std::error_code e;
    return std::filesystem::current_path(e);
}

std::filesystem::path serie(int niveau) { return plivarel::cheminSerie(plivarel::dossierDuProgramme(), niveau); }

// The window of the drill, once Qt has taken its own options out of argv;
// with niveau, in the folder of that level (app/niveaux/dossier.h), or in
// the current directory, the reason said in a box, when it cannot be used.
int fenetre(const std::optional<plivarel::EcranTableau>& tableau, int niveau)
{
    plivarel::traduitQt();
    plivarel::DepartExercice depart;
    if (niveau > 0) {
        const std::filesystem::path modeles = dossierCourant();
        const plivarel::DossierNiveau d = plivarel::prepareDossierNiveau(modeles, niveau, serie(niveau));
        depart = {d.dossier, modeles, d.niveau, {}};
        if (!d.refus.empty()) {
            signale(d.refus);
            // No window is open yet: closing the box must not end the
            // program.
            QGuiApplication::setQuitOnLastWindowClosed(false);
            plivarel::BoiteMessage boite(plivarel::texteQt(d.refus));
            boite.exec();
            QGuiApplication::setQuitOnLastWindowClosed(true);
        }
    }
    Exercice exercice;
    exercice.ouvre(depart, tableau ? &*tableau : nullptr);
    return QApplication::exec();
}

// The start window, then the drill at the level chosen, in this process.
int accueil(const std::optional<plivarel::EcranTableau>& tableau)
{
    plivarel::traduitQt();
    const plivarel::EcranTableau* ecran = tableau ? &*tableau : nullptr;
    Exercice exercice;
    plivarel::FenetreAccueil f(plivarel::Accueil(dossierCourant(), serie),
                               [&exercice, ecran](const plivarel::DepartExercice& d, const std::string& message) {
                                   if (!message.empty())
                                       signale(message);
                                   exercice.ouvre(d, ecran);
                               });
    f.demarre(ecran);
    return QApplication::exec();
}

// plivarel --niveaux and --genere: what they found on standard output,
// their report or warning on standard error; a refusal on standard error
// with status 2 and nothing written.
int commandeNiveaux(const plivarel::Commande& c)
{
    const plivarel::IssueNiveaux issue = c.action == plivarel::Action::niveaux
                                             ? plivarel::commandeNiveaux()
                                             : plivarel::commandeGenere(c.generation, plivarel::graineFraiche());
    if (!issue.erreur.empty()) {
        signale(issue.erreur);
        return plivarel::statutMauvaiseUtilisation;
    }
    std::cout << issue.sortie << std::flush;
    if (!issue.compteRendu.empty())
        signale(issue.compteRendu);
    return 0;
}

// A message for the person at the screen, from a script that has no dialog
// of its own (the launcher).
int boiteMessage(const std::string& texte)
{
    plivarel::traduitQt();
    plivarel::BoiteMessage boite(QString::fromStdString(texte));
    boite.exec();
    return 0;
}

// A part that cannot be opened is a broken installation.
constexpr int statutPartieAbsente = 1;

// The worksheets' part, opened at the first call.
const plivarel::PartieFiches* partieFiches()
{
    static plivarel::Partie partie(
        plivarel::cheminPartie(plivarel::dossierDuProgramme(), plivarel::fichierPartieFiches));
    const auto* p = partie.objet<plivarel::PartieFiches>(plivarel::symbolePartieFiches);
    if (!p)
        signale(partie.erreur());
    return p;
}

// The window "Fiches à imprimer", on its own.
int fenetreFiches(const plivarel::DemandeFiches& demande)
{
    const plivarel::PartieFiches* p = partieFiches();
    return p ? p->fenetre(demande) : statutPartieAbsente;
}

// plivarel --fiches LISTE | --hasard N, or --catalogue: the PDF written,
// what was written said on standard output; the reason of a failure on
// standard error, with status 2 and nothing written.
int fichesPdf(const plivarel::DemandeFiches& demande)
{
    const plivarel::PartieFiches* p = partieFiches();
    if (!p)
        return statutPartieAbsente;
    std::random_device alea;
    const std::uint64_t graine = (static_cast<std::uint64_t>(alea()) << 32) ^ alea();
    const plivarel::IssueFiches issue = plivarel::commandeFiches(demande, graine, p->ecritPdfs);
    if (!issue.erreur.empty()) {
        std::cerr << "plivarel : " << issue.erreur << "\n";
        return plivarel::statutMauvaiseUtilisation;
    }
    std::cout << issue.compteRendu << "\n";
    return 0;
}

int mauvaiseUtilisation(const std::string& erreur)
{
    std::cerr << "plivarel : " << erreur << "\n\n" << plivarel::usage();
    return plivarel::statutMauvaiseUtilisation;
}

// plivarel --mot-de-passe, through the password's part.
int changeMotDePasse()
{
    std::string erreur;
    const plivarel::PartieMotDePasse* p = plivarel::partieMotDePasse(erreur);
    if (!p) {
        signale(erreur);
        return statutPartieAbsente;
    }
    return p->change(plivarel::placesReglage(plivarel::dossierDuProgramme()).ecrit.string(), std::cout);
}

// What needs no Qt at all; anything else returns nullopt.
std::optional<int> sansQt(const plivarel::Commande& c)
{
    if (!c.erreur.empty())
        return std::nullopt;
    switch (c.action) {
    case plivarel::Action::aide: std::cout << plivarel::usage(); return 0;
    case plivarel::Action::version: std::cout << plivarel::texteVersion(); return 0;
    case plivarel::Action::motDePasse: return changeMotDePasse();
    case plivarel::Action::niveaux:
    case plivarel::Action::genere: return commandeNiveaux(c);
    case plivarel::Action::fenetre:
    case plivarel::Action::fichesPdf:
    case plivarel::Action::fenetreFiches:
    case plivarel::Action::message:
    case plivarel::Action::accueil: break;
    }
    return std::nullopt;
}

std::vector<std::string> arguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

// Whether an argument may be one of Qt's options, which only QApplication
// knows: a single dash, as in -style or -display, and none of ours (-o).
bool optionQtPossible(const std::vector<std::string>& v)
{
    for (const std::string& a : v) {
        if (a.size() < 2 || a[0] != '-' || a[1] == '-')
            continue;
        if (!plivarel::option(a))
            return true;
    }
    return false;
}

std::string variable(const char* nom)
{
    const char* v = std::getenv(nom);
    return v ? v : "";
}

// Whether Qt could start a platform at all: a display, a platform without
// one (offscreen, vnc ...) named in the environment, or any platform named
// on the command line.
bool plateformePossible(const std::vector<std::string>& v)
{
    if (!variable("DISPLAY").empty() || !variable("WAYLAND_DISPLAY").empty())
        return true;
    const std::string plateforme = variable("QT_QPA_PLATFORM");
    if (!plateforme.empty() && plateforme.rfind("xcb", 0) != 0 && plateforme.rfind("wayland", 0) != 0)
        return true;
    return std::find(v.begin(), v.end(), "-platform") != v.end();
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args = arguments(argc, argv);
    const plivarel::Commande avantQt = plivarel::analyse(args);
    if (const auto statut = sansQt(avantQt))
        return *statut;
    // A misuse with nothing that Qt could take is told at once, display or
    // not.
    if (!avantQt.erreur.empty() && !optionQtPossible(args))
        return mauvaiseUtilisation(avantQt.erreur);
    // The worksheets and the level commands promise an answer with no
    // display: a misuse there is told at once when Qt could not start to
    // take its options anyway.
    if (!avantQt.erreur.empty() && (plivarel::estCommandeFiches(args) || plivarel::estCommandeNiveaux(args))
        && !plateformePossible(args))
        return mauvaiseUtilisation(avantQt.erreur);

    // A PDF is written without any window, so on Qt's offscreen platform:
    // it needs no display at all. No Qt option can be there, or the
    // arguments would not have been all ours.
    if (avantQt.erreur.empty() && avantQt.action == plivarel::Action::fichesPdf) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        messagesQt = qInstallMessageHandler(sansDossierExecution);
        QGuiApplication app(argc, argv);
        return fichesPdf(avantQt.fiches);
    }

    // Everything from here opens a window: a display has to be named, and
    // has to answer.
    const plivarel::Affichage affichage = plivarel::affichageDemande(args, variable);
    if (const std::string manque = plivarel::messageSansAffichage(affichage); !manque.empty()) {
        std::cerr << manque;
        return plivarel::statutSansAffichage;
    }
    std::optional<plivarel::EcranTableau> tableau;
    if (avantQt.erreur.empty() && avantQt.tableau) {
        const plivarel::PreparationTableau p = plivarel::prepareTableau(affichage);
        std::cerr << p.message;
        tableau = p.ecran;
    }

    // QApplication takes its own options (-style, -platform, -display ...)
    // out of argv; what is left must be ours.
    plivarel::GardeOuverture garde(affichage, std::cerr);
    QApplication app(argc, argv);
    garde.fin();
    const plivarel::Commande c = plivarel::analyse(arguments(argc, argv));
    if (!c.erreur.empty())
        return mauvaiseUtilisation(c.erreur);
    if (const auto statut = sansQt(c))
        return *statut;
    switch (c.action) {
    case plivarel::Action::fichesPdf: return fichesPdf(c.fiches);
    case plivarel::Action::fenetreFiches: return fenetreFiches(c.fiches);
    case plivarel::Action::message: return boiteMessage(c.message);
    case plivarel::Action::accueil: return accueil(tableau);
    default: return fenetre(tableau, c.niveau);
    }
}
