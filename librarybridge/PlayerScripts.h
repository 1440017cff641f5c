// The scripts the agent sends to the music player, built byte for byte, and the reading of
// their answers. Every text that goes into a quoted literal is escaped by AppleScript's rules
// (backslash doubled, double quote preceded by a backslash), and attribute names come only from
// the fixed list of the player's properties, so nothing from a track can become script.
// Threads: any; each call blocks until the runner answers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace melodrix::librarybridge {

std::string EscapeLiteral(std::string_view text);
// The player's property name for an attribute name of any case ("Bit Rate" -> "bit rate");
// nullopt for a name outside the fixed list.
std::optional<std::string> PlayerAttributeName(std::string_view attribute);
// Upper-case hexadecimal digits, two per byte.
std::string Data2Hex(const unsigned char* data, std::size_t length);

// The script texts; attr is a property name from PlayerAttributeName.
std::string ScriptReadAttribute(std::string_view persistentId, std::string_view attr);
std::string ScriptReadPosixPath(std::string_view persistentId, std::string_view attr);
std::string ScriptHasArtwork(std::string_view persistentId);
std::string ScriptDelete(std::string_view persistentId);
// Deletes the tracks of every persistent ID in one script, each in its own try block, and
// answers with the list of the IDs whose delete went through.
std::string ScriptDeleteMany(const std::vector<std::string_view>& persistentIds);
std::string ScriptAdd(std::string_view posixPath);
std::string ScriptSetAttribute(std::string_view persistentId, std::string_view attr,
                               std::string_view value);
std::string ScriptGetArtwork(std::string_view persistentId);
std::string ScriptSetArtwork(std::string_view persistentId, std::string_view hex);

// What a read of a track attribute (scripts 1 and 2) gave.
struct AttributeRead {
    enum class Kind { Nothing, True, Text };
    Kind kind = Kind::Nothing;
    std::string text; // Kind::Text: never empty
};
// Asks the player for the attribute (any case, fixed list) of the track; withPath turns a
// location into a POSIX path. A boolean answer is judged by its type, so a track named "true"
// keeps its name.
AttributeRead ReadTrackAttr_kvt2(const char* persistentId, const char* attribute, bool withPath);

} // namespace melodrix::librarybridge
