// The score is the best diagonal of the (i, j) pair matrix, so each offset is summed on its own
// along a diagonal: a straight, branch-free loop the compiler vectorises, and a diagonal can be
// dropped as soon as the rest of it cannot lift it to the value that matters.
#include "acoustid_compare.h"

#include <algorithm>

#include <immintrin.h>

namespace twinseek {

namespace {

constexpr int kChunk = 128; // items summed between two checks of the bound

// Sum over t of max(0, 16 - popcount(a[t] ^ b[t])): pairs with 16 or more differing bits add 0,
// the same as not counting them.
inline __attribute__((always_inline)) int diagonalBody(const uint32_t* a, const uint32_t* b, int n)
{
    int sum = 0;
    for (int t = 0; t < n; ++t) {
        uint32_t x = a[t] ^ b[t];
        x = x - ((x >> 1) & 0x55555555u);
        x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
        x = (x + (x >> 4)) & 0x0F0F0F0Fu;
        x += x >> 8;
        x += x >> 16;
        const int gain = 16 - static_cast<int>(x & 0x3Fu);
        sum += gain > 0 ? gain : 0;
    }
    return sum;
}

__attribute__((target("avx2"))) int diagonalSumAvx2(const uint32_t* a, const uint32_t* b, int n)
{
    return diagonalBody(a, b, n);
}

int diagonalSumGeneric(const uint32_t* a, const uint32_t* b, int n)
{
    return diagonalBody(a, b, n);
}

// Sixteen pairs per step with the processor's own population count; the same sum.
__attribute__((target("avx512f,avx512vpopcntdq"))) int diagonalSumAvx512(const uint32_t* a,
                                                                          const uint32_t* b, int n)
{
    const __m512i sixteen = _mm512_set1_epi32(16);
    const __m512i zero = _mm512_setzero_si512();
    __m512i acc = zero;
    int t = 0;
    for (; t + 16 <= n; t += 16) {
        const __m512i x = _mm512_xor_si512(_mm512_loadu_si512(a + t), _mm512_loadu_si512(b + t));
        const __m512i gain = _mm512_sub_epi32(sixteen, _mm512_popcnt_epi32(x));
        acc = _mm512_add_epi32(acc, _mm512_mask_max_epi32(zero, 0xFFFF, gain, zero));
    }
    if (t < n) {
        const __mmask16 m = static_cast<__mmask16>((1u << (n - t)) - 1u);
        const __m512i x = _mm512_xor_si512(_mm512_maskz_loadu_epi32(m, a + t),
                                           _mm512_maskz_loadu_epi32(m, b + t));
        // Lanes past the end hold 0 ^ 0 and would add 16: masked out.
        const __m512i gain = _mm512_sub_epi32(sixteen, _mm512_popcnt_epi32(x));
        acc = _mm512_mask_add_epi32(acc, m, acc, _mm512_mask_max_epi32(zero, 0xFFFF, gain, zero));
    }
    // (The masked forms and the store keep clear of GCC 12's "undefined vector" intrinsics.)
    alignas(64) int32_t lanes[16];
    _mm512_store_si512(lanes, acc);
    int sum = 0;
    for (int32_t v : lanes)
        sum += v;
    return sum;
}

using SumFn = int (*)(const uint32_t*, const uint32_t*, int);

// The sum of a diagonal when it can reach goal; else any value below goal, as soon as the items
// left (at most 16 each) can no longer lift it there. Checked every kChunk items.
int boundedSumChunked(SumFn sum, const uint32_t* a, const uint32_t* b, int n, int goal)
{
    int total = 0;
    for (int done = 0; done < n;) {
        const int step = std::min(kChunk, n - done);
        total += sum(a + done, b + done, step);
        done += step;
        if (total + 16 * (n - done) < goal)
            return -1;
    }
    return total;
}

// Folded within the register through masked forms (the plain ones draw GCC 12's "undefined vector"
// warnings).
__attribute__((target("avx512f"))) inline int laneSum(__m512i v)
{
    v = _mm512_add_epi32(v, _mm512_maskz_shuffle_i64x2(0xFF, v, v, 0x4E));
    v = _mm512_add_epi32(v, _mm512_maskz_shuffle_i64x2(0xFF, v, v, 0xB1));
    v = _mm512_add_epi32(v, _mm512_maskz_shuffle_epi32(0xFFFF, v, _MM_PERM_BADC));
    v = _mm512_add_epi32(v, _mm512_maskz_shuffle_epi32(0xFFFF, v, _MM_PERM_CDAB));
    return _mm512_cvtsi512_si32(v);
}

// The same in one loop: what a pair loses, min(16, popcount) per item, gathers in the lanes and
// is summed only at the checks; the sum is 16 per item minus that.
__attribute__((target("avx512f,avx512vpopcntdq"))) int boundedSumAvx512(const uint32_t* a,
                                                                         const uint32_t* b, int n,
                                                                         int goal)
{
    const __m512i sixteen = _mm512_set1_epi32(16);
    __m512i lost = _mm512_setzero_si512();
    int t = 0;
    while (t + 16 <= n) {
        const int stop = std::min(n - (n - t) % 16, t + kChunk);
        for (; t < stop; t += 16) {
            const __m512i x =
                _mm512_xor_si512(_mm512_loadu_si512(a + t), _mm512_loadu_si512(b + t));
            lost = _mm512_add_epi32(lost, _mm512_maskz_min_epu32(0xFFFF, _mm512_popcnt_epi32(x), sixteen));
        }
        if (16 * n - laneSum(lost) < goal) // 16 * (n - t) of it still unearned
            return -1;
    }
    if (t < n) {
        // Lanes past the end read as 0 ^ 0: they lose nothing and add nothing.
        const __mmask16 m = static_cast<__mmask16>((1u << (n - t)) - 1u);
        const __m512i x = _mm512_xor_si512(_mm512_maskz_loadu_epi32(m, a + t),
                                           _mm512_maskz_loadu_epi32(m, b + t));
        lost = _mm512_add_epi32(lost, _mm512_maskz_min_epu32(0xFFFF, _mm512_popcnt_epi32(x), sixteen));
    }
    return 16 * n - laneSum(lost);
}

int boundedSumAvx2(const uint32_t* a, const uint32_t* b, int n, int goal)
{
    return boundedSumChunked(&diagonalSumAvx2, a, b, n, goal);
}

int boundedSumGeneric(const uint32_t* a, const uint32_t* b, int n, int goal)
{
    return boundedSumChunked(&diagonalSumGeneric, a, b, n, goal);
}

using BoundedFn = int (*)(const uint32_t*, const uint32_t*, int, int);

BoundedFn pickBoundedSum()
{
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vpopcntdq"))
        return &boundedSumAvx512;
    return __builtin_cpu_supports("avx2") ? &boundedSumAvx2 : &boundedSumGeneric;
}

int boundedSum(const uint32_t* a, const uint32_t* b, int n, int goal)
{
    static const BoundedFn fn = pickBoundedSum();
    return fn(a, b, n, goal);
}

// Chosen once at first use (not through an ifunc, which runs before sanitizer runtimes start).
SumFn pickDiagonalSum()
{
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vpopcntdq"))
        return &diagonalSumAvx512;
    return __builtin_cpu_supports("avx2") ? &diagonalSumAvx2 : &diagonalSumGeneric;
}

int diagonalSum(const uint32_t* a, const uint32_t* b, int n)
{
    static const SumFn fn = pickDiagonalSum();
    return fn(a, b, n);
}

float toScore(int best, int smaller)
{
    return static_cast<float>(best / (static_cast<double>(smaller) * 16.0));
}

struct Window {
    int lo = 0, hi = -1; // offsets k = i - j counted, inclusive
};

Window offsets(int na, int nb, int maxoffset)
{
    Window w;
    w.lo = -(nb - 1);
    w.hi = na - 1;
    if (maxoffset >= 0) {
        // j >= i - maxoffset and j < i + maxoffset, so -maxoffset < k <= maxoffset.
        w.lo = std::max(w.lo, -maxoffset + 1);
        w.hi = std::min(w.hi, maxoffset);
    }
    return w;
}

// Walks the offsets from the middle outwards (likely matches first, which tightens the bound).
template <typename Fn> void forEachOffset(const Window& w, Fn&& fn)
{
    if (w.lo > w.hi)
        return;
    const int start = std::clamp(0, w.lo, w.hi);
    if (!fn(start))
        return;
    for (int d = 1;; ++d) {
        const bool up = start + d <= w.hi;
        const bool down = start - d >= w.lo;
        if (!up && !down)
            return;
        if (up && !fn(start + d))
            return;
        if (down && !fn(start - d))
            return;
    }
}

// The diagonal of offset k: a from index max(0, k), b from that index - k.
struct Diagonal {
    const uint32_t* a;
    const uint32_t* b;
    int length;
};

Diagonal diagonal(const int32_t* a, int na, const int32_t* b, int nb, int k)
{
    const int i0 = std::max(0, k);
    const int i1 = std::min(na, nb + k);
    return {reinterpret_cast<const uint32_t*>(a) + i0,
            reinterpret_cast<const uint32_t*>(b) + (i0 - k), std::max(0, i1 - i0)};
}

} // namespace

float match_fingerprints3(const int32_t* a, int na, const int32_t* b, int nb, int maxoffset)
{
    if (!a || !b || na <= 0 || nb <= 0)
        return 0.0f;
    int best = 0;
    forEachOffset(offsets(na, nb, maxoffset), [&](int k) {
        const Diagonal d = diagonal(a, na, b, nb, k);
        best = std::max(best, diagonalSum(d.a, d.b, d.length));
        return true;
    });
    return toScore(best, std::min(na, nb));
}

bool match_above(const int32_t* a, int na, const int32_t* b, int nb, int maxoffset, float threshold,
                 float* score)
{
    if (!a || !b || na <= 0 || nb <= 0 || !score)
        return false;
    const int smaller = std::min(na, nb);
    // The smallest counter value whose score is above the threshold (the score is monotonic).
    int need = 0;
    {
        const double guess = static_cast<double>(threshold) * smaller * 16.0;
        need = guess < 0 ? 0 : static_cast<int>(std::min(guess, 16.0 * smaller + 1.0));
        while (need > 0 && toScore(need - 1, smaller) > threshold)
            --need;
        while (need <= 16 * smaller && !(toScore(need, smaller) > threshold))
            ++need;
        if (need > 16 * smaller)
            return false;
    }
    int best = -1; // best counter seen that reached need
    forEachOffset(offsets(na, nb, maxoffset), [&](int k) {
        const Diagonal d = diagonal(a, na, b, nb, k);
        const int goal = std::max(need, best + 1); // only a value this high changes anything
        if (16 * d.length < goal)
            return true;
        const int sum = boundedSum(d.a, d.b, d.length, goal);
        if (sum >= goal)
            best = sum;
        return true;
    });
    if (best < need)
        return false;
    *score = toScore(best, smaller);
    return true;
}

} // namespace twinseek
