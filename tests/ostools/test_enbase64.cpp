// Base64 codec: the decoding rules in a table, the size protocol, and a randomized round trip in
// exact-size heap buffers so the sanitizer catches any write past the size given.
#include "enbase64.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

struct DecodeRow {
    std::string in;
    // 0 for success, -18 for text that is refused. The third result, -16 for a missing or too
    // small buffer, cannot occur here because the buffer is larger than any row needs.
    int rc;
    std::string out;   // decoded bytes on success
};

// Found by GoogleTest through the argument's namespace, so a failure shows the input text instead
// of the raw bytes of the struct.
void PrintTo(const DecodeRow& r, std::ostream* os) { *os << ::testing::PrintToString(r.in); }

class Base64DecodeTest : public ::testing::TestWithParam<DecodeRow> {};

// The same text with a line break between any two characters decodes the same.
std::string withBreaks(const std::string& s, const std::string& brk)
{
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (i > 0)
            r += brk;
        r += s[i];
    }
    return r;
}

TEST_P(Base64DecodeTest, Decodes)
{
    const DecodeRow& row = GetParam();
    std::vector<std::string> texts {row.in};
    // Breaks are tried only on valid rows and also fall inside the padding: "QQ==" becomes
    // "Q\nQ\n=\n=".
    if (row.rc == 0) {
        texts.push_back(withBreaks(row.in, "\n"));
        texts.push_back(withBreaks(row.in, "\r\n"));
    }
    for (const std::string& text : texts) {
        unsigned char out[64] = {};
        // Goes in as the capacity and comes back as the number of bytes decoded. For refused text
        // it must stay at 64.
        size_t size = sizeof out;
        EXPECT_EQ(base64_decode(out, &size, text.data(), text.size()), row.rc) << text;
        if (row.rc == 0) {
            EXPECT_EQ(std::string(reinterpret_cast<char*>(out), size), row.out) << text;
        } else {
            EXPECT_EQ(size, sizeof out);
        }
    }
}

// Input is taken in groups of four. In "QUJDQQ" the first group gives "ABC" and the two characters
// left over are dropped without an error. Padding may only end the text, so "QQ==QQ==" is refused
// although each half is valid. Rows are named by index because the inputs contain characters not
// allowed in test names.
INSTANTIATE_TEST_SUITE_P(Rows, Base64DecodeTest, ::testing::Values(
    DecodeRow {"QUJD", 0, "ABC"},
    DecodeRow {"QUI=", 0, "AB"},
    DecodeRow {"QQ==", 0, "A"},
    DecodeRow {"QUJDRA==", 0, "ABCD"},
    DecodeRow {"QUJ", 0, ""},               // unpadded tail yields nothing
    DecodeRow {"QUJDQQ", 0, "ABC"},
    DecodeRow {"QU JD", -18, ""},
    DecodeRow {"QU\tJD", -18, ""},
    DecodeRow {"QU\rJD", -18, ""},          // carriage return without line feed
    DecodeRow {"QUJD\r", -18, ""},
    DecodeRow {"Q===", -18, ""},
    DecodeRow {"QQ==QQ==", -18, ""},
    DecodeRow {"QQ=A", -18, ""},
    DecodeRow {"QU-_", -18, ""},            // URL-safe alphabet
    DecodeRow {"QU\xc3\xa9", -18, ""}),
    [](const auto& row) { return "row" + std::to_string(row.index); });

// Input of length zero, or of line breaks alone, succeeds without touching size, so a caller
// cannot read size as the decoded length in that case.
TEST(Base64, NoDataLeavesSizeAlone)
{
    unsigned char out[4];
    size_t size = 77;
    EXPECT_EQ(base64_decode(out, &size, "", 0), 0);
    EXPECT_EQ(size, 77u);
    EXPECT_EQ(base64_decode(out, &size, "\n\r\n\n", 4), 0);
    EXPECT_EQ(size, 77u);
}

// A call that returns -16 writes nothing and puts the needed size into size. That also holds for a
// null buffer, even when size claims 100 bytes, which is how callers ask for the size.
TEST(Base64, SmallOrAbsentBufferReportsNeededSize)
{
    unsigned char out[2] = {0x55, 0x55};
    size_t size = 2;
    EXPECT_EQ(base64_decode(out, &size, "QUJD", 4), -16);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(out[0], 0x55);
    size = 100;
    EXPECT_EQ(base64_decode(nullptr, &size, "QUJD", 4), -16);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(base64_decode(out, nullptr, "QUJD", 4), -16);

    char text[8];
    size = 4;
    // Three bytes give four characters plus the terminator, so 5 is needed. The next call relies
    // on that 5 still being in size, and on success size becomes 4, without the terminator.
    EXPECT_EQ(base64_encode(text, &size, reinterpret_cast<const unsigned char*>("abc"), 3), -16);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(base64_encode(text, &size, reinterpret_cast<const unsigned char*>("abc"), 3), 0);
    EXPECT_EQ(size, 4u);
    EXPECT_STREQ(text, "YWJj");
    size = 1;
    EXPECT_EQ(base64_encode(text, &size, nullptr, 0), 0);
    EXPECT_EQ(size, 1u);
}

TEST(Base64, EncodesPadding)
{
    // One byte left over gives two '=' signs, two give one, and a full group of three gives none;
    // four bytes make a full group plus one left over.
    const struct { const char* in; const char* out; } rows[] = {
        {"A", "QQ=="}, {"AB", "QUI="}, {"ABC", "QUJD"}, {"ABCD", "QUJDRA=="}};
    for (const auto& r : rows) {
        char text[16];
        size_t size = sizeof text;
        ASSERT_EQ(base64_encode(text, &size, reinterpret_cast<const unsigned char*>(r.in),
                                std::char_traits<char>::length(r.in)), 0);
        EXPECT_STREQ(text, r.out);
    }
}

TEST(Base64, RandomRoundTripStaysInsideExactBuffers)
{
    // The fixed seed makes the engine produce the same sequence in each run, so a failing round
    // can be repeated.
    std::mt19937 rng(20261217);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 500; ++round) {
        const size_t n = static_cast<size_t>(rng() % 300) + 1;
        std::vector<unsigned char> data(n);
        for (auto& b : data)
            b = static_cast<unsigned char>(byte(rng));

        size_t textSize = 0;
        ASSERT_EQ(base64_encode(nullptr, &textSize, data.data(), n), -16);
        auto text = std::make_unique<char[]>(textSize);   // exactly the size asked for
        ASSERT_EQ(base64_encode(text.get(), &textSize, data.data(), n), 0);
        // The length without the terminator: for n = 4, (4 + 2) / 3 * 4 is 8 in integer
        // arithmetic, while the size asked for before was 9.
        ASSERT_EQ(textSize, (n + 2) / 3 * 4);

        size_t outSize = 0;
        ASSERT_EQ(base64_decode(nullptr, &outSize, text.get(), textSize), -16);
        auto out = std::make_unique<unsigned char[]>(outSize);
        ASSERT_EQ(base64_decode(out.get(), &outSize, text.get(), textSize), 0);
        ASSERT_EQ(std::vector<unsigned char>(out.get(), out.get() + outSize), data);

        // Random text from the alphabet, padding and breaks: whatever the result, no write goes
        // past the size given (an exact heap buffer of the needed size).
        static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=\n";
        std::string junk(static_cast<size_t>(rng() % 40), 'A');
        // The -1 leaves out the literal's terminating zero.
        for (auto& c : junk)
            c = kChars[rng() % (sizeof kChars - 1)];
        size_t need = 0;
        const int rc = base64_decode(nullptr, &need, junk.data(), junk.size());
        if (rc == -16 && need > 0) {
            auto buf = std::make_unique<unsigned char[]>(need);
            size_t got = need;
            // The size query has already checked the whole text, so with enough room the second
            // call must succeed. It may write fewer bytes than were asked for, but not more.
            EXPECT_EQ(base64_decode(buf.get(), &got, junk.data(), junk.size()), 0) << junk;
            EXPECT_LE(got, need);
        }
    }
}

} // namespace
