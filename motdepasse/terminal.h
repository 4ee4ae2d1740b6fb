#pragma once
// plivarel --mot-de-passe: a new management password, asked twice on the
// terminal without echo, stored as its hash in the password setting.

namespace plivarel {

// Asks, checks and stores; says on standard output what was done. Returns
// 0 when the new password is stored, 1 when nothing was changed.
int changeMotDePasse();

} // namespace plivarel
