// The picture a music file carries in its own tags, as a real player shows it for the track:
// the first attached picture of an ID3v2 tag (MP3, AIFF, WAV) or the first cover of an MP4 file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace melodrix::playerscript {

// The bytes of the file's first picture; nullopt when the file is missing, unreadable, of a
// kind without pictures, has none, or the picture is empty or over maxBytes. withData false
// answers only whether there is one (the vector stays empty).
std::optional<std::vector<std::uint8_t>> embeddedPicture(const std::string& path, bool withData,
                                                         std::uintmax_t maxBytes);

} // namespace melodrix::playerscript
