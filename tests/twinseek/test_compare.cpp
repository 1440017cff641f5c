// Fingerprint score: the literal definition against the fast forms, and the cases that decide
// grouping (threshold equality, the asymmetric window, unequal lengths).
#include "acoustid_compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <vector>

using twinseek::match_above;
using twinseek::match_fingerprints3;

namespace {

// The definition, word for word: counters over i - j, best / (min * 16.0).
float reference(const std::vector<int32_t>& a, const std::vector<int32_t>& b, int maxoffset)
{
    const int na = static_cast<int>(a.size()), nb = static_cast<int>(b.size());
    std::vector<int> counts(static_cast<size_t>(na + nb + 1), 0);
    for (int i = 0; i < na; ++i) {
        const int jbegin = maxoffset < 0 ? 0 : std::max(0, i - maxoffset);
        const int jend = maxoffset < 0 ? nb : std::min(nb, i + maxoffset);
        for (int j = jbegin; j < jend; ++j) {
            const int bits = std::popcount(static_cast<uint32_t>(a[i] ^ b[j]));
            if (bits <= 15)
                counts[static_cast<size_t>(nb + i - j)] += 16 - bits;
        }
    }
    const int best = std::max(0, *std::max_element(counts.begin(), counts.end()));
    return static_cast<float>(best / (std::min(na, nb) * 16.0));
}

std::vector<int32_t> randomPrint(std::mt19937& rng, int n)
{
    std::vector<int32_t> v(static_cast<size_t>(n));
    for (auto& x : v)
        x = static_cast<int32_t>(rng());
    return v;
}

// b with `bits` low bits of every item flipped.
std::vector<int32_t> flipped(std::vector<int32_t> v, int bits)
{
    for (auto& x : v)
        x ^= static_cast<int32_t>((1u << bits) - 1u);
    return v;
}

float score(const std::vector<int32_t>& a, const std::vector<int32_t>& b, int maxoffset)
{
    return match_fingerprints3(a.data(), static_cast<int>(a.size()), b.data(),
                               static_cast<int>(b.size()), maxoffset);
}

TEST(MatchFingerprints, TableOfKnownScores)
{
    std::mt19937 rng(7);
    const auto a = randomPrint(rng, 120);
    // a shifted by one: b[j] = a[j + 1], i.e. offset i - j = 1.
    const std::vector<int32_t> shiftedLater(a.begin() + 1, a.end());
    std::vector<int32_t> shiftedEarlier{a.front()};
    shiftedEarlier.insert(shiftedEarlier.end(), a.begin(), a.end() - 1); // offset -1

    EXPECT_FLOAT_EQ(score(a, a, 40), 1.0f);
    EXPECT_FLOAT_EQ(score(a, flipped(a, 1), 40), 15.0f / 16.0f);
    EXPECT_FLOAT_EQ(score(a, flipped(a, 8), 40), 0.5f);
    // Offsets -maxoffset+1 .. maxoffset in i - j: +1 is inside a window of 1, -1 is not.
    EXPECT_FLOAT_EQ(score(a, shiftedLater, 1), 1.0f);
    EXPECT_LT(score(a, shiftedEarlier, 1), 0.5f);
    EXPECT_FLOAT_EQ(score(a, shiftedEarlier, 2), 119.0f / 120.0f);
    // maxoffset 0 counts nothing; a negative one counts every offset.
    EXPECT_FLOAT_EQ(score(a, a, 0), 0.0f);
    EXPECT_FLOAT_EQ(score(a, shiftedEarlier, -1), 119.0f / 120.0f);
    // Different lengths: divided by the shorter one.
    const std::vector<int32_t> prefix(a.begin(), a.begin() + 60);
    EXPECT_FLOAT_EQ(score(a, prefix, 20), 1.0f);
    EXPECT_FLOAT_EQ(score(prefix, a, 20), 1.0f);
    // Empty or null input.
    EXPECT_EQ(match_fingerprints3(nullptr, 0, a.data(), 120, 10), 0.0f);
    EXPECT_EQ(match_fingerprints3(a.data(), 0, a.data(), 120, 10), 0.0f);
}

TEST(MatchFingerprints, FastFormsEqualTheDefinitionOnRandomCases)
{
    std::mt19937 rng(42);
    for (int round = 0; round < 300; ++round) {
        // Every tenth case is long, so diagonals span many bound checks and end mid-vector.
        const unsigned longest = round % 10 == 9 ? 2000 : 300;
        const int na = 1 + static_cast<int>(rng() % longest);
        const int nb = 1 + static_cast<int>(rng() % longest);
        auto a = randomPrint(rng, na);
        std::vector<int32_t> b;
        // Half the cases are noisy copies at some offset, so high scores occur too.
        if (round % 2 == 0) {
            b = randomPrint(rng, nb);
        } else {
            const int shift = static_cast<int>(rng() % 20);
            for (int j = 0; j < nb; ++j) {
                const uint32_t noise = (rng() % 3 == 0) ? (1u << (rng() % 32)) : 0u;
                b.push_back(a[static_cast<size_t>((j + shift) % na)] ^ static_cast<int32_t>(noise));
            }
        }
        const int maxoffset = static_cast<int>(rng() % 80) - 5;
        const float expected = reference(a, b, maxoffset);
        ASSERT_EQ(score(a, b, maxoffset), expected) << "round " << round;
        for (float threshold : {0.0f, 0.3f, 0.5f, 0.75f, 0.95f, expected}) {
            float got = -1.0f;
            const bool above = match_above(a.data(), na, b.data(), nb, maxoffset, threshold, &got);
            ASSERT_EQ(above, expected > threshold) << "round " << round << " t " << threshold;
            if (above) {
                ASSERT_EQ(got, expected);
            }
        }
    }
}

TEST(MatchFingerprints, ScoreEqualToThresholdDoesNotMatch)
{
    std::mt19937 rng(3);
    const auto a = randomPrint(rng, 100);
    const auto b = flipped(a, 4); // 12 of 16 per item: exactly 0.75
    ASSERT_FLOAT_EQ(score(a, b, 33), 0.75f);
    float s = 0.0f;
    EXPECT_FALSE(match_above(a.data(), 100, b.data(), 100, 33, 0.75f, &s));
    EXPECT_TRUE(match_above(a.data(), 100, b.data(), 100, 33, 0.74f, &s));
    EXPECT_FLOAT_EQ(s, 0.75f);
}

} // namespace
