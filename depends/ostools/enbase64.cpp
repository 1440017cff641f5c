/*
 * Turns Base64 text into bytes and back, using one alphabet string from which the reverse table is
 * built at compile time. Decoding goes over the text twice: the first pass rejects bad input and
 * works out the space needed, and the second writes only once both checks have passed, so a failed
 * call leaves the output bytes untouched. Encoding sizes its output by formula and needs one pass.
 */
#include "enbase64.h"

#include <cstdint>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Lies just above the 6-bit values 0 to 63, so a test for less than 64 tells data from padding and
// invalid bytes.
constexpr unsigned char kPad = 64;
constexpr unsigned char kInvalid = 127;

struct DecodeTable {
    unsigned char v[128];
    constexpr DecodeTable() : v {}
    {
        for (auto& x : v)
            x = kInvalid;
        for (unsigned char i = 0; i < 64; ++i)
            v[static_cast<unsigned char>(kAlphabet[i])] = i;
        v[static_cast<unsigned char>('=')] = kPad;
    }
};
constexpr DecodeTable kTable;

// True for a line break that decoding skips: a line feed, or a carriage return before one.
bool isLineBreak(const char* in, size_t length, size_t i)
{
    if (in[i] == '\n')
        return true;
    return in[i] == '\r' && i + 1 < length && in[i + 1] == '\n';
}

} // namespace

int base64_decode(unsigned char* out, size_t* size, const char* in, size_t length)
{
    if (in == nullptr && length > 0)
        return BASE64_ERR_INVALID_CHARACTER;

    size_t counted = 0;
    size_t pads = 0;
    for (size_t i = 0; i < length; ++i) {
        if (isLineBreak(in, length, i))
            continue;
        const unsigned char c = static_cast<unsigned char>(in[i]);
        if (c == '=' && ++pads > 2)
            return BASE64_ERR_INVALID_CHARACTER;
        // The range test must come first: the table has 128 entries and a byte may reach 255.
        if (c > 127 || kTable.v[c] == kInvalid)
            return BASE64_ERR_INVALID_CHARACTER;
        if (kTable.v[c] < 64 && pads != 0)
            return BASE64_ERR_INVALID_CHARACTER;
        ++counted;
    }
    if (counted == 0)
        return BASE64_OK;

    // Rounds the bits up to bytes, then takes off the padding: for "QUI=", (24 + 7) / 8 is 3, less
    // 1 is 2. An unpadded tail can ask for more than is written: 5 characters need 4 bytes of room
    // and yield 3.
    const size_t needed = (counted * 6 + 7) / 8 - pads;
    if (size == nullptr)
        return BASE64_ERR_BUFFER_TOO_SMALL;
    if (out == nullptr || *size < needed) {
        *size = needed;
        return BASE64_ERR_BUFFER_TOO_SMALL;
    }

    const size_t capacity = *size;
    size_t written = 0;
    uint32_t group = 0;
    int inGroup = 0;
    int groupPads = 0;
    for (size_t i = 0; i < length; ++i) {
        // The first pass has refused a lone carriage return, so the next byte need not be looked
        // at.
        if (in[i] == '\r' || in[i] == '\n')
            continue;
        const unsigned char v = kTable.v[static_cast<unsigned char>(in[i])];
        if (v == kPad)
            ++groupPads;
        group = (group << 6) | (v == kPad ? 0u : v);
        if (++inGroup < 4)
            continue;
        // Padding enters the group as zero bits and each "=" takes one byte off its end: "QQ=="
        // gives only 0x41.
        const int bytes = 3 - groupPads;
        for (int k = 0; k < bytes && written < capacity; ++k)
            out[written++] = static_cast<unsigned char>(group >> (16 - 8 * k));
        group = 0;
        inGroup = 0;
        groupPads = 0;
    }
    *size = written;
    return BASE64_OK;
}

int base64_encode(char* out, size_t* size, const unsigned char* in, size_t length)
{
    if (length == 0)
        return BASE64_OK;
    if (size == nullptr)
        return BASE64_ERR_BUFFER_TOO_SMALL;
    // Whole groups plus the terminator: 4 bytes make 2 groups, so 9. The length reported at the
    // end leaves the terminator out and is 8.
    const size_t needed = (length + 2) / 3 * 4 + 1;
    if (out == nullptr || in == nullptr || *size < needed) {
        *size = needed;
        return BASE64_ERR_BUFFER_TOO_SMALL;
    }
    size_t o = 0;
    for (size_t i = 0; i < length; i += 3) {
        const size_t left = length - i;
        const uint32_t g = (static_cast<uint32_t>(in[i]) << 16)
                           | (left > 1 ? static_cast<uint32_t>(in[i + 1]) << 8 : 0u)
                           | (left > 2 ? static_cast<uint32_t>(in[i + 2]) : 0u);
        out[o++] = kAlphabet[(g >> 18) & 63];
        out[o++] = kAlphabet[(g >> 12) & 63];
        out[o++] = left > 1 ? kAlphabet[(g >> 6) & 63] : '=';
        out[o++] = left > 2 ? kAlphabet[g & 63] : '=';
    }
    out[o] = '\0';
    *size = o;
    return BASE64_OK;
}
