#include "installation/partie.h"

#include <dlfcn.h>

namespace plivarel {

void* Partie::symbole(const char* nom)
{
    const std::string quoi = "la partie « " + chemin_.filename().string() + " » du programme";
    if (!poignee_) {
        // Its symbols stay its own: a part brings copies of the libraries
        // below it, which must not stand in for the program's.
        poignee_ = ::dlopen(chemin_.c_str(), (liaison_ == Liaison::immediate ? RTLD_NOW : RTLD_LAZY) | RTLD_LOCAL);
        if (!poignee_) {
            const char* e = ::dlerror();
            erreur_ = quoi + " n'a pas pu être ouverte : " + (e ? e : chemin_.string());
            return nullptr;
        }
    }
    ::dlerror();
    void* s = ::dlsym(poignee_, nom);
    if (!s)
        erreur_ = quoi + " n'a pas ce qu'il faut (" + nom + ")";
    return s;
}

} // namespace plivarel
