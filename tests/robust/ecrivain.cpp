// Saves and deletes a model in a loop, through the window's own handlers, in
// the current folder, until it is killed. Start it in a folder whose
// "modeles.txt" holds the base list; the file then goes back and forth
// between the base list and the base list followed by the pattern given as
// the only argument (45 "0"/"1"). One byte on standard output says that the
// list is loaded and the rewrites begin.

#include "tests/support/banc.h"

#include <unistd.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    using namespace plivarel;
    if (argc != 2)
        return 2;
    test::Fenetre w("");
    Form1& f = w.f;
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
