#include "app/niveaux/dossier.h"

#include "fichiers/remplace.h"
#include "models/liste.h"

#include <cerrno>
#include <fstream>
#include <optional>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace plivarel {

namespace fs = std::filesystem;

namespace {

// The texts are shown in a box over the start window, in French
// typography: a no-break space before ":" and inside « ».
std::string cite(const fs::path& p) { return "«\u00A0" + p.string() + "\u00A0»"; }

std::string ouvreDans(const fs::path& dossierModeles)
{
    return " Plivarel s’ouvre avec les modèles de " + cite(dossierModeles) + ".";
}

// The series whole, or nothing. It is one of the program's own files, a
// few kilobytes; anything larger than a full model file is no series.
std::optional<std::string> litSerie(const fs::path& serie)
{
    std::error_code e;
    if (!fs::is_regular_file(serie, e))
        return std::nullopt;
    std::ifstream f(serie, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    if (!f && !f.eof())
        return std::nullopt;
    std::string texte = s.str();
    if (texte.size() > static_cast<std::size_t>(nbSlots) * (longueurMaxLigne + 1))
        return std::nullopt;
    return texte;
}

bool droitManquant(int e) { return e == EACCES || e == EPERM || e == EROFS; }

} // namespace

DossierNiveau prepareDossierNiveau(const fs::path& dossierModeles, int niveau, const fs::path& serie)
{
    const std::string nom = nomDossierNiveau(niveau);
    const fs::path dossier = dossierModeles / nom;
    const fs::path fichier = dossier / nomFichierModeles;
    DossierNiveau refus{dossierModeles, "", {}};

    struct stat st {};
    const bool dossierPresent = ::stat(dossier.c_str(), &st) == 0;
    // A model file already there, or a link of that name, is the level's,
    // whatever it holds.
    struct stat lien {};
    const bool fichierPresent = dossierPresent && ::lstat(fichier.c_str(), &lien) == 0;
    if (dossierPresent && (!S_ISDIR(st.st_mode) || ::access(dossier.c_str(), X_OK) != 0)) {
        refus.refus = cite(dossier) + " n’est pas un dossier qui peut être ouvert." + ouvreDans(dossierModeles);
        return refus;
    }
    if (fichierPresent)
        return {dossier, nom, {}};

    const std::optional<std::string> contenu = litSerie(serie);
    if (!contenu) {
        refus.refus = "La série du niveau " + std::to_string(niveau) + " est introuvable (" + cite(serie)
                      + ")\u00A0: l’installation de Plivarel est incomplète." + ouvreDans(dossierModeles);
        return refus;
    }
    if (!dossierPresent && ::mkdir(dossier.c_str(), 0777) != 0 && errno != EEXIST) {
        if (droitManquant(errno))
            refus.refus = "Le dossier " + cite(dossier) + " n’existe pas, et ce compte ne peut pas le créer\u00A0: "
                          "demandez à l’enseignant ou à l’informaticien de l’école de le créer et d’y placer les "
                          "modèles du niveau." + ouvreDans(dossierModeles);
        else
            refus.refus = "Le dossier " + cite(dossier) + " ne peut pas être créé." + ouvreDans(dossierModeles);
        return refus;
    }
    const int e = creeFichier(fichier.string(), *contenu, 0666);
    // EEXIST: another program gave it its model file meanwhile.
    if (e == 0 || e == EEXIST)
        return {dossier, nom, {}};
    if (droitManquant(e))
        refus.refus = "Le dossier " + cite(dossier) + " ne contient aucun modèle, et ce compte ne peut pas y en "
                      "mettre\u00A0: demandez à l’enseignant ou à l’informaticien de l’école d’y placer les "
                      "modèles du niveau." + ouvreDans(dossierModeles);
    else
        refus.refus = "Les modèles du niveau " + std::to_string(niveau) + " n’ont pas pu être copiés dans "
                      + cite(dossier) + "." + ouvreDans(dossierModeles);
    return refus;
}

} // namespace plivarel
