// The generator of "Modèle au hasard": never seeded, so every run of the
// program draws the same sequence, and the pick of a model from a draw.

#include "board/hasard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace plivarel;

namespace {

// The first draws, worked out from the generator's rule alone: the state
// starts at 0x50000 and becomes state * 1664525 + 1013904223 modulo 2^32
// before each draw, and the draw is (state >> 8) * 2^-24. The first state
// is 327680 * 1664525 + 1013904223 = 546445456223 = 127 * 2^32 + 984609631,
// that is 0x3AAFF35F, and 0x3AAFF35F >> 8 = 3846131.
constexpr std::uint32_t premiersEtatsDecales[] = {3846131, 1482025, 439798, 3198547,
                                                  795621,  8702918, 9369452, 10780255};

TEST(Hasard, FirstDrawsFollowTheGeneratorRuleFromItsFixedStart)
{
    Hasard h;
    for (std::size_t k = 0; k < std::size(premiersEtatsDecales); ++k)
        EXPECT_EQ(h.suivant(), static_cast<float>(premiersEtatsDecales[k]) / 16777216.0f) << "draw " << k;
}

TEST(Hasard, DrawsLieInZeroOneAndEveryGeneratorDrawsTheSameSequence)
{
    Hasard a, b;
    float plusPetit = 1.0f, plusGrand = 0.0f;
    for (int k = 0; k < 1'000'000; ++k) {
        const float r = a.suivant();
        ASSERT_EQ(r, b.suivant()) << "draw " << k;
        ASSERT_GE(r, 0.0f) << "draw " << k;
        ASSERT_LT(r, 1.0f) << "draw " << k;
        plusPetit = std::min(plusPetit, r);
        plusGrand = std::max(plusGrand, r);
    }
    EXPECT_LT(plusPetit, 0.001f);
    EXPECT_GT(plusGrand, 0.999f);
}

TEST(Hasard, PickIsTheWholePartOfCountTimesDrawAndStaysInTheList)
{
    const float presqueUn = std::nextafter(1.0f, 0.0f);
    struct Cas {
        int n;
        float r;
        int attendu;
    };
    const Cas cas[] = {
        {0, 0.0f, 0}, {0, 0.7f, 0}, {-1, 0.5f, 0}, {1, 0.0f, 0}, {1, presqueUn, 0},
        {12, 0.0f, 0}, {12, 0.5f, 6}, {12, 0.249f, 2}, {12, 0.25f, 3}, {12, presqueUn, 11},
        {1001, presqueUn, 1000}, {1001, 0.999f, 999},
        {3, 1.0f, 2}, // a draw that rounded up to 1 still picks a model of the list
    };
    for (const Cas& c : cas)
        EXPECT_EQ(indiceTire(c.n, c.r), c.attendu) << c.n << " x " << c.r;
}

} // namespace
