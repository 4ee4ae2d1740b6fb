// A drill that only checks, for the robust test of the record: many of
// these run at once into one suivi/ and are killed at random.
//
//   suivi_ecrivain DOSSIER PRENOM PLACE DEBUT FIN
//
// Checks DEBUT to FIN - 1 through the tracker and the journal, each on a
// model shown for it, and prints the number of each check on standard
// output once its line is written. The line carries who wrote it: the
// model's cells spell the place and the check's number (test_tempete.cpp's
// modeleDe), the model's number is the place plus one and the errors are
// the check's number modulo 4.

#include "suivi/journal.h"
#include "suivi/suiveur.h"

#include <chrono>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

std::string modeleDe(int place, int numero)
{
    const long bits = place | (static_cast<long>(numero) << 5);
    std::string m(45, '0');
    for (int i = 0; i < 30; ++i)
        if ((bits >> i) & 1)
            m[static_cast<std::size_t>(i)] = '1';
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace plivarel;
    if (argc != 6)
        return 2;
    const int place = std::atoi(argv[3]);
    const int debut = std::atoi(argv[4]);
    const int fin = std::atoi(argv[5]);
    JournalSuivi journal(argv[1], argv[2]);
    Suiveur suiveur("Niveau " + std::to_string(place % 3 + 1));
    for (int k = debut; k < fin; ++k) {
        suiveur.modeleMontre(place + 1, modeleDe(place, k));
        journal.enregistre(suiveur.verification(modeleDe(place, k), k % 4));
        if (!journal.attends(std::chrono::seconds(30)) || journal.panne())
            return 3;
        const std::string fait = std::to_string(k) + "\n";
        if (::write(STDOUT_FILENO, fait.data(), fait.size()) != static_cast<ssize_t>(fait.size()))
            return 4;
    }
    return 0;
}
