#pragma once
// The pseudo-random generator of "Modèle au hasard". It is never seeded:
// every run starts from the same state and draws the same sequence.

#include <cstdint>

namespace plivarel {

class Hasard {
public:
    // The next number r, a float with 0 <= r < 1. Each draw is a multiple of
    // 2^-24, which a float holds exactly, so r can never round up to 1.
    float suivant()
    {
        etat_ = etat_ * 1664525u + 1013904223u;
        return static_cast<float>(etat_ >> 8) * (1.0f / 16777216.0f);
    }

private:
    std::uint32_t etat_ = 0x50000u;
};

// The index that a draw r picks among n models: the whole part of n * r,
// never n itself, and 0 for an empty list.
constexpr int indiceTire(int n, float r)
{
    if (n <= 0)
        return 0;
    const int k = static_cast<int>(static_cast<double>(n) * static_cast<double>(r));
    return k < 0 ? 0 : (k >= n ? n - 1 : k);
}

} // namespace plivarel
