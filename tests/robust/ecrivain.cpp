// Saves and deletes a model in a loop, through the window's own handlers, in
// the current folder, until it is killed. Start it in a folder whose
// "modeles.txt" holds the base list; the file then goes back and forth
// between the base list and the base list followed by the pattern given as
// the first argument (45 "0"/"1"). One byte on standard output says that the
// list is loaded and the rewrites begin.
//
// The second argument names a file of one byte, mapped into memory, where
// the writer keeps whether it is inside a rewrite ('1', from the creation
// of the new file until the folder is flushed after the rename) or not
// ('0'), for the test to read after the kill.

#include "models/remplace.h"
#include "tests/support/bureau_test.h"
#include "tests/support/outils.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

volatile char* phase = nullptr;
bool renomme = false;

int ouvre(int dossier, const char* nom, int drapeaux, mode_t mode)
{
    *phase = '1';
    return plivarel::appelsSysteme().ouvre(dossier, nom, drapeaux, mode);
}

int renommeEtNote(int d1, const char* de, int d2, const char* vers)
{
    const int r = plivarel::appelsSysteme().renomme(d1, de, d2, vers);
    renomme = r == 0;
    return r;
}

int synchronise(int fd)
{
    const int r = plivarel::appelsSysteme().synchronise(fd);
    if (renomme) {
        renomme = false;
        *phase = '0';
    }
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace plivarel;
    if (argc != 3)
        return 2;
    const int fd = ::open(argv[2], O_RDWR);
    void* carte = fd < 0 ? MAP_FAILED : ::mmap(nullptr, 1, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (carte == MAP_FAILED)
        return 4;
    phase = static_cast<volatile char*>(carte);
    *phase = '0';
    AppelsRemplacement& a = appelsRemplacement();
    a.ouvre = ouvre;
    a.renomme = renommeEtNote;
    a.synchronise = synchronise;

    test::BureauTest bureau;
    Form1 f(bureau, MotDePasse(""));
    f.Form_Load();
    test::peins(f.plateau.Text1, argv[1]);
    // Past the end of the list, a deletion removes the last model: the one
    // just saved.
    f.numModele = nbSlots - 1;
    if (::write(STDOUT_FILENO, "p", 1) != 1)
        return 3;
    for (;;) {
        f.sauve_Click();
        f.supprime_Click();
    }
}
