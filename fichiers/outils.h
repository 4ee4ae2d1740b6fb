#pragma once
// What the file replace and the new file share: the whole of a content
// written through a write call, and the folder of a path.

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace plivarel::fichiers_detail {

using Ecrit = ssize_t (*)(int fd, const void* octets, std::size_t n);

// Writes all of contenu to fd with ecrit, again after an interruption;
// false when a write fails.
inline bool ecritTout(Ecrit ecrit, int fd, std::string_view contenu)
{
    while (!contenu.empty()) {
        const ssize_t k = ecrit(fd, contenu.data(), contenu.size());
        if (k < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        contenu.remove_prefix(static_cast<std::size_t>(k));
    }
    return true;
}

// The folder of chemin: "." for a bare name, "/" for a name at the root.
inline std::string dossierDe(const std::string& chemin)
{
    const std::size_t barre = chemin.rfind('/');
    if (barre == std::string::npos)
        return ".";
    return barre == 0 ? "/" : chemin.substr(0, barre);
}

} // namespace plivarel::fichiers_detail
