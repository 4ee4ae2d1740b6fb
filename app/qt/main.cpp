// Plivarel: with no argument, the window; the options are those of
// app/ligne_commande.h.

#include "app/affichage.h"
#include "app/ligne_commande.h"
#include "app/mot_de_passe_terminal.h"
#include "app/qt/boite_message.h"
#include "app/qt/bureau_qt.h"
#include "app/qt/demarrage.h"
#include "app/qt/fenetre.h"
#include "app/qt/fenetre_fiches.h"
#include "app/qt/fiches_pdf.h"
#include "app/qt/ouverture.h"
#include "models/motdepasse.h"
#include "models/reglage.h"

#include <QApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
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

// The window of the drill, once Qt has taken its own options out of argv.
int fenetre(const std::optional<plivarel::EcranTableau>& tableau)
{
    plivarel::traduitQt();
    plivarel::BureauQt bureau;
    plivarel::FenetreForm1 fenetre(bureau, plivarel::MotDePasse(plivarel::fichierReglage().string()));
    bureau.setFenetre(&fenetre);
    fenetre.demarre(tableau ? &*tableau : nullptr);
    return QApplication::exec();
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

// The window "Fiches à imprimer", on its own. Its print, preview and file
// dialogs are Qt's: their texts in French where Qt's translations are
// installed.
int fenetreFiches(const plivarel::DemandeFiches& demande)
{
    plivarel::traduitQt();
    plivarel::FenetreFiches fenetre(demande.carreauMm, demande.corrige);
    fenetre.demarre();
    return QApplication::exec();
}

int mauvaiseUtilisation(const std::string& erreur)
{
    std::cerr << "plivarel : " << erreur << "\n\n" << plivarel::usage();
    return plivarel::statutMauvaiseUtilisation;
}

// What needs no Qt at all; anything else returns nullopt.
std::optional<int> sansQt(const plivarel::Commande& c)
{
    if (!c.erreur.empty())
        return std::nullopt;
    switch (c.action) {
    case plivarel::Action::aide: std::cout << plivarel::usage(); return 0;
    case plivarel::Action::version: std::cout << plivarel::texteVersion(); return 0;
    case plivarel::Action::motDePasse: return plivarel::changeMotDePasse();
    case plivarel::Action::fenetre:
    case plivarel::Action::fichesPdf:
    case plivarel::Action::fenetreFiches:
    case plivarel::Action::message: break;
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
        bool notre = false;
        for (const plivarel::OptionProgramme& o : plivarel::optionsProgramme)
            notre = notre || o.nom == a;
        if (!notre)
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
    // The worksheets promise an answer with no display: a misuse there is
    // told at once when Qt could not start to take its options anyway.
    if (!avantQt.erreur.empty() && plivarel::estCommandeFiches(args) && !plateformePossible(args))
        return mauvaiseUtilisation(avantQt.erreur);

    // A PDF is written without any window, so on Qt's offscreen platform:
    // it needs no display at all. No Qt option can be there, or the
    // arguments would not have been all ours.
    if (avantQt.erreur.empty() && avantQt.action == plivarel::Action::fichesPdf) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        messagesQt = qInstallMessageHandler(sansDossierExecution);
        QGuiApplication app(argc, argv);
        return plivarel::commandeFichesPdf(avantQt.fiches);
    }

    // Everything from here opens a window: a display has to be named, and
    // has to answer.
    const plivarel::Affichage affichage = plivarel::affichageDemande(args, variable);
    if (const std::string manque = plivarel::messageSansAffichage(affichage); !manque.empty()) {
        std::cerr << manque;
        return plivarel::statutSansAffichage;
    }
    std::optional<plivarel::EcranTableau> tableau;
    if (avantQt.erreur.empty() && avantQt.tableau)
        tableau = plivarel::prepareTableau(affichage);

    // QApplication takes its own options (-style, -platform, -display ...)
    // out of argv; what is left must be ours.
    plivarel::GardeOuverture garde(affichage);
    QApplication app(argc, argv);
    garde.fin();
    const plivarel::Commande c = plivarel::analyse(arguments(argc, argv));
    if (!c.erreur.empty())
        return mauvaiseUtilisation(c.erreur);
    if (const auto statut = sansQt(c))
        return *statut;
    switch (c.action) {
    case plivarel::Action::fichesPdf: return plivarel::commandeFichesPdf(c.fiches);
    case plivarel::Action::fenetreFiches: return fenetreFiches(c.fiches);
    case plivarel::Action::message: return boiteMessage(c.message);
    default: return fenetre(tableau);
    }
}
