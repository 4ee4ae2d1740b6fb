#pragma once
// Shrinking of a failing event sequence, so that a failure of a long random
// run is reported as the few events that show it.

#include <chrono>
#include <cstddef>
#include <vector>

namespace plivarel::test {

// Removes runs of elements from v, first long runs and then shorter ones down
// to single elements, keeping each removal after which echoue still holds.
// echoue(v) must hold on entry. Stops when no single element can be removed,
// or once the time budget is spent, and returns the shortest sequence found;
// echoue holds on it.
template <class T, class Echoue>
std::vector<T> retrecit(std::vector<T> v, Echoue echoue, std::chrono::steady_clock::duration budget)
{
    const auto fin = std::chrono::steady_clock::now() + budget;
    std::size_t taille = v.size() / 2;
    if (taille == 0)
        taille = 1;
    while (!v.empty()) {
        bool enleve = false;
        for (std::size_t debut = 0; debut < v.size();) {
            if (std::chrono::steady_clock::now() > fin)
                return v;
            const std::size_t bout = debut + taille < v.size() ? debut + taille : v.size();
            std::vector<T> essai;
            essai.reserve(v.size() - (bout - debut));
            essai.insert(essai.end(), v.begin(), v.begin() + static_cast<std::ptrdiff_t>(debut));
            essai.insert(essai.end(), v.begin() + static_cast<std::ptrdiff_t>(bout), v.end());
            if (echoue(essai)) {
                v = std::move(essai);
                enleve = true;
            } else {
                debut = bout;
            }
        }
        if (taille == 1 && !enleve)
            break;
        if (taille > 1)
            taille /= 2;
    }
    return v;
}

} // namespace plivarel::test
