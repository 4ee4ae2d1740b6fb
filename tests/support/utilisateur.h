#pragma once
// Running a piece of a test as an ordinary account, so that file modes mean
// what they mean to a teacher: root reads and writes any file whatever its
// mode, and CI runs as root.

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <grp.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace plivarel::test {

// The account that root becomes: "nobody" on Debian.
inline constexpr uid_t uidOrdinaire = 65534;
inline constexpr gid_t gidOrdinaire = 65534;

// Gives dossier and everything in it (links themselves, not what they name)
// to the ordinary account, when running as root; does nothing otherwise.
inline void donneALUtilisateur(const std::filesystem::path& dossier)
{
    if (::geteuid() != 0)
        return;
    ::lchown(dossier.c_str(), uidOrdinaire, gidOrdinaire);
    for (const auto& e : std::filesystem::recursive_directory_iterator(dossier))
        ::lchown(e.path().c_str(), uidOrdinaire, gidOrdinaire);
}

// Runs travail in a child process, as the ordinary account when running as
// root, as this account otherwise; returns what travail returned, or what
// went wrong. The working directory stays the same. avant, when given, runs
// first in the child with this account's rights; a message from it stops
// the child and is returned.
inline std::string commeUtilisateur(const std::function<std::string()>& travail,
                                    const std::function<std::string()>& avant = {})
{
    int tube[2];
    if (::pipe(tube) != 0)
        return "pipe failed";
    const pid_t fils = ::fork();
    if (fils < 0)
        return "fork failed";
    if (fils == 0) {
        ::close(tube[0]);
        // Decided first: avant may enter a namespace where this account
        // looks like root.
        const bool root = ::geteuid() == 0;
        std::string m = avant ? avant() : std::string();
        if (m.empty() && root
            && (::setgroups(0, nullptr) != 0 || ::setgid(gidOrdinaire) != 0 || ::setuid(uidOrdinaire) != 0))
            ::_exit(3);
        if (m.empty())
            m = travail();
        m = "fin:" + m;
        const ssize_t k = ::write(tube[1], m.data(), m.size());
        ::_exit(k == static_cast<ssize_t>(m.size()) ? 0 : 2);
    }
    ::close(tube[1]);
    std::string recu;
    char tampon[4096];
    for (ssize_t k; (k = ::read(tube[0], tampon, sizeof tampon)) > 0;)
        recu.append(tampon, static_cast<std::size_t>(k));
    ::close(tube[0]);
    int statut = 0;
    ::waitpid(fils, &statut, 0);
    if (!recu.starts_with("fin:"))
        return "the child ended with status " + std::to_string(statut) + " and no message";
    return recu.substr(4);
}

} // namespace plivarel::test
