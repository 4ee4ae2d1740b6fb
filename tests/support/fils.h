#pragma once
// Running a piece of a test in a child process, so that a crash, a
// sanitizer's abort or a hang becomes a message instead of the end of the
// test program.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>

namespace plivarel::test {

// Runs travail in a child; its result is the child's message, empty when
// all went well. A crash, an exit without a message or a child still running
// after the deadline gives a message of its own. silencieux sends the
// child's standard error to /dev/null, for runs that are expected to crash.
inline std::string dansUnFils(const std::function<std::string()>& travail, std::chrono::seconds delai,
                              bool silencieux = false)
{
    int tube[2];
    if (::pipe(tube) != 0)
        return "pipe failed";
    const pid_t fils = ::fork();
    if (fils < 0)
        return "fork failed";
    if (fils == 0) {
        ::close(tube[0]);
        if (silencieux) {
            const int nul = ::open("/dev/null", O_WRONLY);
            ::dup2(nul, STDERR_FILENO);
        }
        std::string m = travail();
        m = "fin:" + m;
        const ssize_t k = ::write(tube[1], m.data(), m.size());
        ::_exit(k == static_cast<ssize_t>(m.size()) ? 0 : 2);
    }
    ::close(tube[1]);
    std::string recu;
    const auto fin = std::chrono::steady_clock::now() + delai;
    bool ferme = false;
    while (!ferme) {
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
        if (reste.count() <= 0)
            break;
        pollfd p{tube[0], POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(reste.count())) <= 0)
            continue;
        char tampon[4096];
        const ssize_t k = ::read(tube[0], tampon, sizeof tampon);
        if (k <= 0)
            ferme = true;
        else
            recu.append(tampon, static_cast<std::size_t>(k));
    }
    ::close(tube[0]);
    if (!ferme)
        ::kill(fils, SIGKILL);
    int statut = 0;
    ::waitpid(fils, &statut, 0);
    if (!ferme)
        return "still running after " + std::to_string(delai.count()) + " s";
    if (WIFSIGNALED(statut))
        return "killed by signal " + std::to_string(WTERMSIG(statut));
    if (!recu.starts_with("fin:"))
        return "ended with status " + std::to_string(WEXITSTATUS(statut)) + " and no message";
    return recu.substr(4);
}

// For a child of dansUnFils: files grow to at most octets bytes, and a write
// past that fails (EFBIG) instead of killing the process. False when the
// limit could not be set.
inline bool limiteLaTailleDesFichiers(rlim_t octets)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = octets;
    return ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
}

} // namespace plivarel::test
