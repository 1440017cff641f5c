// Audio fingerprints of the duplicate detection: the block-alignment comparison on crafted
// fingerprints, real audio through the decoder, and when a cache file may be trusted.
#include "fingerprint.h"
#include "fingerprintsession.h"

#include "FingerprintClips.h"

#include <TestSupport.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <future>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace melodrix::test;
namespace fp = melodrix::fingerprint;

namespace {

constexpr int kFingerprint = 0x20000;
constexpr int kStrict = kFingerprint | 0x10;   // level 1: 6 bits per pair, rate 0.08
constexpr int kNormal = kFingerprint | 0x20;   // level 2: 12 bits, 0.16
constexpr int kLoose = kFingerprint | 0x40;    // level 3: 18 bits, 0.24

std::vector<int32_t> randomValues(int n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::vector<int32_t> v(static_cast<size_t>(n));
    for (auto& x : v)
        x = static_cast<int32_t>(gen());
    return v;
}

// Flips `bits` distinct bits in every value.
std::vector<int32_t> flipBits(std::vector<int32_t> v, int bits)
{
    for (size_t i = 0; i < v.size(); ++i)
        for (int k = 0; k < bits; ++k)
            v[i] ^= static_cast<int32_t>(1u << ((static_cast<unsigned>(i) + 5u * static_cast<unsigned>(k)) % 32u));
    return v;
}

// `late` is `early` delayed by shift values; what comes before is unrelated.
std::vector<int32_t> delayed(const std::vector<int32_t>& early, int shift)
{
    std::vector<int32_t> late = randomValues(static_cast<int>(early.size()), 99);
    for (size_t j = static_cast<size_t>(shift); j < late.size(); ++j)
        late[j] = early[j - static_cast<size_t>(shift)];
    return late;
}

enum class Kind { Same, Bits, HeadBits, BDelayed, ADelayed, Unrelated };

struct CompareRow {
    const char* name;
    int n;
    Kind kind;
    int amount;     // bits per value (HeadBits: in the first 8 blocks only), or the delay
    int options;
    int expected;
};

class SimilarCompareTable : public ::testing::TestWithParam<CompareRow> {};

TEST_P(SimilarCompareTable, GivesTheResultCode)
{
    const CompareRow& row = GetParam();
    const std::vector<int32_t> base = randomValues(row.n, 7);
    std::vector<int32_t> a = base;
    std::vector<int32_t> b;
    switch (row.kind) {
    case Kind::Same: b = base; break;
    case Kind::Bits: b = flipBits(base, row.amount); break;
    case Kind::HeadBits:
        b = flipBits(base, row.amount);
        std::copy(base.begin() + 400, base.end(), b.begin() + 400);
        break;
    case Kind::BDelayed: b = delayed(base, row.amount); break;
    case Kind::ADelayed: b = base; a = delayed(base, row.amount); break;
    case Kind::Unrelated: b = randomValues(row.n, 8); break;
    }
    EXPECT_EQ(SimilarCompare(a.data(), b.data(), row.n, row.options), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SimilarCompareTable,
    ::testing::Values(
        CompareRow{"TooShort99", 99, Kind::Same, 0, kNormal, -2},
        CompareRow{"Identical100", 100, Kind::Same, 0, kNormal, 1},
        CompareRow{"IdenticalStrict", 450, Kind::Same, 0, kStrict, 1},
        CompareRow{"IdenticalLoose", 451, Kind::Same, 0, kLoose, 1},
        CompareRow{"IdenticalNoLevelBit", 300, Kind::Same, 0, kFingerprint, 1},
        CompareRow{"OneBitPerValueStrict", 300, Kind::Bits, 1, kStrict, 1},
        CompareRow{"ThreeBitsRateOverStrict", 300, Kind::Bits, 3, kStrict, 0},
        CompareRow{"ThreeBitsNormal", 300, Kind::Bits, 3, kNormal, 1},
        CompareRow{"SevenBitsOverStrictCount", 300, Kind::Bits, 7, kStrict, 0},
        CompareRow{"SevenBitsRateOverNormal", 300, Kind::Bits, 7, kNormal, 0},
        CompareRow{"SevenBitsLoose", 300, Kind::Bits, 7, kLoose, 1},
        CompareRow{"LooseWhen0x40Alone", 300, Kind::Bits, 7, kFingerprint | 0x40, 1},
        CompareRow{"NormalWhen0x60", 300, Kind::Bits, 7, kFingerprint | 0x60, 0},
        CompareRow{"BDelayed7", 300, Kind::BDelayed, 7, kNormal, 1},
        CompareRow{"ADelayed7", 300, Kind::ADelayed, 7, kNormal, 1},
        CompareRow{"BDelayed49", 300, Kind::BDelayed, 49, kNormal, 1},
        CompareRow{"BDelayed50BeyondShifts", 300, Kind::BDelayed, 50, kLoose, 0},
        CompareRow{"ADelayed50BeyondShifts", 300, Kind::ADelayed, 50, kLoose, 0},
        // With 100 values a run must end before index 90: shift 40 fits, 41 does not.
        CompareRow{"Shift40Fits100", 100, Kind::BDelayed, 40, kNormal, 1},
        CompareRow{"Shift41TooLateFor100", 100, Kind::BDelayed, 41, kNormal, 0},
        CompareRow{"Unrelated", 300, Kind::Unrelated, 0, kLoose, 0},
        // 6 bits in each of the first 400 values: blocks 0-7 are over the rate and have no
        // alignment, so only the blocks from the ninth on can align; the whole overlap is then
        // within it (2400 / 32000 bits).
        CompareRow{"OnlyNinthBlockOnwardAlign", 1000, Kind::HeadBits, 6, kStrict, 1}),
    [](const ::testing::TestParamInfo<CompareRow>& row) { return std::string(row.param.name); });

TEST(SimilarCompare, NullFingerprint)
{
    const std::vector<int32_t> a = randomValues(200, 1);
    EXPECT_EQ(SimilarCompare(nullptr, a.data(), 200, kNormal), -1);
    EXPECT_EQ(SimilarCompare(a.data(), nullptr, 200, kNormal), -1);
}

// One value far off in the last block (outside every alignment run but inside the overlap)
// makes the whole comparison fail.
TEST(SimilarCompare, EveryPairOfTheOverlapMustMatch)
{
    const std::vector<int32_t> a = randomValues(300, 3);
    std::vector<int32_t> b = a;
    b[295] = ~a[295];
    EXPECT_EQ(SimilarCompare(a.data(), b.data(), 300, kLoose), 0);
    EXPECT_EQ(SimilarCompare(a.data(), b.data(), 295, kLoose), 1);
}

TEST(FingerprintCallbacks, RefuseWithoutContextOrStart)
{
    int16_t samples[8] = {};
    EXPECT_EQ(GetAudioInfoProc(nullptr, 44100, 2, 16), -1);
    EXPECT_EQ(GetDecoderDataProc(nullptr, samples, sizeof samples), -1);
    tagChromaInfo info {};
    EXPECT_EQ(GetAudioInfoProc(&info, 44100, 2, 16), 1);   // no Chromaprint context
    EXPECT_EQ(info.iSampleRate, 44100);
    EXPECT_EQ(info.iChannels, 2);
    EXPECT_EQ(info.iFormat, 16);
    tagChromaInfo fresh {};
    EXPECT_EQ(GetDecoderDataProc(&fresh, samples, sizeof samples), 1);
}

TEST(FingerprintCacheName, OnlyHexPersistentIds)
{
    EXPECT_TRUE(fp::IsCacheNameValid("/img/0123456789ABCDEFfingerprint.bin"));
    EXPECT_TRUE(fp::IsCacheNameValid("/img/65536fingerprint.bin"));
    EXPECT_FALSE(fp::IsCacheNameValid("/img/fingerprint.bin"));
    EXPECT_FALSE(fp::IsCacheNameValid("/img/../xfingerprint.bin"));
    EXPECT_FALSE(fp::IsCacheNameValid("/img/0123456789ABCDEF0fingerprint.bin"));
    EXPECT_FALSE(fp::IsCacheNameValid("/img/12 fingerprint.bin"));
    EXPECT_FALSE(fp::IsCacheNameValid("/img/12fingerprint.bin.x"));
    EXPECT_FALSE(fp::IsCacheNameValid(nullptr));
}

// Real audio made at test time (FingerprintClips.h); fingerprints come at about eight values per
// second.
class FingerprintAudioTest : public HomeTest {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(img())); }

    QString img() const { return home.path(QStringLiteral("img")); }
    std::string cache(const char* pid) const
    {
        return (img() + QLatin1Char('/') + QString::fromLatin1(pid)
                + QStringLiteral("fingerprint.bin")).toStdString();
    }
    // A copy of a shared clip under this test's HOME.
    std::string audio(const char* name, const char* clip)
    {
        const QString path = home.path(QString::fromLatin1(name));
        FingerprintClips::copy(clip, path);
        return path.toStdString();
    }
    static int compare(const std::string& a, const std::string& ca, const std::string& b,
                       const std::string& cb, int options = kNormal)
    {
        return DuplicateCalculate(a.c_str(), ca.c_str(), b.c_str(), cb.c_str(), options);
    }
    // Fingerprint of one file through the cache, with where it came from.
    static int count(const std::string& file, const std::string& cachePath, fp::Source* src)
    {
        tagChromaInfo info {};
        info.iIndex = 1;
        const int rc = fp::Obtain(&info, file.c_str(), cachePath.c_str(), -7, -9, src);
        const int n = rc == 0 ? info.iCount : rc;
        fp::Release(&info);
        return n;
    }

};

TEST_F(FingerprintAudioTest, SameMelodyAsWavAndMp3IsSimilarOtherMelodyIsNot)
{
    const std::string wav = audio("one.wav", "m1.wav");
    const std::string mp3 = audio("one.mp3", "m1.mp3");
    const std::string other = audio("two.mp3", "m2.mp3");

    EXPECT_EQ(compare(wav, cache("A1"), mp3, cache("B2")), 1);
    EXPECT_EQ(compare(mp3, cache("B2"), wav, cache("A1")), 1);   // both from the cache now
    EXPECT_EQ(compare(mp3, cache("B2"), other, cache("C3")), 0);
    EXPECT_EQ(compare(other, cache("C3"), wav, cache("A1"), kLoose), 0);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(cache("C3"))));
}

TEST_F(FingerprintAudioTest, CacheHoldsAllValuesAndIsReadBackUpTo200)
{
    const std::string mp3 = audio("long.mp3", "long.mp3");
    fp::Source src {};
    const int computed = count(mp3, cache("AB"), &src);
    EXPECT_EQ(src, fp::Source::Computed);
    ASSERT_GT(computed, 200);

    QFile f(QString::fromStdString(cache("AB")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 8 + 4 * computed);
    int32_t header[2] = {};
    std::memcpy(header, bytes.constData(), sizeof header);
    EXPECT_EQ(header[0], 11025);   // the decoder delivers the fingerprint's own rate
    EXPECT_EQ(header[1], 16);

    EXPECT_EQ(count(mp3, cache("AB"), &src), 200);
    EXPECT_EQ(src, fp::Source::Cache);

    // A fresh fingerprint against a cached one compares only the 200 values read back: values
    // past them in the cache file, here inverted, play no part.
    for (qsizetype i = 8 + 4 * 200; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(~bytes[i]);
    ASSERT_TRUE(f.seek(0));
    ASSERT_EQ(f.write(bytes), bytes.size());
    f.close();
    const std::string copy = audio("copy.mp3", "long.mp3");
    EXPECT_EQ(compare(copy, cache("CD"), mp3, cache("AB"), kStrict), 1);
    EXPECT_EQ(count(copy, cache("CD"), &src), 200);   // its own cache, written in full
}

TEST_F(FingerprintAudioTest, StaleTruncatedOrUnrecordedCacheIsRecomputed)
{
    const std::string mp3 = audio("song.mp3", "m1.mp3");
    const std::string other = audio("other.mp3", "m2.mp3");
    fp::Source src {};
    const int full = count(mp3, cache("AB"), &src);
    ASSERT_GT(full, 100);
    const QString cachePath = QString::fromStdString(cache("AB"));

    // Truncated to a size that still looks like whole values.
    ASSERT_TRUE(QFile::resize(cachePath, 8 + 4 * 50));
    EXPECT_EQ(count(mp3, cache("AB"), &src), full);
    EXPECT_EQ(src, fp::Source::Computed);
    EXPECT_EQ(QFileInfo(cachePath).size(), 8 + 4 * full);

    // The cache of another file copied over, record included: it names another path.
    ASSERT_GT(count(other, cache("CD"), &src), 100);
    ASSERT_TRUE(QFile::remove(cachePath) && QFile::remove(cachePath + QStringLiteral(".source")));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(cache("CD")), cachePath));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(cache("CD")) + QStringLiteral(".source"),
                            cachePath + QStringLiteral(".source")));
    EXPECT_EQ(count(mp3, cache("AB"), &src), full);
    EXPECT_EQ(src, fp::Source::Computed);

    // A cache file without its record is not trusted.
    ASSERT_TRUE(QFile::remove(cachePath + QStringLiteral(".source")));
    EXPECT_EQ(count(mp3, cache("AB"), &src), full);
    EXPECT_EQ(src, fp::Source::Computed);
    EXPECT_EQ(count(mp3, cache("AB"), &src), full);
    EXPECT_EQ(src, fp::Source::Cache);

    // The file itself replaced by other audio: the old fingerprint is stale.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(mp3)));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(other), QString::fromStdString(mp3)));
    EXPECT_EQ(compare(mp3, cache("AB"), other, cache("CD")), 1);
}

TEST_F(FingerprintAudioTest, FailuresNameTheFileThatFailed)
{
    const std::string good = audio("good.mp3", "m1.mp3");
    const std::string shortOne = audio("short.wav", "short.wav");
    const std::string junk = home.stdPath("junk.mp3");
    {
        QFile f(QString::fromStdString(junk));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }

    EXPECT_EQ(DuplicateCalculate(nullptr, "a", "b", "c", kNormal), -1);
    EXPECT_EQ(DuplicateCalculate(good.c_str(), cache("1").c_str(), good.c_str(), nullptr, kNormal), -1);
    EXPECT_EQ(compare(junk, cache("2"), good, cache("3")), -7);
    EXPECT_EQ(compare(good, cache("3"), junk, cache("2")), -11);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(cache("2"))));   // nothing cached
    EXPECT_EQ(compare(shortOne, cache("4"), good, cache("3")), -20);
    EXPECT_EQ(compare(good, cache("3"), shortOne, cache("4")), -21);
}

TEST_F(FingerprintAudioTest, CacheNamedByNonHexIdIsNeverWritten)
{
    const std::string mp3 = audio("x.mp3", "m1.mp3");
    const std::string bad = (img() + QStringLiteral("/../zzfingerprint.bin")).toStdString();
    EXPECT_EQ(compare(mp3, bad, mp3, bad), 1);
    EXPECT_FALSE(QFileInfo::exists(home.path(QStringLiteral("zzfingerprint.bin"))));
    EXPECT_TRUE(QDir(img()).isEmpty());
}

// The search's in-memory road against DuplicateCalculate: the same calls in the same order give
// the same results and leave the same cache files, with fresh fingerprints, read-back ones
// (200 values), a cache shared by two files, a refused cache name, short and undecodable files.
TEST_F(FingerprintAudioTest, SessionGivesWhatDuplicateCalculateGives)
{
    const std::string wav = audio("one.wav", "m1.wav");
    const std::string mp3 = audio("one.mp3", "m1.mp3");
    const std::string other = audio("two.mp3", "m2.mp3");
    const std::string longOne = audio("long.mp3", "long.mp3");
    const std::string shortOne = audio("short.wav", "short.wav");
    const std::string junk = home.stdPath("junk.mp3");
    {
        QFile f(QString::fromStdString(junk));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    const QString diskDir = home.path(QStringLiteral("disk"));
    const QString memDir = home.path(QStringLiteral("mem"));
    ASSERT_TRUE(QDir().mkpath(diskDir) && QDir().mkpath(memDir));
    struct File {
        std::string path;
        const char* pid;
    };
    // "C3" twice: two files whose persistent IDs collide share one cache path; "zz" is refused.
    const std::vector<File> files = {{wav, "A1"},     {longOne, "B2"}, {mp3, "C3"},
                                     {other, "C3"},   {shortOne, "D4"}, {junk, "E5"},
                                     {mp3, "zz"},     {longOne, "F6"}};
    auto cacheIn = [](const QString& dir, const char* pid) {
        return (dir + QLatin1Char('/') + QLatin1String(pid) + QStringLiteral("fingerprint.bin"))
            .toStdString();
    };
    // Every file against every earlier one (no early stop: every pair once), at each level.
    auto run = [&](const QString& dir, auto&& calc) {
        std::vector<int> results;
        for (int options : {kNormal, kStrict, kLoose})
            for (size_t j = 1; j < files.size(); ++j)
                for (size_t k = 0; k < j; ++k)
                    results.push_back(calc(files[j].path, cacheIn(dir, files[j].pid),
                                           files[k].path, cacheIn(dir, files[k].pid), options));
        return results;
    };
    const std::vector<int> disk = run(diskDir, [](const std::string& a, const std::string& ca,
                                                  const std::string& b, const std::string& cb,
                                                  int o) { return compare(a, ca, b, cb, o); });
    auto inMemory = std::async(std::launch::async, [&] {
        std::vector<fp::Session::Track> tracks;
        for (const File& f : files)
            tracks.push_back({f.path, cacheIn(memDir, f.pid)});
        fp::Session session(tracks, [] { return true; }, 3);
        return run(memDir, [&](const std::string& a, const std::string& ca, const std::string& b,
                               const std::string& cb, int o) {
            return session.Calculate(a.c_str(), ca.c_str(), b.c_str(), cb.c_str(), o);
        });
    });
    ASSERT_EQ(inMemory.wait_for(std::chrono::minutes(5)), std::future_status::ready);
    const std::vector<int> memory = inMemory.get();
    EXPECT_EQ(memory, disk);
    EXPECT_NE(std::count(disk.begin(), disk.end(), 1), 0);
    EXPECT_NE(std::count(disk.begin(), disk.end(), 0), 0);

    const QStringList names = QDir(diskDir).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(QDir(memDir).entryList(QDir::Files, QDir::Name), names);
    for (const QString& name : names) {
        QFile a(QDir(diskDir).filePath(name)), b(QDir(memDir).filePath(name));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll()) << name.toStdString();
    }
}

TEST_F(FingerprintAudioTest, SessionStopsItsHelpersWhileHeldAndOnDestruction)
{
    const std::string mp3 = audio("one.mp3", "m1.mp3");
    auto done = std::async(std::launch::async, [&] {
        // Held helpers decode nothing; the search computes what it needs itself.
        fp::Session held({{mp3, cache("A1")}}, [] { return false; }, 2);
        const int r = held.Calculate(mp3.c_str(), cache("A1").c_str(), mp3.c_str(),
                                     cache("A1").c_str(), kNormal);
        fp::Session dropped({{mp3, cache("B2")}}, [] { return true; }, 2);
        return r;
    });
    ASSERT_EQ(done.wait_for(std::chrono::minutes(2)), std::future_status::ready);
    EXPECT_EQ(done.get(), 1);
}

} // namespace
