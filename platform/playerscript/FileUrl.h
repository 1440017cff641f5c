// file: URLs of the player's library document and POSIX paths.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace melodrix::playerscript {

// The path of a file: URL, percent escapes decoded. Only the scheme "file" (any case) with an
// empty or "localhost" host is accepted; the path ends at '?' or '#'. Refused (nullopt): other
// schemes and hosts, a malformed escape, an escaped NUL, a path that is not absolute or not
// valid UTF-8.
std::optional<std::string> fileUrlToPath(std::string_view url);

// The same over text[from, end): on success that part is replaced by the path (text shrinks);
// on failure it holds something undefined and false is returned.
bool fileUrlToPathInPlace(std::string& text, size_t from);
// The same over the length bytes at text; on success length is the path's.
bool fileUrlToPathInPlace(char* text, size_t& length);

// "file:///" + the path with every byte but unreserved characters and '/' percent-encoded.
std::string pathToFileUrl(std::string_view path);

// Whether text is well-formed UTF-8.
bool isValidUtf8(std::string_view text);

} // namespace melodrix::playerscript
