// Fingerprint similarity: the score of two raw Chromaprint fingerprints over a window of offsets.
// Thread: any; pure functions.
#pragma once

#include <cstdint>

namespace twinseek {

// For every pair (i, j) with j in [max(0, i - maxoffset), min(nb, i + maxoffset)) (all j when
// maxoffset < 0) whose items differ in at most 15 bits, 16 minus that count is added to the
// counter of offset i - j. Score = best counter / (min(na, nb) * 16.0), as a float; 0 when either
// fingerprint is empty.
float match_fingerprints3(const int32_t* a, int na, const int32_t* b, int nb, int maxoffset);

// The same score, computed only as far as needed to decide whether it is above threshold
// (strictly). Returns true and sets *score to the exact score when it is; false otherwise (*score
// unchanged).
bool match_above(const int32_t* a, int na, const int32_t* b, int nb, int maxoffset, float threshold,
                 float* score);

} // namespace twinseek
