// Random event storms through the whole window: every handler, clicks on open
// and closed cells, right and wrong passwords, saves and deletions on a real
// "modeles.txt", some of them made to fail by a file-size limit or by a
// directory in the file's place, and the file changed behind the window's
// back as another window or an editor would. After every event the window's
// rules are checked; a failure is reported with its seed and a shrunk
// sequence that still shows it.
//
// PLIVAREL_GRAINE fixes the seed (printed by every run), PLIVAREL_EVENEMENTS
// the number of events of each storm (a million by default).

#include "retrecit.h"
#include "tests/support/banc.h"
#include "tests/support/fils.h"

#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>

using namespace plivarel;
using namespace plivarel::test;
namespace fs = std::filesystem;

namespace {

enum class Genre : std::uint8_t {
    Cellule, libre, modele, precedant, suivant, Corrige, corriger,
    afficheBG, cacheBG, sauve, supprime, aide, about,
    // Not clicks: the disk refusing the next rewrites, then accepting them.
    dossier, limite,
    // Nor this: another window or an editor changes the file (Edition).
    edition,
};
constexpr std::size_t nbGenres = static_cast<std::size_t>(Genre::edition) + 1;

struct Evenement {
    Genre genre;
    std::uint8_t grille = 0;  // Cellule: which grid
    std::uint8_t indice = 0;  // Cellule: the cell; afficheBG: the answer;
                              // dossier: 1 in place, 0 taken away; limite: Limite;
                              // edition: Edition
};

// Answers to the password prompt; the first one is the password, the last
// one stands for a dismissed prompt.
const std::vector<std::string> reponses{
    "Grûnel", "grûnel", "Grunel", " Grûnel", "Grûnel ", "GRÛNEL", "Grûne", ""};
constexpr std::uint8_t rejetee = 7;

// File-size limits of the storm's process, which make a rewrite fail at the
// write once the new file would pass them.
enum Limite : std::uint8_t { levee, zero, tailleDuFichier, unModeleDePlus };

// What another writer does to the file while the window has it loaded: the
// save of another window, its deletion of the first model, and an editor
// saving the same models with a UTF-8 byte order mark and CRLF, or in
// UTF-16.
enum Edition : std::uint8_t { ajoutAilleurs, suppressionAilleurs, enregistreBomCrlf, enregistreUtf16, nbEditions };

// Weights per ten thousand events. Saves and deletions touch the disk, so
// they stay rare; the password item is frequent enough for the management
// buttons to come and go many times. The directory is in place about half
// the time and a file-size limit about a quarter, so that many rewrites fail:
// a limit at the file's size lets deletions through but not saves, and more
// of it would keep the storm from 998 models from reaching a full list.
struct Poids {
    Genre genre;
    int poids;
};
constexpr Poids poids[]{
    {Genre::Cellule, 7000}, {Genre::libre, 350},   {Genre::modele, 350},
    {Genre::precedant, 500}, {Genre::suivant, 500}, {Genre::Corrige, 600},
    {Genre::corriger, 450},  {Genre::afficheBG, 60}, {Genre::cacheBG, 25},
    {Genre::sauve, 20},      {Genre::supprime, 20},  {Genre::aide, 35},
    {Genre::about, 35},      {Genre::dossier, 2},    {Genre::limite, 8},
    {Genre::edition, 40},
};

// avecDossier: whether "modeles.txt" may be replaced by a directory, or
// changed by another writer. Any load then gives an empty list, and "Modèle"
// loads: a long list would be gone within a few events.
std::vector<Evenement> tire(std::uint64_t graine, std::size_t combien, bool avecDossier)
{
    std::mt19937_64 gen(graine);
    const auto poidsDe = [&](const Poids& p) {
        return (p.genre == Genre::dossier || p.genre == Genre::edition) && !avecDossier ? 0 : p.poids;
    };
    int total = 0;
    for (const Poids& p : poids)
        total += poidsDe(p);
    std::uniform_int_distribution<int> roue(0, total - 1);
    std::vector<Evenement> v;
    v.reserve(combien);
    for (std::size_t n = 0; n < combien; ++n) {
        int r = roue(gen);
        Genre g = Genre::Cellule;
        for (const Poids& p : poids) {
            if (r < poidsDe(p)) {
                g = p.genre;
                break;
            }
            r -= poidsDe(p);
        }
        Evenement e{g};
        if (g == Genre::Cellule) {
            e.grille = static_cast<std::uint8_t>(gen() % 4);
            e.indice = static_cast<std::uint8_t>(gen() % nbCellules);
        } else if (g == Genre::afficheBG) {
            // The right password half of the time, so that the management
            // buttons are shown for much of the storm.
            e.indice = static_cast<std::uint8_t>(gen() % 2 ? 0 : 1 + gen() % (reponses.size() - 1));
        } else if (g == Genre::dossier) {
            e.indice = static_cast<std::uint8_t>(gen() % 2);
        } else if (g == Genre::limite) {
            e.indice = static_cast<std::uint8_t>(gen() % 4 ? 0 : 1 + gen() % 3);
        } else if (g == Genre::edition) {
            e.indice = static_cast<std::uint8_t>(gen() % nbEditions);
        }
        v.push_back(e);
    }
    return v;
}

std::string decrit(const Evenement& e)
{
    static const char* const noms[]{
        "clic", "libre_Click", "modele_Click", "precedant_Click", "suivant_Click",
        "Corrige_Click", "corriger_Click", "afficheBG_Click", "cacheBG_Click",
        "sauve_Click", "supprime_Click", "aide_Click", "about_Click", "", "", ""};
    std::string s = noms[static_cast<int>(e.genre)];
    if (e.genre == Genre::Cellule)
        s = "Text" + std::to_string(e.grille + 1) + "_Click(" + std::to_string(e.indice) + ")";
    if (e.genre == Genre::afficheBG)
        s += e.indice == rejetee ? " (prompt dismissed)" : " answered \"" + reponses[e.indice] + "\"";
    if (e.genre == Genre::dossier)
        s = e.indice ? "modeles.txt moved into a directory named modeles.txt" : "modeles.txt put back";
    if (e.genre == Genre::limite) {
        static const char* const limites[]{"file-size limit lifted", "file-size limit of 0 bytes",
                                           "file-size limit at the size of modeles.txt",
                                           "file-size limit at the size of modeles.txt plus one model"};
        s = limites[e.indice];
    }
    if (e.genre == Genre::edition) {
        static const char* const editions[]{
            "another window appends a model", "another window deletes the first model",
            "an editor saves the same models with a UTF-8 byte order mark and CRLF",
            "an editor saves the same models in UTF-16"};
        s = editions[e.indice];
    }
    return s;
}

// A number as the status texts write it: a blank then digits without a
// leading zero, or a minus sign then digits.
std::optional<int> litNombre(std::string_view s)
{
    if (s.size() < 2 || (s[0] != ' ' && s[0] != '-'))
        return std::nullopt;
    const std::string_view chiffres = s.substr(1);
    if (chiffres.size() > 1 && chiffres[0] == '0')
        return std::nullopt;
    int n = 0;
    const auto [fin, err] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), n);
    if (err != std::errc() || fin != chiffres.data() + chiffres.size() || n < 0 || chiffres[0] == '-')
        return std::nullopt;
    return s[0] == '-' ? -n : n;
}

// The number framed by prefixe and suffixe in t, if t has that form.
std::optional<int> nombreEntre(const std::string& t, std::string_view prefixe, std::string_view suffixe)
{
    if (t.size() < prefixe.size() + suffixe.size() || !t.starts_with(prefixe) || !t.ends_with(suffixe))
        return std::nullopt;
    return litNombre(std::string_view(t).substr(prefixe.size(), t.size() - prefixe.size() - suffixe.size()));
}

struct Echec {
    std::size_t indice; // of the event after which a rule broke
    std::string regle;
    std::string detail;
};

// A model file to start a storm from.
struct Depart {
    const char* nom;
    std::optional<std::string> contenu; // no file at all when empty
    // Whether the storm may put a directory in the file's place; not for the
    // starts whose point is a list near or past 1001 models.
    bool avecDossier = true;
};
void PrintTo(const Depart& d, std::ostream* os) { *os << d.nom; }

std::string lignes(int n, char remplissage)
{
    std::string s;
    for (int k = 0; k < n; ++k) {
        std::string m(nbCellules, remplissage);
        m[static_cast<std::size_t>(k % nbCellules)] = remplissage == '0' ? '1' : '0';
        s += m + '\n';
    }
    return s;
}

// The working folder, byte for byte: every entry with its kind and content,
// one level into a directory, but for the lock file that the first change
// leaves for good. Any stray temporary file shows.
std::string releveDossier(const fs::path& d = ".")
{
    std::vector<std::pair<std::string, std::string>> entrees;
    for (const fs::directory_entry& e : fs::directory_iterator(d)) {
        if (e.path().filename() == verrouModeles)
            continue;
        const fs::file_status st = e.symlink_status();
        std::string c;
        if (fs::is_regular_file(st))
            c = "file " + litFichier(e.path());
        else if (fs::is_directory(st))
            c = "directory {" + releveDossier(e.path()) + "}";
        else
            c = "other";
        entrees.emplace_back(e.path().filename().string(), std::move(c));
    }
    std::sort(entrees.begin(), entrees.end());
    std::string s;
    for (const auto& [nom, c] : entrees)
        s += nom + ": " + std::to_string(c.size()) + ' ' + c + '\n';
    return s;
}

// releveDossier of a folder holding only "modeles.txt" with this content.
std::string seulFichier(const std::string& contenu)
{
    const std::string c = "file " + contenu;
    return std::string(nomFichierModeles) + ": " + std::to_string(c.size()) + ' ' + c + '\n';
}

class Tempete {
public:
    Tempete(const Depart& depart, const std::string& reglage)
        : banc_(depart.contenu ? Fichier::octets(*depart.contenu) : Fichier::aucun(), reglage),
          bureau_(banc_.bureau), form_(banc_.f)
    {
        if (depart.contenu) {
            std::istringstream s(*depart.contenu);
            for (std::string l; std::getline(s, l);)
                if (!l.empty())
                    fichier_.push_back(l);
        }
        attendu_ = form_.visibles;
        for (Bouton b : {Bouton::libre, Bouton::modele, Bouton::precedant, Bouton::suivant, Bouton::Corrige})
            attendu_[idx(b)] = true;
        attendu_[idx(Bouton::corriger)] = false;
        attendu_[idx(Bouton::sauve)] = false;
        attendu_[idx(Bouton::supprime)] = false;
        if (::getrlimit(RLIMIT_FSIZE, &origine_) != 0)
            throw std::runtime_error("getrlimit failed");
    }
    ~Tempete() { ::setrlimit(RLIMIT_FSIZE, &origine_); }
    Tempete(const Tempete&) = delete;
    Tempete& operator=(const Tempete&) = delete;

    // Runs one event as the window would, where a hidden button cannot be
    // clicked, and returns the first rule that no longer holds.
    std::optional<std::pair<std::string, std::string>> joue(const Evenement& e)
    {
        Form1& f = form_;
        const unsigned ecritures = f.ecrituresCommente();
        auto r = joueSansCompter(e);
        // A handler that ran either wrote the status box or changed a cell
        // or a button; counting the first kind is enough to see that the
        // storm reached the handlers.
        if (f.ecrituresCommente() != ecritures) {
            ++effectifs[static_cast<std::size_t>(e.genre)];
            if (estRefus(f.Commente))
                ++refus;
            if (f.Commente == attendu::ecritureImpossible)
                ++echecs;
        }
        if (f.liste.nbModeles > plusGrandeListe)
            plusGrandeListe = f.liste.nbModeles;
        return r;
    }

    // Handlers that reported, by kind of event; refused saves and
    // deletions, and those of them whose rewrite failed; the longest list
    // seen.
    std::array<long, nbGenres> effectifs{};
    long refus = 0;
    long echecs = 0;
    // Saves and deletions made on a file that another writer had changed
    // since the window's load, and deletions refused because their model
    // had moved.
    long surUnFichierChange = 0;
    long deplaces = 0;
    int plusGrandeListe = 0;

private:
    std::optional<std::pair<std::string, std::string>> joueSansCompter(const Evenement& e)
    {
        Form1& f = form_;
        const auto visible = [&](Bouton b) { return f.visible(b); };
        switch (e.genre) {
        case Genre::Cellule: {
            const NumGrille g = static_cast<NumGrille>(e.grille);
            const Cellule avant = f.plateau.grille(g)[e.indice];
            const Couleur miroirAvant = f.plateau.Text3[e.indice].couleur;
            f.clicCellule(g, e.indice);
            const Cellule apres = f.plateau.grille(g)[e.indice];
            if (!avant.ouverte && !(apres == avant))
                return std::pair{"a closed cell ignores clicks", decrit(e)};
            if (avant.ouverte && apres.couleur != bascule(avant.couleur))
                return std::pair{"a click turns black to white and anything else to black", decrit(e)};
            if (g == NumGrille::Text1 && f.plateau.Text3[e.indice].couleur != (avant.ouverte ? apres.couleur : miroirAvant))
                return std::pair{"a click in model grid 1 paints the same cell of model grid 2", decrit(e)};
            break;
        }
        case Genre::libre:
        case Genre::modele:
        case Genre::precedant:
        case Genre::suivant: {
            const Bouton b = e.genre == Genre::libre    ? Bouton::libre
                             : e.genre == Genre::modele ? Bouton::modele
                             : e.genre == Genre::suivant ? Bouton::suivant
                                                         : Bouton::precedant;
            if (!visible(b))
                break;
            if (e.genre == Genre::libre)
                f.libre_Click();
            else if (e.genre == Genre::modele)
                f.modele_Click();
            else if (e.genre == Genre::suivant)
                f.suivant_Click();
            else
                f.precedant_Click();
            montreExercice();
            break;
        }
        case Genre::Corrige: {
            if (!visible(Bouton::Corrige))
                break;
            int prevues = 0;
            for (int i = 0; i < nbCellules; ++i)
                prevues += (f.plateau.Text1[i].couleur != f.plateau.Text2[i].couleur) + (f.plateau.Text3[i].couleur != f.plateau.Text4[i].couleur);
            const int bips = bureau_.bips;
            f.Corrige_Click();
            if (f.plateau.erreurs != prevues || f.Commente != "Erreurs: " + nombre(prevues))
                return std::pair{"the check counts every cell that differs from its model cell",
                                 "expected " + std::to_string(prevues) + ", status \"" + f.Commente + "\""};
            if ((bureau_.bips != bips) != (prevues == 0))
                return std::pair{"a check beeps exactly when it finds no error", ""};
            if (prevues != 0) {
                for (Bouton b : {Bouton::libre, Bouton::modele, Bouton::Corrige, Bouton::precedant, Bouton::suivant})
                    attendu_[idx(b)] = false;
                attendu_[idx(Bouton::corriger)] = true;
            }
            break;
        }
        case Genre::corriger:
            if (!visible(Bouton::corriger))
                break;
            f.corriger_Click();
            for (Bouton b : {Bouton::libre, Bouton::modele, Bouton::Corrige, Bouton::precedant, Bouton::suivant})
                attendu_[idx(b)] = true;
            attendu_[idx(Bouton::corriger)] = false;
            break;
        case Genre::afficheBG:
            if (e.indice != rejetee)
                bureau_.reponses.push_back(reponses[e.indice]);
            f.afficheBG_Click();
            if (!bureau_.reponses.empty())
                return std::pair{"the password prompt is shown every time", decrit(e)};
            if (e.indice == 0) {
                attendu_[idx(Bouton::sauve)] = true;
                attendu_[idx(Bouton::supprime)] = true;
            }
            break;
        case Genre::cacheBG:
            f.cacheBG_Click();
            attendu_[idx(Bouton::sauve)] = false;
            attendu_[idx(Bouton::supprime)] = false;
            break;
        case Genre::sauve:
        case Genre::supprime: {
            if (!visible(e.genre == Genre::sauve ? Bouton::sauve : Bouton::supprime))
                break;
            const std::string avant = releveDossier();
            const int n = f.liste.nbModeles;
            const std::string dessin = motif(f.plateau.Text1);
            // What the file must hold once the change is made, from the
            // storm's own record of the file as it is now, which another
            // writer may have changed since the window loaded it: a save
            // appends the pattern; a deletion removes the model that the
            // window means (the current one, or its last when the current
            // one is past it) when the file still holds it at that place,
            // and nothing otherwise.
            const std::vector<std::string> charges(f.liste.modeles.begin(), f.liste.modeles.begin() + n);
            const bool disparu = e.genre == Genre::supprime && f.modeleDisparu;
            const int nFichier = static_cast<int>(fichier_.size());
            const bool change = charges != fichier_;
            std::vector<std::string> attendu = fichier_;
            bool deplace = false;
            if (e.genre == Genre::sauve) {
                attendu.push_back(dessin);
            } else if (disparu) {
                // The window's model has gone from the file: refused
                // before the file is looked at.
            } else {
                const int j = f.numModele < n ? f.numModele : n - 1;
                if (j >= 0 && j < nFichier && fichier_[static_cast<std::size_t>(j)] == charges[static_cast<std::size_t>(j)])
                    attendu.erase(attendu.begin() + j);
                else
                    // A directory in the file's place is found before any
                    // model: the rewrite fails instead.
                    deplace = change && !enferme_;
            }
            // The size of the file the rewrite has to write.
            const std::size_t taille = fichierDe(attendu).size();
            const bool bloquee = ecritureBloquee(taille);
            const bool illisible = f.liste.lectureIncomplete;
            if (e.genre == Genre::sauve)
                f.sauve_Click();
            else
                f.supprime_Click();
            const std::string apres = releveDossier();
            const std::string cas = decrit(e) + " with " + std::to_string(n) + " models, " + etatDisque(taille);
            // A directory in the file's place at the last load.
            if (illisible) {
                if (f.Commente != attendu::fichierIllisible || apres != avant)
                    return std::pair{"what the last load could not read is never overwritten",
                                     cas + ", status \"" + f.Commente + "\""};
                break;
            }
            if (disparu) {
                if (f.Commente != attendu::modeleDisparu || apres != avant)
                    return std::pair{"a deletion stays refused while the window's model is gone from the file",
                                     cas + ", status \"" + f.Commente + "\""};
                break;
            }
            const bool refusDeplace = f.Commente == attendu::fichierChange || f.Commente == attendu::modeleDisparu;
            deplaces += refusDeplace;
            if (refusDeplace && !deplace)
                return std::pair{"a deletion is refused as changed only when its model has moved in the file", cas};
            if (deplace && !refusDeplace && f.Commente != attendu::fichierTropLong)
                return std::pair{"a deletion whose model has moved in the file removes nothing and says so",
                                 cas + ", status \"" + f.Commente + "\""};
            if (f.Commente == attendu::ecritureImpossible) {
                if (!bloquee)
                    return std::pair{"a rewrite fails only when the disk refuses it", cas};
                if (apres != avant)
                    return std::pair{"a failed save or deletion leaves the file as it was", cas};
                chargeModeles(frais_);
                bool meme = frais_.nbModeles == f.liste.nbModeles && frais_.fichierTropLong == f.liste.fichierTropLong;
                for (int i = 0; meme && i < f.liste.nbModeles; ++i)
                    meme = frais_.modeles[static_cast<std::size_t>(i)] == f.liste.modeles[static_cast<std::size_t>(i)];
                if (!meme)
                    return std::pair{"after a failed save or deletion the list is a fresh load of the file", cas};
                break;
            }
            if (estRefus(f.Commente)) {
                if (apres != avant)
                    return std::pair{"a refused save or deletion leaves the file as it was", cas};
                break;
            }
            if (bloquee)
                return std::pair{"a save or deletion the disk refuses says that the file could not be written",
                                 cas + ", status \"" + f.Commente + "\""};
            if (apres != seulFichier(fichierDesSlots(f.liste)))
                return std::pair{"after a save or a deletion the file holds slots 0 to nbModeles - 1", cas};
            if (apres != seulFichier(fichierDe(attendu)))
                return std::pair{"a save or a deletion applies its one change to the file as it is now", cas};
            if (e.genre == Genre::sauve && modelesCharges(f.liste) != attendu)
                return std::pair{"a save appends the pattern of model grid 1 to the list", cas};
            if (e.genre == Genre::supprime && modelesCharges(f.liste) != attendu)
                return std::pair{"a deletion removes the current model, or the last when the current one is past it",
                                 cas + ", numModele " + std::to_string(f.numModele)};
            fichier_ = attendu;
            surUnFichierChange += change;
            break;
        }
        case Genre::dossier:
            enferme(e.indice != 0);
            break;
        case Genre::limite:
            limite(static_cast<Limite>(e.indice));
            break;
        case Genre::edition:
            edite(static_cast<Edition>(e.indice));
            break;
        case Genre::aide:
            f.aide_Click();
            break;
        case Genre::about:
            f.about_Click();
            break;
        }
        return verifie();
    }

    static std::size_t idx(Bouton b) { return static_cast<std::size_t>(b); }

    // Whether the disk, as the storm has made it, refuses a new file of
    // taille bytes in the place of "modeles.txt".
    bool ecritureBloquee(std::size_t taille) const { return enferme_ || (limite_ && taille > *limite_); }
    std::string etatDisque(std::size_t taille) const
    {
        return "new file of " + std::to_string(taille) + " bytes"
               + (enferme_ ? ", modeles.txt is a directory" : "")
               + (limite_ ? ", file-size limit " + std::to_string(*limite_) : "");
    }

    // Moves "modeles.txt", if there is one, into a new directory of that
    // name, so that the directory holds one file (an empty "absent" when
    // there was none), or puts it back.
    void enferme(bool oui)
    {
        if (oui == enferme_)
            return;
        const fs::path nom = nomFichierModeles;
        const fs::path cote = "modeles.txt.de-cote";
        if (oui) {
            const bool present = fs::exists(fs::symlink_status(nom));
            if (present)
                fs::rename(nom, cote);
            fs::create_directory(nom);
            if (present)
                fs::rename(cote, nom / nom);
            else
                ecritFichier(nom / "absent", "");
        } else {
            const bool present = fs::exists(fs::symlink_status(nom / nom));
            if (present)
                fs::rename(nom / nom, cote);
            fs::remove(nom / "absent");
            fs::remove(nom);
            if (present)
                fs::rename(cote, nom);
        }
        enferme_ = oui;
    }

    // Changes the file as another window or an editor would, with the
    // storm's file-size limit lifted for the time of it; nothing while a
    // directory stands in the file's place.
    void edite(Edition quoi)
    {
        if (enferme_)
            return;
        std::vector<std::string> m = fichier_;
        std::string contenu;
        switch (quoi) {
        case ajoutAilleurs: {
            std::string autre(nbCellules, '0');
            autre[autres_ % nbCellules] = '1';
            autre[(autres_ / nbCellules + 7) % nbCellules] = '1';
            ++autres_;
            m.push_back(autre);
            contenu = fichierDe(m);
            break;
        }
        case suppressionAilleurs:
            if (m.empty())
                return;
            m.erase(m.begin());
            contenu = fichierDe(m);
            break;
        case enregistreBomCrlf:
            contenu = "\xEF\xBB\xBF";
            for (const std::string& l : m)
                contenu += l + "\r\n";
            break;
        case enregistreUtf16:
            contenu = "\xFF\xFE";
            for (const std::string& l : m)
                for (const char c : l + "\r\n") {
                    contenu += c;
                    contenu += '\0';
                }
            break;
        case nbEditions:
            return;
        }
        rlimit r{};
        ::getrlimit(RLIMIT_FSIZE, &r);
        ::setrlimit(RLIMIT_FSIZE, &origine_);
        ecritFichier(nomFichierModeles, contenu);
        ::setrlimit(RLIMIT_FSIZE, &r);
        fichier_ = std::move(m);
    }

    // Sets the process's file-size limit, with SIGXFSZ ignored so that a
    // write past it fails with EFBIG instead of ending the process.
    void limite(Limite l)
    {
        rlimit r = origine_;
        if (l == levee) {
            limite_.reset();
        } else {
            std::error_code ec;
            const fs::path nom = nomFichierModeles;
            const std::uintmax_t t = fs::is_regular_file(fs::symlink_status(nom)) ? fs::file_size(nom, ec) : 0;
            limite_ = l == zero ? 0 : t + (l == unModeleDePlus ? nbCellules + 1 : 0);
            r.rlim_cur = static_cast<rlim_t>(*limite_);
            ::signal(SIGXFSZ, SIG_IGN);
        }
        if (::setrlimit(RLIMIT_FSIZE, &r) != 0)
            throw std::runtime_error("setrlimit failed");
    }

    void montreExercice()
    {
        for (Bouton b : {Bouton::libre, Bouton::modele, Bouton::Corrige})
            attendu_[idx(b)] = true;
        attendu_[idx(Bouton::corriger)] = false;
    }

    std::optional<std::pair<std::string, std::string>> verifie() const
    {
        const Form1& f = form_;
        if (f.visible(Bouton::Corrige) == f.visible(Bouton::corriger))
            return std::pair{"exactly one of Corrige and corriger is visible", ""};
        if (f.visible(Bouton::sauve) != f.visible(Bouton::supprime))
            return std::pair{"sauve and supprime are visible together", ""};
        for (int i = 0; i < nbCellules; ++i)
            if (f.plateau.Text3[i].ouverte)
                return std::pair{"model grid 2 is never open", "cell " + std::to_string(i)};
        if (f.visibles != attendu_) {
            std::string d;
            for (int b = 0; b < nbBoutons; ++b)
                d += std::string(f.visibles[static_cast<std::size_t>(b)] ? "1" : "0");
            return std::pair{"the visibility table of the buttons", "visible " + d};
        }
        if (f.visible(Bouton::precedant) != f.visible(Bouton::libre)
            || f.visible(Bouton::suivant) != f.visible(Bouton::modele))
            return std::pair{"the step buttons are visible exactly when libre and modele are", ""};
        if (f.numModele < 0 || f.numModele >= nbSlots)
            return std::pair{"no slot outside 0 to 1000 is read", "numModele " + std::to_string(f.numModele)};
        if (f.liste.nbModeles < 0 || f.liste.nbModeles > nbSlots)
            return std::pair{"nbModeles stays within 0 to 1001", std::to_string(f.liste.nbModeles)};
        if (!commenteValide())
            return std::pair{"the status text is one of the window's texts with a well-formed number",
                             "\"" + f.Commente + "\""};
        return std::nullopt;
    }

    bool commenteValide() const
    {
        const Form1& f = form_;
        const std::string& t = f.Commente;
        if (t == texteModeLibre || estRefus(t))
            return true;
        if (auto n = nombreEntre(t, "Modèles : ", ""))
            return *n == f.liste.nbModeles;
        if (auto n = nombreEntre(t, "Erreurs: ", ""))
            return *n == f.plateau.erreurs;
        if (auto n = nombreEntre(t, "Modèle : ", " ajouté."))
            return *n == f.liste.nbModeles;
        if (auto n = nombreEntre(t, "Modèle ", " supprimé."))
            return *n == f.numModele;
        const std::string_view debut = "Modèle n° ";
        const auto barre = t.find('/');
        if (t.starts_with(debut) && barre != std::string::npos) {
            auto k = litNombre(std::string_view(t).substr(debut.size(), barre - debut.size()));
            auto n = litNombre(std::string_view(t).substr(barre + 1));
            return k && n && *k == f.numModele + 1 && *n == f.liste.nbModeles;
        }
        return false;
    }

    // The storm's own folder and window.
    Banc banc_;
    BureauTest& bureau_;
    Form1& form_;
    decltype(EtatForm1::visibles) attendu_{};
    rlimit origine_{};
    bool enferme_ = false;
    std::optional<std::uintmax_t> limite_;
    ListeModeles frais_; // a fresh load, to compare with the window's list
    // The models that the file holds, as the storm itself made them: the
    // start, each change that the window reported as made, each edit.
    std::vector<std::string> fichier_;
    unsigned autres_ = 0; // models appended by the other writer so far
};

// Plays the events from a fresh window in a fresh folder, in a child process
// so that a crash is one more broken rule; the first broken rule, if any.
// bilan, when given, receives what the storm reached. silencieux hides the
// child's own reports, for the replays of a shrinking.
std::optional<Echec> rejoue(const Depart& depart, const std::string& reglage, const std::vector<Evenement>& v,
                            std::string* bilan = nullptr, bool silencieux = false)
{
    // The child keeps the index of its current event here, for the parent to
    // read after a crash.
    void* carte = ::mmap(nullptr, sizeof(std::size_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (carte == MAP_FAILED)
        return Echec{0, "mmap", ""};
    volatile std::size_t* courant = static_cast<volatile std::size_t*>(carte);
    *courant = 0;
    const std::string m = dansUnFils(
        [&]() -> std::string {
            Tempete t(depart, reglage);
            for (std::size_t n = 0; n < v.size(); ++n) {
                *courant = n;
                std::optional<std::pair<std::string, std::string>> r;
                try {
                    r = t.joue(v[n]);
                } catch (const std::exception& x) {
                    r = std::pair{std::string("every handler returns normally"), std::string(x.what())};
                }
                if (r)
                    return "E\t" + std::to_string(n) + '\t' + r->first + '\t' + r->second;
            }
            const auto nb = [&](Genre g) { return std::to_string(t.effectifs[static_cast<std::size_t>(g)]); };
            return "ok\t" + nb(Genre::sauve) + " saves and " + nb(Genre::supprime) + " deletions reported ("
                   + std::to_string(t.refus) + " refused, " + std::to_string(t.echecs) + " of them failed writes, "
                   + std::to_string(t.deplaces) + " because the model had moved), "
                   + std::to_string(t.surUnFichierChange) + " made on a file changed by another writer, "
                   + nb(Genre::Corrige) + " checks, "
                   + nb(Genre::modele) + " random models, longest list " + std::to_string(t.plusGrandeListe);
        },
        std::chrono::seconds(500), silencieux);
    const std::size_t dernier = *courant;
    ::munmap(carte, sizeof(std::size_t));
    if (m.starts_with("ok\t")) {
        if (bilan)
            *bilan = m.substr(3);
        return std::nullopt;
    }
    if (m.starts_with("E\t")) {
        const auto t1 = m.find('\t', 2);
        const auto t2 = m.find('\t', t1 + 1);
        return Echec{std::stoul(m.substr(2, t1 - 2)), m.substr(t1 + 1, t2 - t1 - 1), m.substr(t2 + 1)};
    }
    return Echec{dernier, "the window survives every event", m};
}

std::uint64_t graine()
{
    if (const char* g = std::getenv("PLIVAREL_GRAINE"))
        return std::strtoull(g, nullptr, 10);
    return std::random_device{}();
}

std::size_t nombreEvenements()
{
    if (const char* n = std::getenv("PLIVAREL_EVENEMENTS"))
        return std::strtoull(n, nullptr, 10);
    return 1'000'000;
}

class TempeteTest : public ::testing::TestWithParam<Depart> {
protected:
    // A setting with the distributed password hashed at the lowest cost, so
    // that checking an answer takes microseconds instead of 75 ms.
    static void SetUpTestSuite()
    {
        ASSERT_GE(sodium_init(), 0);
        dossier_ = new fs::path(fs::temp_directory_path() / ("plivarel-tempete-" + std::to_string(::getpid())));
        fs::create_directories(*dossier_);
        char hache[crypto_pwhash_STRBYTES];
        const std::string mdp = reponses[0];
        ASSERT_EQ(crypto_pwhash_str_alg(hache, mdp.data(), mdp.size(), crypto_pwhash_OPSLIMIT_MIN,
                                        crypto_pwhash_MEMLIMIT_MIN, crypto_pwhash_ALG_ARGON2ID13),
                  0);
        ecritFichier(*dossier_ / "motdepasse", std::string(hache) + '\n');
    }
    static void TearDownTestSuite()
    {
        std::error_code ec;
        fs::remove_all(*dossier_, ec);
        delete dossier_;
    }
    static std::string reglage() { return (*dossier_ / "motdepasse").string(); }
    static fs::path* dossier_;
};
fs::path* TempeteTest::dossier_ = nullptr;

TEST_P(TempeteTest, EveryRuleHoldsAfterEveryEventOfARandomStorm)
{
    const Depart& depart = GetParam();
    const std::uint64_t g = graine();
    const std::size_t combien = nombreEvenements();
    std::cout << "storm from " << depart.nom << ": " << combien << " events, seed " << g << std::endl;
    const std::vector<Evenement> v = tire(g, combien, depart.avecDossier);
    std::string bilan;
    const std::optional<Echec> echec = rejoue(depart, reglage(), v, &bilan);
    if (!echec) {
        std::cout << "  " << bilan << std::endl;
        return;
    }

    std::vector<Evenement> prefixe(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(echec->indice + 1));
    const std::vector<Evenement> court = retrecit(
        prefixe,
        [&](const std::vector<Evenement>& essai) {
            const auto r = rejoue(depart, reglage(), essai, nullptr, true);
            return r && r->regle == echec->regle;
        },
        std::chrono::seconds(60));
    const std::optional<Echec> fin = rejoue(depart, reglage(), court, nullptr, true);
    std::ostringstream s;
    s << "seed " << g << ", start " << depart.nom << ": rule \"" << echec->regle << "\" broken after event "
      << echec->indice << " (" << echec->detail << ")\nshortest sequence found, " << court.size()
      << " events (" << (fin ? fin->detail : std::string("?")) << "):\n";
    for (const Evenement& e : court)
        s << "  " << decrit(e) << '\n';
    ADD_FAILURE() << s.str();
}

INSTANTIATE_TEST_SUITE_P(
    Departs, TempeteTest,
    ::testing::Values(Depart{"starter models", litFichier(PLIVAREL_SOURCE_DIR "/data/modeles.txt")},
                      Depart{"no file", std::nullopt}, Depart{"one model", lignes(1, '0')},
                      Depart{"998 models", lignes(998, '1'), false},
                      Depart{"1005 models", lignes(1005, '0'), false}),
    [](const ::testing::TestParamInfo<Depart>& p) {
        std::string n;
        for (const char* c = p.param.nom; *c; ++c)
            n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return n;
    });

// The shrinker itself, on a property whose smallest counter-example is known.
TEST(Retrecissement, ShrinkingKeepsOnlyTheEventsThatShowTheFailure)
{
    struct Cas {
        std::vector<int> depart;
        std::vector<int> attendu;
    };
    // Fails when a 3 comes somewhere before a 7.
    const auto echoue = [](const std::vector<int>& v) {
        bool trois = false;
        for (int x : v) {
            if (x == 3)
                trois = true;
            if (x == 7 && trois)
                return true;
        }
        return false;
    };
    std::vector<int> long_;
    for (int k = 0; k < 5000; ++k)
        long_.push_back(k % 10 == 7 ? 1 : k % 10);
    long_.push_back(7);
    const Cas cas[]{
        {{3, 7}, {3, 7}},
        {{1, 3, 2, 2, 7, 9}, {3, 7}},
        {{7, 3, 7, 3}, {3, 7}},
        {long_, {3, 7}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(retrecit(c.depart, echoue, std::chrono::seconds(10)), c.attendu);
}

} // namespace
