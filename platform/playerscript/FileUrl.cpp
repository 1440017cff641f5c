/*
 * Turns file: URLs into POSIX paths and back, working on bytes. The three decoding functions share
 * one core, the overload over a character buffer: the string overload points it at the tail of its
 * text and then shrinks the string, and fileUrlToPath runs that on a copy. The core strips scheme,
 * host, query and fragment before it decodes escapes, then checks the decoded bytes with
 * isValidUtf8. pathToFileUrl goes the other way and checks nothing.
 */
#include "FileUrl.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace melodrix::playerscript {

namespace {
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Negative, so that the caller can tell a non-digit from the digit value 0.
    return -1;
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}
} // namespace

bool isValidUtf8(std::string_view text)
{
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        // Paths and names are mostly ASCII: eight bytes at a time until a byte has its top bit.
        for (std::uint64_t word; i + 8 <= n; i += 8) {
            // memcpy because the position need not be aligned for a 64-bit read. On a word with a
            // top bit set, i stays at its start and the bytes before the non-ASCII one are stepped
            // over singly below.
            std::memcpy(&word, text.data() + i, 8);
            if (word & 0x8080808080808080u)
                break;
        }
        if (i >= n)
            break;
        const auto c = static_cast<std::uint8_t>(text[i]);
        size_t len = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its continuation bytes are
        // read.
        if (i + len > n)
            return false;
        for (size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<std::uint8_t>(text[i + k]);
            if ((cc & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then
            // 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)
            || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

bool fileUrlToPathInPlace(std::string& text, size_t from)
{
    if (from > text.size())
        return false;
    size_t length = text.size() - from;
    if (!fileUrlToPathInPlace(text.data() + from, length))
        return false;
    text.resize(from + length);
    return true;
}

bool fileUrlToPathInPlace(char* text, size_t& length)
{
    const std::string_view url(text, length);
    // A NUL would cut the path short where the C side reads it, escaped or not.
    if (url.find('\0') != std::string_view::npos)
        return false;
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || !equalsNoCase(url.substr(0, colon), "file"))
        return false;
    std::string_view rest = url.substr(colon + 1);
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        const size_t slash = rest.find('/');
        if (slash == std::string_view::npos)
            return false;
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && !equalsNoCase(host, "localhost"))
            return false;
        rest.remove_prefix(slash);
    }
    // Two searches, not find_first_of, which looks for the two characters one byte at a time.
    for (const char stop : {'?', '#'}) {
        // The second search runs on what the first left, so the nearer mark wins: /a#b?c becomes
        // /a#b, then /a. An escaped %3F or %23 survives, since decoding comes later.
        if (const auto* at = static_cast<const char*>(std::memchr(rest.data(), stop, rest.size())))
            rest = rest.substr(0, static_cast<size_t>(at - rest.data()));
    }
    if (rest.empty() || rest.front() != '/')
        return false;

    // Decoding only shrinks the text, so the path is written over the URL it is read from:
    // the write position never passes the read position.
    char* out = text;
    char* const begin = out;
    const char* in = rest.data();
    const char* const end = in + rest.size();
    while (in < end) {
        const auto* percent = static_cast<const char*>(std::memchr(in, '%', static_cast<size_t>(end - in)));
        const char* const stop = percent ? percent : end;
        std::memmove(out, in, static_cast<size_t>(stop - in));
        out += stop - in;
        in = stop;
        if (!percent)
            break;
        if (end - in < 3)
            return false;
        const int hi = hexValue(in[1]);
        const int lo = hexValue(in[2]);
        if (hi < 0 || lo < 0 || (hi | lo) == 0)
            return false; // malformed, or an escaped NUL
        *out++ = static_cast<char>(hi * 16 + lo);
        in += 3;
    }
    const std::string_view path(begin, static_cast<size_t>(out - begin));
    // %FF is plain ASCII in the URL, so only the decoded bytes can be checked.
    if (!isValidUtf8(path))
        return false;
    length = path.size();
    return true;
}

std::optional<std::string> fileUrlToPath(std::string_view url)
{
    std::string path(url);
    if (!fileUrlToPathInPlace(path, 0))
        return std::nullopt;
    return path;
}

std::string pathToFileUrl(std::string_view path)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char ch : path) {
        // Unsigned, so that a byte from 0x80 up gives digit indexes from 0 to 15: the bytes C3 A9
        // become %C3%A9.
        const auto c = static_cast<unsigned char>(ch);
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
                          || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (keep) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += digits[c >> 4];
            url += digits[c & 0x0F];
        }
    }
    return url;
}

} // namespace melodrix::playerscript
