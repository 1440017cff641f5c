/*
 * Finds the CoreFoundation encoding number that matches the process's locale. The environment
 * gives a locale name, encodingForLocale takes the character set from that name or asks the C
 * library for it, and encodingForCharset looks the set up in a fixed table. Nothing is cached, so
 * a changed environment variable counts on the next call.
 */
#include "codepage.h"

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <string>

namespace {

// The lookup compares exactly, so a new row has to be spelled the way normalise() writes it or it
// will never match.
struct Row {
    const char* charset;   // normalised: upper case, no "-" or "_"
    CFStringEncoding number;
};

// CoreFoundation's numbers for the character sets a Linux locale can name. Latin-1 locales map
// to the Western number 0, whose code page is Windows-1252 (a superset of Latin-1's letters).
constexpr Row kRows[] = {
    {"UTF8", kCFStringEncodingUTF8},
    {"ISO88591", 0}, {"LATIN1", 0}, {"CP1252", 0}, {"WINDOWS1252", 0}, {"MACROMAN", 0},
    {"GB18030", 0x19}, {"GBK", 0x19}, {"CP936", 0x19},
    {"GB2312", 0x930}, {"EUCCN", 0x930},
    {"ISO885915", 0x20F}, {"LATIN9", 0x20F},
    {"ISO88592", 0x202}, {"CP1250", 0x501}, {"WINDOWS1250", 0x501},
    {"ISO88593", 0x203}, {"ISO885910", 0x20A},
    {"CP1251", 0x502}, {"WINDOWS1251", 0x502},
    {"KOI8R", 0xA02}, {"KOI8U", 0xA08},
    {"ISO88596", 0x206}, {"CP1256", 0x506}, {"WINDOWS1256", 0x506},
    {"ISO88597", 0x207}, {"CP1253", 0x503}, {"WINDOWS1253", 0x503},
    {"ISO88598", 0x208}, {"CP1255", 0x505}, {"WINDOWS1255", 0x505},
    {"ISO88599", 0x209}, {"CP1254", 0x504}, {"WINDOWS1254", 0x504},
    {"ISO885911", 0x20B}, {"TIS620", 0x20B},
    {"CP874", 0x41D}, {"WINDOWS874", 0x41D},
    {"ISO885913", 0x20D}, {"CP1257", 0x507}, {"WINDOWS1257", 0x507},
    {"ISO885914", 0x20E}, {"ISO885916", 0x210},
    {"BIG5", 0xA03}, {"BIG5HKSCS", 0xA06},
    {"EUCJP", 0x920}, {"SHIFTJIS", 0xA01}, {"SJIS", 0xA01},
    {"VISCII", 0xA07}, {"CP1258", 0x508}, {"WINDOWS1258", 0x508},
    {"ANSIX3.41968", kCFStringEncodingASCII}, {"ASCII", kCFStringEncodingASCII},
    {"USASCII", kCFStringEncodingASCII},
};

// "iso-8859-1" becomes "ISO88591". Only "-" and "_" are dropped, so "ANSI_X3.4-1968" keeps its dot
// and becomes "ANSIX3.41968". The cast to unsigned char is needed because toupper is undefined for
// negative values other than EOF.
std::string normalise(const char* name)
{
    std::string out;
    for (const char* p = name; *p; ++p) {
        if (*p == '-' || *p == '_')
            continue;
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    }
    return out;
}

// The first non-empty of LC_ALL, LC_CTYPE and LANG, as the C library itself chooses.
const char* localeFromEnvironment()
{
    for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value)
            return value;
    }
    return "C";
}

} // namespace

namespace melodrix::codepage {

CFStringEncoding encodingForCharset(const char* charset)
{
    if (!charset || !*charset)
        return kCFStringEncodingInvalidId;
    const std::string key = normalise(charset);
    for (const Row& row : kRows)
        if (key == row.charset)
            return row.number;
    return kCFStringEncodingInvalidId;
}

// A missing or empty name counts as "C" and gives the ASCII number; a character set that is not in
// the table gives kCFStringEncodingInvalidId.
CFStringEncoding encodingForLocale(const char* locale)
{
    if (!locale || !*locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0)
        return kCFStringEncodingASCII;
    const std::string name(locale);
    const auto dot = name.find('.');
    if (dot != std::string::npos) {
        // "de_DE.ISO-8859-1@euro" leaves "ISO-8859-1@euro", then "ISO-8859-1", which gives 0. A
        // name that ends in the dot leaves an empty set and gives kCFStringEncodingInvalidId.
        std::string charset = name.substr(dot + 1);
        const auto at = charset.find('@');
        if (at != std::string::npos)
            charset.resize(at);
        return encodingForCharset(charset.c_str());
    }
    // No character set in the name: the installed locale's own, when it can be loaded.
    locale_t loc = newlocale(LC_CTYPE_MASK, locale, static_cast<locale_t>(nullptr));
    if (!loc)
        return kCFStringEncodingInvalidId;
    // The string from nl_langinfo_l may belong to loc, so the lookup has to finish before
    // freelocale.
    const CFStringEncoding number = encodingForCharset(nl_langinfo_l(CODESET, loc));
    freelocale(loc);
    return number;
}

} // namespace melodrix::codepage

CFStringEncoding CFStringGetSystemEncoding()
{
    return melodrix::codepage::encodingForLocale(localeFromEnvironment());
}
