#pragma once
// plivarel --mot-de-passe: a new management password, asked twice on the
// terminal (standard input) without echo, stored as its hash in the
// password setting.

#include <iosfwd>
#include <string>

namespace plivarel {

// Asks on sortie, reads standard input, checks and stores into the setting
// file fichier; says on sortie what was done. Returns 0 when the new
// password is stored, 1 when nothing was changed.
int changeMotDePasse(const std::string& fichier, std::ostream& sortie);

} // namespace plivarel
