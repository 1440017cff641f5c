// The system's legacy text encoding, as CoreFoundation's CFStringGetSystemEncoding gives it on
// the Mac: the number that selects the code page of 8-bit tag text.
//
// On Linux the number comes from the locale's character set (LC_ALL, else LC_CTYPE, else LANG,
// read anew on every call): "xx_YY.KOI8-R" gives the KOI8-R number, a Western 8-bit locale
// (ISO-8859-1, CP1252) the Western number 0, "C.UTF-8" or any UTF-8 locale the UTF-8 number
// (whose tag text is never re-decoded). A locale without a character set in its name is asked
// for it through glibc when it is installed. The C/POSIX locale (ASCII), an unknown character
// set or a locale that cannot be read give kCFStringEncodingInvalidId: no re-decoding.
//
// Thread: any; no state.
#pragma once

#include <cstdint>

using CFStringEncoding = uint32_t;

constexpr CFStringEncoding kCFStringEncodingMacRoman = 0;          // the Western systems' number
constexpr CFStringEncoding kCFStringEncodingASCII = 0x0600;
constexpr CFStringEncoding kCFStringEncodingUTF8 = 0x08000100;
constexpr CFStringEncoding kCFStringEncodingInvalidId = 0xffffffffU;

CFStringEncoding CFStringGetSystemEncoding();

namespace melodrix::codepage {

// The number for a character-set name as glibc spells it ("ISO-8859-1", "UTF-8", "GB18030",
// "KOI8-R", "CP1251", "ANSI_X3.4-1968"); case, "-" and "_" do not matter.
CFStringEncoding encodingForCharset(const char* charset);

// The number for a locale name ("de_DE.ISO-8859-1@euro", "C.UTF-8", "C", "ru_RU").
CFStringEncoding encodingForLocale(const char* locale);

} // namespace melodrix::codepage
