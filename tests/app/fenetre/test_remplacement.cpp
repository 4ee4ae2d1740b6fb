// How a save replaces "modeles.txt": the system calls in the order that
// makes the new file last through a power cut (write, flush the file, give
// it its name, flush the folder), on both ways of making the new file; any
// failing step leaves the old file whole and no temporary; the mode that a
// new or a replaced file gets; and the temporaries of killed runs that are
// cleared. Every row saves through a real Form1 into a real folder.

#include "fichiers/remplace.h"
#include "tests/support/bureau_test.h"
#include "tests/support/outils.h"
#include "tests/support/utilisateur.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <optional>
#include <set>

using namespace plivarel;
using namespace plivarel::test;
namespace fs = std::filesystem;

namespace {

const std::string A = modeleAvec({0, 44});
const std::string dessin = modeleAvec({0, 8, 22, 36, 44});

std::set<std::string> entrees()
{
    std::set<std::string> s;
    for (const auto& e : fs::directory_iterator("."))
        s.insert(e.path().filename().string());
    return s;
}

// Draws `dessin` in model grid 1 of a window started in the current folder
// and saves it.
std::string sauveDessin()
{
    BureauTest bureau;
    Form1 f(bureau, reglagesDeTest(reglageDistribue()));
    f.Form_Load();
    cliqueMotif(f, NumGrille::Text1, dessin);
    f.sauve_Click();
    return f.Commente;
}

// ---------------------------------------------------------------------------
// The order of the calls, and failures injected into them.

enum class Appel { ouvreAnonyme, ouvreNomme, ecrit, fsyncFichier, lie, renomme, fsyncDossier, aucun };

const char* nomAppel(Appel a)
{
    switch (a) {
    case Appel::ouvreAnonyme: return "open O_TMPFILE";
    case Appel::ouvreNomme: return "open named temporary";
    case Appel::ecrit: return "write";
    case Appel::fsyncFichier: return "fsync file";
    case Appel::lie: return "linkat";
    case Appel::renomme: return "rename";
    case Appel::fsyncDossier: return "fsync folder";
    case Appel::aucun: break;
    }
    return "?";
}

// What the recording calls saw, and which of them fail.
struct Journal {
    std::vector<std::string> appels;
    Appel echoue = Appel::aucun;
    int erreur = 0;
    int fichier = -1;    // the descriptor of the new file
    ino_t dossier = 0;   // the inode of the working folder
};
Journal journal;

// Notes a call (a run of writes once), failing it when asked; true when
// the real call is to be made.
bool note(Appel a, bool echec = false)
{
    const bool injecte = journal.echoue == a;
    std::string n = nomAppel(a);
    if (injecte || echec)
        n += " (fails)";
    if (a != Appel::ecrit || journal.appels.empty() || journal.appels.back() != n)
        journal.appels.push_back(n);
    if (injecte)
        errno = journal.erreur;
    return !injecte;
}

int noteOuvre(int d, const char* nom, int drapeaux, mode_t mode)
{
    const Appel a = (drapeaux & O_TMPFILE) == O_TMPFILE ? Appel::ouvreAnonyme : Appel::ouvreNomme;
    if (!note(a))
        return -1;
    const int fd = appelsSysteme().ouvre(d, nom, drapeaux, mode);
    journal.fichier = fd;
    return fd;
}
ssize_t noteEcrit(int fd, const void* p, std::size_t n)
{
    if (fd != journal.fichier)
        journal.appels.push_back("write to another descriptor");
    return note(Appel::ecrit) ? appelsSysteme().ecrit(fd, p, n) : -1;
}
int noteSynchronise(int fd)
{
    struct stat st {};
    ::fstat(fd, &st);
    Appel a = Appel::aucun;
    if (S_ISDIR(st.st_mode) && st.st_ino == journal.dossier)
        a = Appel::fsyncDossier;
    else if (fd == journal.fichier)
        a = Appel::fsyncFichier;
    if (a == Appel::aucun) {
        journal.appels.push_back("fsync of something else");
        return appelsSysteme().synchronise(fd);
    }
    return note(a) ? appelsSysteme().synchronise(fd) : -1;
}
int noteLie(int d1, const char* de, int d2, const char* vers, int drapeaux)
{
    if (!note(Appel::lie))
        return -1;
    const int r = appelsSysteme().lie(d1, de, d2, vers, drapeaux);
    if (r != 0)
        journal.appels.back() += " (fails)";
    return r;
}
int noteRenomme(int d1, const char* de, int d2, const char* vers)
{
    if (std::string(vers) != nomFichierModeles)
        journal.appels.push_back("rename to another name");
    return note(Appel::renomme) ? appelsSysteme().renomme(d1, de, d2, vers) : -1;
}

// Swaps the recording calls in for the lifetime of the object.
class Enregistreur {
public:
    Enregistreur(Appel echoue, int erreur)
    {
        journal = Journal{};
        journal.echoue = echoue;
        journal.erreur = erreur;
        struct stat st {};
        ::stat(".", &st);
        journal.dossier = st.st_ino;
        appelsRemplacement() = {noteOuvre, noteEcrit, noteSynchronise, noteLie, noteRenomme};
    }
    ~Enregistreur() { appelsRemplacement() = appelsSysteme(); }
    Enregistreur(const Enregistreur&) = delete;
    Enregistreur& operator=(const Enregistreur&) = delete;
};

struct CasAppels {
    const char* nom;
    Appel echoue; // the call made to fail, every time it is made
    int erreur;
    std::vector<Appel> attendus; // a failed call shows as "(fails)"
    bool reussit;
};
void PrintTo(const CasAppels& c, std::ostream* os) { *os << c.nom; }

class OrdreDesAppels : public ::testing::TestWithParam<CasAppels> {};

TEST_P(OrdreDesAppels, WriteFlushNameFlushFolderAndAFailedStepLeavesTheOldFileWhole)
{
    const CasAppels& c = GetParam();
    DossierTemporaire dossier;
    ecritFichier(nomFichierModeles, fichierDe({A}));
    std::string commente;
    std::vector<std::string> vus;
    {
        const Enregistreur e(c.echoue, c.erreur);
        commente = sauveDessin();
        vus = journal.appels;
    }
    std::vector<std::string> attendus;
    for (Appel a : c.attendus)
        attendus.push_back(std::string(nomAppel(a)) + (a == c.echoue ? " (fails)" : ""));
    // Without /proc the descriptor is linked directly; that needs privileges.
    if (c.echoue == Appel::lie)
        attendus.insert(attendus.begin() + 4, attendus[3]);
    EXPECT_EQ(vus, attendus);
    if (c.reussit) {
        EXPECT_EQ(commente, "Modèle :  2 ajouté.");
        EXPECT_EQ(litFichier(nomFichierModeles), fichierDe({A, dessin}));
    } else {
        EXPECT_EQ(commente, attendu::ecritureImpossible);
        EXPECT_EQ(litFichier(nomFichierModeles), fichierDe({A}));
    }
    EXPECT_EQ(entrees(), (std::set<std::string>{nomFichierModeles, verrouModeles})) << "a temporary file was left";
}

using enum Appel;

INSTANTIATE_TEST_SUITE_P(
    Appels, OrdreDesAppels,
    ::testing::Values(
        CasAppels{"fichierAnonyme", aucun, 0, {ouvreAnonyme, ecrit, fsyncFichier, lie, renomme, fsyncDossier}, true},
        // A file system without O_TMPFILE.
        CasAppels{"fichierNomme", ouvreAnonyme, EOPNOTSUPP,
                  {ouvreAnonyme, ouvreNomme, ecrit, fsyncFichier, renomme, fsyncDossier}, true},
        // No /proc, no privilege: the anonymous file cannot be named.
        CasAppels{"sansProc", lie, ENOENT,
                  {ouvreAnonyme, ecrit, fsyncFichier, lie, ouvreNomme, ecrit, fsyncFichier, renomme, fsyncDossier},
                  true},
        CasAppels{"disquePlein", ecrit, ENOSPC, {ouvreAnonyme, ecrit}, false},
        CasAppels{"fsyncEchoue", fsyncFichier, EIO, {ouvreAnonyme, ecrit, fsyncFichier}, false},
        CasAppels{"renommageRefuse", renomme, EACCES, {ouvreAnonyme, ecrit, fsyncFichier, lie, renomme}, false}),
    [](const auto& p) { return std::string(p.param.nom); });

// The same failures on the named temporary, which must be removed again.
class TemporaireNomme : public ::testing::TestWithParam<Appel> {};

TEST_P(TemporaireNomme, AFailureRemovesTheNamedTemporary)
{
    DossierTemporaire dossier;
    ecritFichier(nomFichierModeles, fichierDe({A}));
    std::string commente;
    {
        const Enregistreur e(ouvreAnonyme, EOPNOTSUPP);
        journal.echoue = GetParam();
        journal.erreur = EIO;
        // The anonymous file fails on its own: no such file system here.
        appelsRemplacement().ouvre = [](int d, const char* nom, int drapeaux, mode_t mode) {
            if ((drapeaux & O_TMPFILE) == O_TMPFILE) {
                errno = EOPNOTSUPP;
                return -1;
            }
            return noteOuvre(d, nom, drapeaux, mode);
        };
        commente = sauveDessin();
    }
    EXPECT_EQ(commente, attendu::ecritureImpossible);
    EXPECT_EQ(litFichier(nomFichierModeles), fichierDe({A}));
    EXPECT_EQ(entrees(), (std::set<std::string>{nomFichierModeles, verrouModeles})) << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(Appels, TemporaireNomme, ::testing::Values(ecrit, fsyncFichier, renomme),
                         [](const auto& p) {
                             std::string n = nomAppel(p.param);
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

// ---------------------------------------------------------------------------
// Modes: a new file follows the umask, a replaced file keeps its mode (and
// its owner, where root saves a file of another account).

struct CasMode {
    const char* nom;
    mode_t umask;
    std::optional<mode_t> existant; // the file's mode before the save, none: no file
    mode_t attendu;
};
void PrintTo(const CasMode& c, std::ostream* os) { *os << c.nom; }

class ModeDuFichier : public ::testing::TestWithParam<CasMode> {};

TEST_P(ModeDuFichier, ANewFileFollowsTheUmaskAndAReplacedFileKeepsItsModeAndOwner)
{
    const CasMode& c = GetParam();
    DossierTemporaire dossier;
    if (c.existant) {
        ecritFichier(nomFichierModeles, fichierDe({A}));
        ASSERT_EQ(::chmod(nomFichierModeles, *c.existant), 0);
        // Root saving a file of another account gives the new file to it.
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(nomFichierModeles, uidOrdinaire, gidOrdinaire), 0);
        }
    }
    struct stat avant {};
    ::stat(nomFichierModeles, &avant);
    const mode_t masque = ::umask(c.umask);
    const std::string commente = sauveDessin();
    ::umask(masque);

    EXPECT_EQ(commente, c.existant ? "Modèle :  2 ajouté." : "Modèle :  1 ajouté.");
    struct stat st {};
    ASSERT_EQ(::stat(nomFichierModeles, &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.attendu) << std::oct << (st.st_mode & 07777);
    if (c.existant) {
        EXPECT_NE(st.st_ino, avant.st_ino) << "the file was not replaced";
        EXPECT_EQ(st.st_uid, avant.st_uid);
        EXPECT_EQ(st.st_gid, avant.st_gid);
    } else {
        EXPECT_EQ(st.st_uid, ::geteuid());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModeDuFichier,
    ::testing::Values(CasMode{"umask022SansFichier", 022, std::nullopt, 0644},
                      CasMode{"umask077SansFichier", 077, std::nullopt, 0600},
                      CasMode{"umask002SansFichier", 002, std::nullopt, 0664},
                      CasMode{"fichier0600Umask022", 022, 0600, 0600},
                      CasMode{"fichier0664Umask077", 077, 0664, 0664},
                      CasMode{"fichier0640Umask022", 022, 0640, 0640}),
    [](const auto& p) { return std::string(p.param.nom); });

// ---------------------------------------------------------------------------
// The trial before a replace: what stands in the way, for an ordinary
// account, with nothing left behind either way.

struct CasEssai {
    const char* nom;
    const char* cible;
    int erreur;
};
void PrintTo(const CasEssai& c, std::ostream* os) { *os << c.nom; }

class EssaiRemplacement : public ::testing::TestWithParam<CasEssai> {};

TEST_P(EssaiRemplacement, SaysWhatStandsInTheWayAndLeavesTheFolderAsItWas)
{
    const CasEssai& c = GetParam();
    DossierTemporaire dossier;
    ecritFichier("reglage", "x\n");
    fs::create_directory("dedans");
    fs::create_directory("ferme");
    ecritFichier("ferme/reglage", "x\n");
    fs::create_directory_symlink("ferme", "lien");
    ecritFichier("lecture", "x\n");
    donneALUtilisateur(dossier.chemin());
    fs::permissions("lecture", fs::perms(0444));
    fs::permissions("ferme", fs::perms(0555));
    const auto avant = etatDuDossier(".");
    const std::string erreur =
        commeUtilisateur([&] { return std::to_string(CibleFichier(c.cible).essaiRemplacement()); });
    EXPECT_EQ(erreur, std::to_string(c.erreur));
    EXPECT_EQ(etatDuDossier("."), avant);
    fs::permissions("ferme", fs::perms(0755)); // for the folder's removal
}

INSTANTIATE_TEST_SUITE_P(
    Cibles, EssaiRemplacement,
    ::testing::Values(CasEssai{"fichierInscriptible", "reglage", 0}, CasEssai{"fichierNouveau", "nouveau", 0},
                      CasEssai{"fichierEnLectureSeule", "lecture", EACCES},
                      CasEssai{"dossierEnLectureSeule", "ferme/reglage", EACCES},
                      CasEssai{"lienVersUnDossierEnLectureSeule", "lien/reglage", EACCES},
                      CasEssai{"dossierAbsent", "absent/reglage", ENOENT},
                      CasEssai{"dossierALaPlace", "dedans", EISDIR}),
    [](const auto& p) { return std::string(p.param.nom); });

// ---------------------------------------------------------------------------
// Temporaries of killed runs: only this program's own, by their exact name
// pattern, and only once they are over a minute old.

TEST(TemporairesPerimes, ASaveRemovesOnlyItsOwnTemporariesOlderThanAMinute)
{
    struct Entree {
        const char* nom;
        int age;       // seconds
        bool dossier;
        bool reste;    // still there after the save
    };
    const Entree entrees_[] = {
        {".modeles.txt.plivarel-AbC123", 120, false, false},
        {".modeles.txt.plivarel-zz9ZZ0", 3600 * 24, false, false},
        {".modeles.txt.plivarel-AbC124", 10, false, true},
        {".modeles.txt.plivarel-AbC12", 120, false, true},
        {".modeles.txt.plivarel-AbC1234", 120, false, true},
        {".modeles.txt.plivarel-AbC_12", 120, false, true},
        {".modeles.txt.plivarel-Dossie", 120, true, true},
        {"modeles.txt.backup", 120, false, true},
        {"modeles.txt.AbC123", 120, false, true},
        {".autre.txt.plivarel-AbC123", 120, false, true},
    };
    DossierTemporaire dossier;
    ecritFichier(nomFichierModeles, fichierDe({A}));
    std::set<std::string> restants{nomFichierModeles};
    for (const Entree& e : entrees_) {
        if (e.dossier)
            fs::create_directory(e.nom);
        else
            ecritFichier(e.nom, "reste d'une réécriture");
        const std::time_t t = std::time(nullptr) - e.age;
        const timespec temps[2] = {{t, 0}, {t, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, e.nom, temps, 0), 0);
        if (e.reste)
            restants.insert(e.nom);
    }

    EXPECT_EQ(sauveDessin(), "Modèle :  2 ajouté.");
    restants.insert(verrouModeles);
    EXPECT_EQ(entrees(), restants);
}

} // namespace
