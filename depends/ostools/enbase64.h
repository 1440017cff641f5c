// Base64 (RFC 4648 section 4: standard alphabet, "=" padding) on caller-supplied buffers. No
// state; both functions may run on any thread. Neither writes past the size it is given.
#pragma once

#include <cstddef>

enum {
    BASE64_OK = 0,
    BASE64_ERR_BUFFER_TOO_SMALL = -16,   // out absent or *size too small; *size = bytes needed
    BASE64_ERR_INVALID_CHARACTER = -18,
};

// Decodes `length` bytes of Base64 text. Line feeds and CR LF pairs may stand anywhere and are
// skipped; any other character outside the alphabet, padding before data, or a third "=" is
// invalid. An unpadded tail of 1 to 3 characters yields nothing. On success *size becomes the
// number of bytes written (no terminating zero). Input with no data leaves *size untouched.
//   unsigned char out[8]; size_t n = sizeof out;
//   base64_decode(out, &n, "QUJD", 4);   // 0, n == 3, out holds "ABC"
int base64_decode(unsigned char* out, size_t* size, const char* in, size_t length);

// Encodes `length` bytes; writes the text and a terminating zero, *size becomes the text length.
// Needs 4 characters per started group of 3 bytes plus 1. Empty input: 0, nothing touched.
int base64_encode(char* out, size_t* size, const unsigned char* in, size_t length);
