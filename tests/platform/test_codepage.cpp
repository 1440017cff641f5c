// The locale's code page as CoreFoundation's system-encoding number.
#include "codepage.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using melodrix::codepage::encodingForCharset;
using melodrix::codepage::encodingForLocale;

struct Row {
    const char* locale;
    // The exact number, since equal names for an encoding do not matter to the caller of this
    // table.
    CFStringEncoding expected;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.locale; }

class LocaleName : public ::testing::TestWithParam<Row> {};

TEST_P(LocaleName, MapsToTheSystemEncoding)
{
    EXPECT_EQ(encodingForLocale(GetParam().locale), GetParam().expected);
}

// Several charsets can share a number: GBK and GB18030 both give 0x19, ISO-8859-1 and CP1252 both
// 0. Because 0 is a real encoding, an unknown charset gives the invalid id and never 0. A modifier
// such as @euro does not disturb the lookup.
INSTANTIATE_TEST_SUITE_P(CodePage, LocaleName, ::testing::Values(
    Row{"C.UTF-8", kCFStringEncodingUTF8},
    Row{"en_US.utf8", kCFStringEncodingUTF8},
    Row{"de_DE.ISO-8859-1", kCFStringEncodingMacRoman},     // the Western number 0
    Row{"de_DE.ISO-8859-15@euro", 0x20F},
    Row{"fr_FR.CP1252", 0},
    Row{"zh_CN.GB18030", 0x19},
    Row{"zh_CN.GBK", 0x19},
    Row{"zh_CN.GB2312", 0x930},
    Row{"zh_TW.BIG5", 0xA03},
    Row{"zh_HK.BIG5-HKSCS", 0xA06},
    Row{"ja_JP.EUC-JP", 0x920},
    Row{"ja_JP.SJIS", 0xA01},
    Row{"ru_RU.KOI8-R", 0xA02},
    Row{"uk_UA.KOI8-U", 0xA08},
    Row{"ru_RU.CP1251", 0x502},
    Row{"pl_PL.ISO-8859-2", 0x202},
    Row{"el_GR.ISO-8859-7", 0x207},
    Row{"th_TH.TIS-620", 0x20B},
    Row{"vi_VN.VISCII", 0xA07},
    Row{"C", kCFStringEncodingASCII},
    Row{"POSIX", kCFStringEncodingASCII},
    Row{"ko_KR.EUC-KR", kCFStringEncodingInvalidId},          // no row for it: not re-decoded
    Row{"xx_XX.NOT-A-CHARSET", kCFStringEncodingInvalidId},
    Row{"xx_XX", kCFStringEncodingInvalidId}),                 // not installed, no charset
    [](const ::testing::TestParamInfo<Row>& p) {
        // Test names may hold only letters, digits and underscores, so C.UTF-8 becomes C_UTF_8.
        // Two locales that differ only in punctuation would collide.
        std::string n;
        for (const char* c = p.param.locale; *c; ++c)
            n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return n;
    });

TEST(CodePage, CharsetSpellingDoesNotMatter)
{
    EXPECT_EQ(encodingForCharset("utf-8"), kCFStringEncodingUTF8);
    EXPECT_EQ(encodingForCharset("UTF_8"), kCFStringEncodingUTF8);
    // The name glibc reports for the charset of the C locale.
    EXPECT_EQ(encodingForCharset("ANSI_X3.4-1968"), kCFStringEncodingASCII);
    EXPECT_EQ(encodingForCharset(""), kCFStringEncodingInvalidId);
    EXPECT_EQ(encodingForCharset(nullptr), kCFStringEncodingInvalidId);
}

// Sets or clears the three locale variables for the object's lifetime.
class LocaleEnv {
public:
    // A null pointer removes the variable, while an empty string sets it to empty; the tests below
    // need both.
    LocaleEnv(const char* all, const char* ctype, const char* lang)
    {
        set("LC_ALL", all);
        set("LC_CTYPE", ctype);
        set("LANG", lang);
    }
    // A variable that was absent before is removed again and not set to empty, which is a
    // different state.
    ~LocaleEnv()
    {
        for (auto& [name, old] : m_saved) {
            if (old)
                setenv(name, old->c_str(), 1);
            else
                unsetenv(name);
        }
    }
    // A copy would restore the variables a second time, possibly over a later change.
    LocaleEnv(const LocaleEnv&) = delete;
    LocaleEnv& operator=(const LocaleEnv&) = delete;

private:
    void set(const char* name, const char* value)
    {
        const char* old = std::getenv(name);
        // The old value is copied into a string before anything is set, because setenv can
        // invalidate the pointer from getenv.
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // The names are kept as bare pointers and must outlive the object; the constructor passes
    // literals.
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

TEST(CodePage, SystemEncodingReadsTheEnvironmentEachCall)
{
    {
        // Each object lives in a block of its own, so the environment is restored before the next
        // case. All three variables are set here to show which one wins.
        LocaleEnv env("ru_RU.KOI8-R", "en_US.UTF-8", "en_US.UTF-8");
        EXPECT_EQ(CFStringGetSystemEncoding(), 0xA02u);   // LC_ALL first
    }
    {
        LocaleEnv env("", "zh_CN.GB18030", "en_US.UTF-8");
        EXPECT_EQ(CFStringGetSystemEncoding(), 0x19u);    // an empty LC_ALL does not count
    }
    {
        // With the other two absent, LANG decides.
        LocaleEnv env(nullptr, nullptr, "de_DE.ISO-8859-1");
        EXPECT_EQ(CFStringGetSystemEncoding(), 0u);
    }
    {
        // With none of the three set, the C locale applies, hence ASCII.
        LocaleEnv env(nullptr, nullptr, nullptr);
        EXPECT_EQ(CFStringGetSystemEncoding(), kCFStringEncodingASCII);
    }
}

} // namespace
