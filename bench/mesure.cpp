// Runs two programs alternately, A B A B, and prints for each the median wall
// time and peak resident memory, and the median of the pair-by-pair ratio
// B / A. Alternating spreads any drift of the machine over both programs.
//
//   mesure PAIRES PROGRAMME_A PROGRAMME_B
//   mesure PAIRES PROGRAMME_A [ARGUMENT...] -- PROGRAMME_B [ARGUMENT...]
//
// The programs take no arguments in the first form, the arguments given in
// the second, and inherit the environment and the current folder. One pair
// is run first and not counted, to warm the caches. Any run that fails stops
// everything with status 1.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Mesure {
    double ms;   // wall time from fork to the end of the child
    double mib;  // peak resident set of the child
};

bool lance(const std::vector<char*>& commande, Mesure& m)
{
    const char* programme = commande.front();
    timespec debut{}, fin{};
    clock_gettime(CLOCK_MONOTONIC, &debut);
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        // What a program prints is not measured: only the figures show.
        const int rien = open("/dev/null", O_WRONLY);
        if (rien >= 0)
            dup2(rien, STDOUT_FILENO);
        execv(programme, commande.data());
        std::perror(programme);
        _exit(127);
    }
    int statut = 0;
    rusage usage{};
    pid_t r;
    do
        r = wait4(pid, &statut, 0, &usage);
    while (r < 0 && errno == EINTR);
    clock_gettime(CLOCK_MONOTONIC, &fin);
    if (r != pid || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0) {
        std::fprintf(stderr, "mesure: %s failed (status %d)\n", programme, statut);
        return false;
    }
    m.ms = static_cast<double>(fin.tv_sec - debut.tv_sec) * 1e3
           + static_cast<double>(fin.tv_nsec - debut.tv_nsec) / 1e6;
    m.mib = static_cast<double>(usage.ru_maxrss) / 1024.0; // KiB on Linux
    return true;
}

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char** argv)
{
    // Each command as execv takes it, ended by a null pointer.
    std::vector<char*> a, b;
    int separateur = 0;
    for (int k = 3; k < argc && !separateur; ++k)
        if (std::string(argv[k]) == "--")
            separateur = k;
    if (separateur) {
        a.assign(argv + 2, argv + separateur);
        b.assign(argv + separateur + 1, argv + argc);
    } else if (argc == 4) {
        a = {argv[2]};
        b = {argv[3]};
    }
    if (a.empty() || b.empty() || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: mesure PAIRS PROGRAM_A PROGRAM_B\n"
                             "       mesure PAIRS PROGRAM_A [ARG...] -- PROGRAM_B [ARG...]\n");
        return 2;
    }
    a.push_back(nullptr);
    b.push_back(nullptr);
    const int paires = std::atoi(argv[1]);

    Mesure ma{}, mb{};
    if (!lance(a, ma) || !lance(b, mb))
        return 1;

    std::vector<double> msA, msB, mibA, mibB, rapportMs, rapportMib;
    for (int k = 0; k < paires; ++k) {
        if (!lance(a, ma) || !lance(b, mb))
            return 1;
        msA.push_back(ma.ms);
        msB.push_back(mb.ms);
        mibA.push_back(ma.mib);
        mibB.push_back(mb.mib);
        rapportMs.push_back(mb.ms / ma.ms);
        rapportMib.push_back(mb.mib / ma.mib);
    }

    const auto ligne = [](const std::vector<char*>& c) {
        std::string s;
        for (const char* mot : c)
            if (mot) {
                if (!s.empty())
                    s += ' ';
                s += mot;
            }
        return s;
    };
    std::printf("%d pairs, A = %s, B = %s\n", paires, ligne(a).c_str(), ligne(b).c_str());
    std::printf("%-16s %10s %10s %18s\n", "", "median A", "median B", "median ratio B/A");
    std::printf("%-16s %10.1f %10.1f %18.3f\n", "wall time (ms)", mediane(msA), mediane(msB),
                mediane(rapportMs));
    std::printf("%-16s %10.1f %10.1f %18.3f\n", "peak RSS (MiB)", mediane(mibA), mediane(mibB),
                mediane(rapportMib));
    return 0;
}
