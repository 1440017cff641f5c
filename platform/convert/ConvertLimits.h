// Limits of the decoder layer that tests and tools may lower. Not part of the C interface.
#pragma once

namespace melodrix::convert {

// Decoding stops with CONVERT_ERR_TOO_LONG once more than this many seconds of audio (at the
// source rate) have been produced. Default: 12 hours, longer than any album or audiobook part we
// expect, and short enough that a crafted file cannot keep a worker busy forever.
constexpr double kDefaultMaxDecodedSeconds = 12.0 * 3600.0;

void setMaxDecodedSeconds(double seconds); // <= 0 restores the default; thread-safe
double maxDecodedSeconds();

} // namespace melodrix::convert
