#pragma once
// The benches of the core tests: Form1 on the desktop double, started by
// Form_Load, and played step by step as the pupil would (pas.h).

#include "tests/support/bureau_test.h"
#include "tests/support/outils.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plivarel::test {

// Form1 on the desktop double, its start-up run by Form_Load in the current
// folder. reglage is the password setting; a relative path is looked up in
// the current folder at each check. temoin, when given, observes the
// exercises from Form_Load on.
struct Fenetre {
    explicit Fenetre(const std::string& reglage = reglageDistribue(), TemoinExercice* temoin = nullptr);
    Fenetre(const Fenetre&) = delete;
    Fenetre& operator=(const Fenetre&) = delete;

    BureauTest bureau;
    Form1 f;

    const EtatForm1& etat() const { return f; }

    // Plays the steps of texte (pas.h) through the handlers, as the window
    // forwards clicks: a click on a closed cell does nothing. Throws
    // std::logic_error on a step on a hidden button, which the pupil could
    // not take, and std::invalid_argument on a word that is no step.
    void joue(std::string_view texte);

    // Clicks the cells marked "1" in a pattern, as the pupil would.
    void clique(NumGrille g, const std::string& cellules);
};

// What "modeles.txt" holds when a bench starts.
class Fichier {
public:
    // One model per line, each ended by LF.
    static Fichier de(const std::vector<std::string>& modeles) { return {Cle{}, fichierDe(modeles)}; }
    // These bytes exactly.
    static Fichier octets(std::string contenu) { return {Cle{}, std::move(contenu)}; }
    // No "modeles.txt" at all.
    static Fichier aucun() { return {Cle{}, std::nullopt}; }

    const std::optional<std::string>& contenu() const { return contenu_; }

private:
    // Reachable only through the names above, so that a braced list of
    // models always means Fichier::de.
    struct Cle {};
    Fichier(Cle, std::optional<std::string> c) : contenu_(std::move(c)) {}
    std::optional<std::string> contenu_;
};

// A fresh working folder, current for its lifetime, holding the file.
struct DossierDeDepart {
    explicit DossierDeDepart(const Fichier& fichier);
    DossierTemporaire dossier;
};

// The usual bench: a fresh working folder with its "modeles.txt", and a
// Fenetre started in it.
struct Banc : DossierDeDepart, Fenetre {
    explicit Banc(const std::vector<std::string>& modeles = {}) : Banc(Fichier::de(modeles)) {}
    explicit Banc(const Fichier& fichier, const std::string& reglage = reglageDistribue())
        : DossierDeDepart(fichier), Fenetre(reglage)
    {
    }
};

} // namespace plivarel::test
