// The grouping's fast road (comparisons spread over threads, pruned scores) against the walk
// written from its definition: every group in map order, the literal score, the first one above
// the threshold. Random fingerprints in families, and fingerprints of real audio.
#include "acoustid_compare.h"
#include "dedupe_engine.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <future>
#include <random>
#include <vector>

using namespace twinseek;
using namespace melodrix::test;

namespace {

constexpr auto kTimeout = std::chrono::minutes(5);

// Each diagonal i - j has its own counter, and adding nb keeps the index positive. The fullest
// diagonal, at 16 points per item of the shorter print, gives the score: 100 aligned items with 4
// differing bits each make 1200 / 1600 = 0.75. Both prints must hold at least one item, or the
// division is 0 / 0; exhaustive() skips prints under 20 items first.
float literalScore(const std::vector<int32_t>& a, const std::vector<int32_t>& b, int maxoffset)
{
    const int na = static_cast<int>(a.size()), nb = static_cast<int>(b.size());
    std::vector<int> counts(static_cast<size_t>(na + nb + 1), 0);
    for (int i = 0; i < na; ++i)
        for (int j = std::max(0, i - maxoffset); j < std::min(nb, i + maxoffset); ++j) {
            const int bits = std::popcount(static_cast<uint32_t>(a[i] ^ b[j]));
            if (bits <= 15)
                counts[static_cast<size_t>(nb + i - j)] += 16 - bits;
        }
    const int best = std::max(0, *std::max_element(counts.begin(), counts.end()));
    // The division runs in double and is narrowed once. expectSameGrouping compares scores with
    // exact equality, so a different rounding order here could show up as a mismatch.
    return static_cast<float>(best / (std::min(na, nb) * 16.0));
}

struct Placed {
    std::vector<std::vector<int>> groups; // member indexes, best first, in map order
    std::vector<float> similarity;
};

// Groups come out in map order, similarities in record order, so a record that joined no group
// still has its entry. The groups hold pointers into recs, which must not be resized before this
// has run.
Placed placed(const GroupMap& groups, const std::vector<InerMusicDedupInfo>& recs)
{
    Placed out;
    for (const auto& [key, members] : groups) {
        std::vector<int> g;
        for (const InerMusicDedupInfo* m : members)
            g.push_back(m->iId);
        out.groups.push_back(g);
    }
    for (const auto& r : recs)
        out.similarity.push_back(r.fSimilarity);
    return out;
}

// The definition: for each file, the groups in map order, the first whose literal score is
// above the threshold takes it.
Placed exhaustive(std::vector<InerMusicDedupInfo>& recs, float threshold)
{
    GroupMap groups;
    for (auto& rec : recs) {
        if (rec.pGroupKey.iFingerCount < 20)
            continue;
        bool placed = false;
        for (auto& [key, members] : groups) {
            // A third of the shorter print: 60 against 150 items gives 20, which admits offsets i
            // - j from -19 to 20.
            const int maxoffset = std::min(key.iFingerCount, rec.pGroupKey.iFingerCount) / 3;
            // The comparison is always with the print that founded the group. A better member may
            // later take the front, but the key stays as it was.
            const float s = literalScore(key.pFinger, rec.pGroupKey.pFinger, maxoffset);
            if (s > threshold) {
                rec.fSimilarity = s;
                // One member that rec does not beat is enough to send it to the end, so only the
                // front place is decided by rank.
                const bool beatsAll =
                    std::all_of(members.begin(), members.end(),
                                [&](const InerMusicDedupInfo* m) { return Beats(rec, *m); });
                if (beatsAll) {
                    // The old leader takes over the newcomer's score before that is reset to 1.
                    // With a newcomer at 0.8, the old leader ends at 0.8 and the newcomer at 1.0;
                    // swapping the two lines would leave both at 1.0.
                    members.front()->fSimilarity = rec.fSimilarity;
                    rec.fSimilarity = 1.0f;
                    members.insert(members.begin(), &rec);
                } else {
                    members.push_back(&rec);
                }
                placed = true;
                break;
            }
        }
        if (!placed) {
            rec.fSimilarity = 1.0f;
            groups.emplace(rec.pGroupKey, std::vector<InerMusicDedupInfo*>{&rec});
        }
    }
    return placed(groups, recs);
}

// The map, the order and the search live through the whole run, so each record is placed against
// the state left by the records before it.
Placed fast(std::vector<InerMusicDedupInfo>& recs, float threshold, unsigned threads)
{
    GroupMap groups;
    GroupOrder order;
    ParallelSearch search(threads);
    for (auto& rec : recs)
        AddToReaptList(groups, rec, kFingerprint, threshold, &order, &search);
    return placed(groups, recs);
}

// Each run writes similarities into its records and stores pointers to them, so all three get a
// copy of their own. Groups, member order and scores must agree exactly, both with 3 threads and
// with 0.
void expectSameGrouping(const std::vector<InerMusicDedupInfo>& recs, float threshold)
{
    auto a = recs;
    auto b = recs;
    auto c = recs;
    const Placed want = exhaustive(a, threshold);
    auto run = std::async(std::launch::async, [&] {
        return std::make_pair(fast(b, threshold, 3), fast(c, threshold, 0));
    });
    ASSERT_EQ(run.wait_for(kTimeout), std::future_status::ready);
    const auto [threaded, alone] = run.get();
    EXPECT_EQ(threaded.groups, want.groups) << "threshold " << threshold;
    EXPECT_EQ(threaded.similarity, want.similarity) << "threshold " << threshold;
    EXPECT_EQ(alone.groups, want.groups) << "threshold " << threshold;
    EXPECT_EQ(alone.similarity, want.similarity) << "threshold " << threshold;
}

std::vector<int32_t> randomPrint(std::mt19937& rng, int n)
{
    std::vector<int32_t> v(static_cast<size_t>(n));
    for (auto& x : v)
        x = static_cast<int32_t>(rng());
    return v;
}

TEST(Grouping, FastRoadEqualsTheDefinitionOnRandomFamilies)
{
    std::mt19937 rng(2024);
    std::vector<std::vector<int32_t>> bases;
    for (int f = 0; f < 12; ++f)
        bases.push_back(randomPrint(rng, 60 + static_cast<int>(rng() % 140)));
    std::vector<InerMusicDedupInfo> recs;
    for (int i = 0; i < 90; ++i) {
        const auto& base = bases[rng() % bases.size()];
        std::vector<int32_t> v;
        // Dropping up to 11 leading items moves the copy off its base's main diagonal. The
        // shortest copy has 60 - 11 = 49 items and so a window of 16, which still contains the
        // true alignment.
        const int shift = static_cast<int>(rng() % 12);
        const int flips = static_cast<int>(rng() % 9); // 0 .. 8 bits per item: scores 1 .. 0.5
        for (size_t j = static_cast<size_t>(shift); j < base.size(); ++j) {
            uint32_t x = static_cast<uint32_t>(base[j]);
            // Positions are drawn with repetition, so a second hit on a bit restores it; flips is
            // the upper bound of changed bits per item.
            for (int k = 0; k < flips; ++k)
                x ^= 1u << (rng() % 32);
            v.push_back(static_cast<int32_t>(x));
        }
        // Six of the 90 records are replaced; number 30 gets 19 items, just under the minimum of
        // 20.
        if (i % 15 == 0) // unrelated, and one too short to be grouped
            v = randomPrint(rng, i == 30 ? 19 : 80);
        InerMusicDedupInfo rec;
        rec.iId = i;
        rec.iDuration = 1000 * static_cast<int>(rng() % 200);
        rec.iBitrate = 64 * static_cast<int>(rng() % 5);
        rec.pGroupKey.setFinger(std::move(v));
        recs.push_back(std::move(rec));
    }
    // Two keys equal under the map order (same count, same absolute sum) that do not match.
    InerMusicDedupInfo twin = recs[1];
    twin.iId = 1000;
    twin.pGroupKey.setFinger(recs[1].pGroupKey.pFinger);
    // Reversing after setFinger leaves the count and the absolute sum unchanged, while the items
    // no longer line up with those of recs[1].
    std::reverse(twin.pGroupKey.pFinger.begin(), twin.pGroupKey.pFinger.end());
    recs.push_back(twin);

    for (float threshold : {0.5f, 0.75f, 0.95f, 0.3f})
        expectSameGrouping(recs, threshold);
}

TEST(Grouping, FastRoadEqualsTheDefinitionOnRealAudio)
{
    TempHome home;
    // Melodies as MP3 at two bit rates and as WAV, some cut shorter: re-encodes group, other
    // melodies do not.
    struct Clip {
        int melody;
        double seconds;
        AudioFormat format;
        int kbps;
    };
    const Clip clips[] = {{1, 20, AudioFormat::Mp3, 192}, {2, 20, AudioFormat::Mp3, 192},
                          {1, 20, AudioFormat::Mp3, 96},  {3, 16, AudioFormat::Wav, 0},
                          {2, 14, AudioFormat::Mp3, 128}, {3, 16, AudioFormat::Mp3, 64},
                          {4, 20, AudioFormat::Mp3, 128}};
    std::vector<InerMusicDedupInfo> recs;
    int id = 0;
    for (const Clip& c : clips) {
        AudioClip audio;
        audio.melody = c.melody;
        audio.seconds = c.seconds;
        audio.format = c.format;
        audio.bitrateKbps = c.kbps;
        const QString path = home.path(QStringLiteral("c%1.%2").arg(id).arg(
            c.format == AudioFormat::Wav ? QStringLiteral("wav") : QStringLiteral("mp3")));
        ASSERT_TRUE(makeAudio(path, audio));
        InerMusicDedupInfo rec;
        rec.strPath = path.toStdString();
        rec.iId = id++;
        ASSERT_EQ(GetDeepKey(rec, 60), 0);
        recs.push_back(std::move(rec));
    }
    for (float threshold : {0.5f, 0.75f, 0.95f})
        expectSameGrouping(recs, threshold);
    auto a = recs;
    // Seven clips of four melodies: fewer than four groups would mean that melodies merged or
    // prints were dropped, and seven would mean that no re-encode joined another.
    EXPECT_GE(exhaustive(a, 0.5f).groups.size(), 4u);
    EXPECT_LT(exhaustive(a, 0.5f).groups.size(), recs.size());
}

TEST(Grouping, ParallelSearchGivesTheFirstMatchingIndex)
{
    std::mt19937 rng(9);
    auto run = std::async(std::launch::async, [&] {
        // One search serves all 400 rounds, so state left over from an earlier round would show as
        // a wrong answer in a later one.
        ParallelSearch search(4);
        for (int round = 0; round < 400; ++round) {
            // The count may be 0, where the expected answer is -1.
            const size_t count = rng() % 300;
            std::vector<char> match(count, 0);
            for (auto& m : match)
                m = (rng() % 40 == 0);
            // The score is the index itself and is written for misses too, so a score taken from
            // any other candidate than the winner is noticed.
            const ParallelSearch::Test test = [&](size_t i, float* score) {
                *score = static_cast<float>(i);
                return match[i] != 0;
            };
            float score = -1.0f;
            const long got = search.firstMatch(count, test, &score);
            const auto first = std::find(match.begin(), match.end(), 1);
            const long want = first == match.end() ? -1 : static_cast<long>(first - match.begin());
            if (got != want || (got >= 0 && score != static_cast<float>(got)))
                return round;
        }
        return -1;
    });
    ASSERT_EQ(run.wait_for(kTimeout), std::future_status::ready);
    EXPECT_EQ(run.get(), -1);
}

} // namespace
