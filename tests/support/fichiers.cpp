/*
 * Builds model strings and model files, gives a test its own working folder, and reads files and
 * folders back for comparison. Model strings start as 45 zeros and pass through fichierDe to
 * become contents that ecritFichier writes byte for byte. The current directory belongs to the
 * whole process, so relative paths follow DossierTemporaire and entreDansDossierDeModeles.
 */
#include "tests/support/fichiers.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <sys/stat.h>

namespace plivarel::test {

std::string modeleAvec(std::initializer_list<int> noirs)
{
    std::string s(longueurModele, '0');
    // at() throws std::out_of_range outside 0 to 44; a negative index becomes a huge one and
    // throws too.
    for (int i : noirs)
        s.at(static_cast<std::size_t>(i)) = '1';
    return s;
}

std::string modeleLettre(char c)
{
    // 'C' gives cells 2 and 42, 'W' gives 22 twice, so one black cell. 'X' would give 23 and 21,
    // the same model as 'V'.
    const int i = c - 'A';
    return modeleAvec({i, 44 - i});
}

std::vector<std::string> modelesDistincts(int n)
{
    std::vector<std::string> v;
    for (int k = 0; k < n; ++k) {
        std::string s(longueurModele, '0');
        // Bit b of k goes to cell 4b, so k = 5 blackens cells 0 and 8, and 44 because k is odd.
        // Eleven bits keep models distinct up to n = 2048.
        for (int b = 0; b < 11; ++b)
            if ((k >> b) & 1)
                s[static_cast<std::size_t>(b * 4)] = '1';
        s[44] = k % 2 ? '1' : '0';
        v.push_back(s);
    }
    return v;
}

std::string fichierDe(const std::vector<std::string>& modeles)
{
    std::string s;
    if (!modeles.empty()) {
        const std::string& m = modeles.front();
        if (m.starts_with("\xEF\xBB\xBF") || m.starts_with("\xFF\xFE") || m.starts_with("\xFE\xFF"))
            s = "\xEF\xBB\xBF";
    }
    for (const auto& m : modeles)
        s += m + '\n';
    return s;
}

DossierTemporaire::DossierTemporaire() : precedent_(std::filesystem::current_path())
{
    std::string gabarit = (std::filesystem::temp_directory_path() / "plivarel-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so gabarit holds the real folder name afterwards.
    if (!::mkdtemp(gabarit.data()))
        throw std::runtime_error("mkdtemp");
    chemin_ = gabarit;
    std::filesystem::current_path(chemin_);
}

DossierTemporaire::~DossierTemporaire()
{
    // The error_code overloads keep the destructor from throwing. Permissions are restored first,
    // so that a folder a test made read-only can still be emptied.
    std::error_code ec;
    std::filesystem::current_path(precedent_, ec);
    std::filesystem::permissions(chemin_, std::filesystem::perms::all, ec);
    std::filesystem::remove_all(chemin_, ec);
}

void entreDansDossierDeModeles(const std::filesystem::path& racine, int n)
{
    // Appended rather than concatenated: GCC 12 warns wrongly (-Wrestrict)
    // about "n" + std::to_string(n) at -O3.
    std::string nom = "n";
    nom += std::to_string(n);
    const std::filesystem::path sous = racine / nom;
    if (!std::filesystem::exists(sous)) {
        std::filesystem::create_directory(sous);
        ecritFichier(sous / "modeles.txt", fichierDe(modelesDistincts(n)));
    }
    std::filesystem::current_path(sous);
}

std::map<std::string, std::string> etatDuDossier(const std::filesystem::path& dossier, bool sansVerrou)
{
    std::map<std::string, std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(dossier)) {
        if (sansVerrou && e.path().filename() == verrouModeles)
            continue;
        // lstat describes a symbolic link itself, not its target, so links are never followed into
        // the contents.
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        std::string d = std::to_string(st.st_mode) + ' ' + std::to_string(st.st_size) + ' '
                        + std::to_string(st.st_ino) + ' ' + std::to_string(st.st_mtim.tv_sec) + '.'
                        + std::to_string(st.st_mtim.tv_nsec);
        if (S_ISREG(st.st_mode) && st.st_size < (1 << 20))
            d += ' ' + litFichier(e.path());
        r[e.path().filename().string()] = d;
    }
    return r;
}

void ecritFichier(const std::filesystem::path& p, const std::string& contenu)
{
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << contenu;
}

std::string litFichier(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    // A file that cannot be opened gives an empty string, just as an empty file does.
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> lignesDe(const std::string& contenu)
{
    std::vector<std::string> l;
    std::istringstream flux(contenu);
    // "a\n\nb" gives "a", "" and "b"; an empty text gives no line.
    for (std::string ligne; std::getline(flux, ligne);)
        l.push_back(ligne);
    return l;
}

void copieProgramme(const std::filesystem::path& programme, const std::filesystem::path& dossier)
{
    namespace fs = std::filesystem;
    // copy_file throws if the target exists, so dossier must not already hold a copy.
    fs::copy_file(programme, dossier / programme.filename());
    for (const auto& e : fs::directory_iterator(programme.parent_path())) {
        const std::string nom = e.path().filename().string();
        if (nom.starts_with("plivarel-") && e.path().extension() == ".so")
            fs::copy_file(e.path(), dossier / nom);
    }
    const fs::path series = programme.parent_path() / "niveaux";
    if (fs::is_directory(series))
        fs::copy(series, dossier / "niveaux", fs::copy_options::recursive);
}

std::string reglageDistribue() { return PLIVAREL_SOURCE_DIR "/data/motdepasse"; }

} // namespace plivarel::test
