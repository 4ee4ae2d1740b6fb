#pragma once
// Replacing a file all or nothing, for the model file and the password
// setting: a reader, or a power cut, sees the old file or the new one,
// never a part of either.

#include <string>
#include <string_view>

#include <sys/types.h>

namespace plivarel {

// Writes contenu to a temporary file beside chemin (chemin + ".XXXXXX") with
// the given mode, flushes it to storage, renames it over chemin and flushes
// the folder so that the rename lasts. Returns false when any step up to the
// rename fails; chemin is then untouched and the temporary file removed.
bool remplaceFichier(const std::string& chemin, std::string_view contenu, mode_t mode);

} // namespace plivarel
