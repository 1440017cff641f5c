// One streaming SAX2 pass over the player's library document (an XML property list).
//
// A state machine of sixteen states walks the top-level dictionary: every track dictionary of
// "Tracks" becomes one attribute list of pAllTracks; the items of every visible playlist whose
// "Distinguished Kind" is 4 (the Music playlist) are collected into pMusicTracks in playlist
// order. Values the document lacks for "Name", "Location" and "Bit Rate" are asked from the
// player.
//
// Text arrives in chunks (libxml2 splits a text node at every entity or character reference and
// at its input buffer boundaries): the chunks of one element are joined before the text is
// judged, so "AC &amp; DC" keeps its blanks and a key split across buffers still matches.
//
// The file is opened here and libxml2 reads it through a read callback, with network access off,
// no entity substitution and no DTD loading: nothing outside the file is ever read.
//
// Cost: libxml2 does most of the work, so the callbacks stay lean: element names are told apart
// by their bytes (no strlen), a track key becomes its row as soon as it ends, the value of a key
// we do not keep is not collected, the kept values of a track gather in one reused buffer and
// the finished track becomes one sealed block (list, slots, pairs, values; keys interned).
#include "AgentState.h"

#include "AgentLog.h"
#include "PlayerScripts.h"

#include "FileUrl.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace melodrix::librarybridge {

namespace {

// A value longer than this is no library document of ours; the parse stops as unreadable.
constexpr size_t kMaxTextBytes = 64u << 20;

struct TrackProperty {
    const char* key;       // as the document writes it
    bool pathFlag;         // a file URL to turn into a path
    bool optional;         // mandatory rows are completed by script
    const char* attribute; // the key in the track's attribute list
};

// The kept track keys; slot r+1 of a track record holds row r, slot 0 the "Track ID".
constexpr std::array<TrackProperty, 10> TrackProperties = {{
    {"Name", false, false, "Name"},
    {"Artist", false, true, "Artist"},
    {"Album", false, true, "Album"},
    {"Total Time", false, true, "TotalTime"},
    {"Persistent ID", false, true, "PersistentID"},
    {"Size", false, true, "Size"},
    {"Location", true, false, "Location"},
    {"Year", false, true, "Year"},
    {"Genre", false, true, "Genre"},
    {"Bit Rate", false, false, "Bitrate"},
}};
constexpr int kPersistentIdSlot = 5;

// Slots in the order of the attribute list.
constexpr std::array<int, 11> kInsertOrder = {1, 2, 3, 4, 6, 7, 0, 5, 8, 9, 10};
// The attribute keys, shared by every track's sealed list (pair keys are not const there).
char kKeyName[] = "Name";
char kKeyArtist[] = "Artist";
char kKeyAlbum[] = "Album";
char kKeyTotalTime[] = "TotalTime";
char kKeySize[] = "Size";
char kKeyLocation[] = "Location";
char kKeyTrackID[] = "TrackID";
char kKeyPersistentID[] = "PersistentID";
char kKeyYear[] = "Year";
char kKeyGenre[] = "Genre";
char kKeyBitrate[] = "Bitrate";
char* const kInsertKeys[11] = {kKeyName, kKeyArtist,       kKeyAlbum, kKeyTotalTime,
                               kKeySize, kKeyLocation,     kKeyTrackID, kKeyPersistentID,
                               kKeyYear, kKeyGenre,        kKeyBitrate};
constexpr std::uint32_t kInsertKeyLens[11] = {sizeof kKeyName,     sizeof kKeyArtist,
                                              sizeof kKeyAlbum,    sizeof kKeyTotalTime,
                                              sizeof kKeySize,     sizeof kKeyLocation,
                                              sizeof kKeyTrackID,  sizeof kKeyPersistentID,
                                              sizeof kKeyYear,     sizeof kKeyGenre,
                                              sizeof kKeyBitrate};

constexpr int kNotKept = -1;

// The slot of a track key as the table gives it: 0 "Track ID", r + 1 for row r.
constexpr int slotOf(std::string_view key)
{
    if (key == "Track ID")
        return 0;
    for (size_t r = 0; r < TrackProperties.size(); ++r)
        if (key == TrackProperties[r].key)
            return static_cast<int>(r + 1);
    return kNotKept;
}

consteval int fixedSlot(std::string_view key)
{
    return slotOf(key);
}

template <size_t N> bool sameKey(std::string_view key, const char (&literal)[N])
{
    return std::memcmp(key.data(), literal, N - 1) == 0; // the length is already known equal
}

// The slot of a track key (kNotKept for any other key), told apart by length and first byte
// and confirmed by one comparison: every track key of the document passes through here.
int trackKeySlot(std::string_view key)
{
    auto pick = [&](auto& literal, int slot) { return sameKey(key, literal) ? slot : kNotKept; };
    switch (key.size()) {
    case 4:
        switch (key[0]) {
        case 'N':
            return pick("Name", fixedSlot("Name"));
        case 'S':
            return pick("Size", fixedSlot("Size"));
        case 'Y':
            return pick("Year", fixedSlot("Year"));
        default:
            return kNotKept;
        }
    case 5:
        switch (key[0]) {
        case 'A':
            return pick("Album", fixedSlot("Album"));
        case 'G':
            return pick("Genre", fixedSlot("Genre"));
        default:
            return kNotKept;
        }
    case 6:
        return pick("Artist", fixedSlot("Artist"));
    case 8:
        switch (key[0]) {
        case 'T':
            return pick("Track ID", fixedSlot("Track ID"));
        case 'L':
            return pick("Location", fixedSlot("Location"));
        case 'B':
            return pick("Bit Rate", fixedSlot("Bit Rate"));
        default:
            return kNotKept;
        }
    case 10:
        return pick("Total Time", fixedSlot("Total Time"));
    case 13:
        return pick("Persistent ID", fixedSlot("Persistent ID"));
    default:
        return kNotKept;
    }
}

// The element names the state machine looks at, told apart without measuring the name.
enum class Tag { Key, Dict, Array, Other };

Tag tagOf(const char* n)
{
    switch (n[0]) {
    case 'k':
        return n[1] == 'e' && n[2] == 'y' && n[3] == '\0' ? Tag::Key : Tag::Other;
    case 'd':
        return n[1] == 'i' && n[2] == 'c' && n[3] == 't' && n[4] == '\0' ? Tag::Dict : Tag::Other;
    case 'a':
        return std::strcmp(n, "array") == 0 ? Tag::Array : Tag::Other;
    default:
        return Tag::Other;
    }
}

bool IsBlanks_kvt(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
}

// The decimal value as strtoll reads it; plain digits, the document's form, are read here.
long long decimalValue(std::string_view text)
{
    long long value = 0;
    size_t i = 0;
    for (; i < text.size() && i < 18 && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    if (i > 0 && i == text.size())
        return value;
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

// A growable byte buffer for the handlers, which append to one for nearly every element: no
// terminator kept, no exceptions (false when memory runs out).
class TextBuffer {
public:
    TextBuffer() = default;
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;
    ~TextBuffer() { std::free(m_data); }

    char* data() { return m_data; }
    const char* data() const { return m_data; }
    size_t size() const { return m_size; }
    void clear() { m_size = 0; }
    void shrinkTo(size_t n) { m_size = n; } // n <= size()
    std::string_view view(size_t from = 0) const { return {m_data + from, m_size - from}; }
    bool append(const char* bytes, size_t n)
    {
        if (n > m_capacity - m_size && !grow(n))
            return false;
        if (n) { // the copy comes last: nothing needs keeping across it
            char* const to = m_data + m_size;
            m_size += n;
            std::memcpy(to, bytes, n);
        }
        return true;
    }
    void eraseFront(size_t n) // n <= size()
    {
        if (n) {
            std::memmove(m_data, m_data + n, m_size - n);
            m_size -= n;
        }
    }

private:
    [[gnu::noinline, gnu::cold]] bool grow(size_t n)
    {
        if (n > SIZE_MAX / 2 - m_size)
            return false;
        const size_t capacity = std::max({m_capacity * 2, m_size + n, size_t {256}});
        void* grown = std::realloc(m_data, capacity);
        if (!grown)
            return false;
        m_data = static_cast<char*>(grown);
        m_capacity = capacity;
        return true;
    }

    char* m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

// The kept values of the track being read: slot i is bytes [offset, offset + length) of text,
// or absent. A later value of the same key is appended and takes the slot over. A value is read
// straight into text and then adopted, or cut off again.
struct TrackRecord {
    TextBuffer text;
    std::array<std::uint32_t, 11> offset {};
    std::array<std::uint32_t, 11> length {};
    std::array<bool, 11> present {};

    void clear()
    {
        text.clear();
        present.fill(false);
    }
    // The bytes from start to the end of text become slot's value. False when the offsets would
    // overflow (a track of gigabytes: no library document of ours).
    bool adopt(int slot, size_t start)
    {
        if (text.size() > UINT32_MAX)
            return false;
        offset[slot] = static_cast<std::uint32_t>(start);
        length[slot] = static_cast<std::uint32_t>(text.size() - start);
        present[slot] = true;
        return true;
    }
    bool set(int slot, std::string_view value)
    {
        if (value.size() > UINT32_MAX - text.size())
            return false;
        const size_t start = text.size();
        return text.append(value.data(), value.size()) && adopt(slot, start);
    }
    std::string_view get(int slot) const { return {text.data() + offset[slot], length[slot]}; }
};

struct PlaylistRecord {
    std::optional<std::string> pName;
    std::optional<std::string> pPersistentID;
    int iKind = -1; // -1 unset, 0 smart, 1 ordinary, 4 the Music playlist
};

class LibraryParser {
public:
    explicit LibraryParser(AgentGlobal* state) : m_state(state) {}

    int parse(const char* path);

private:
    static void onStart(void* ctx, const xmlChar* localname, const xmlChar*, const xmlChar*, int,
                        const xmlChar**, int, int, const xmlChar**);
    static void onEnd(void* ctx, const xmlChar* localname, const xmlChar*, const xmlChar*);
    static void onCharacters(void* ctx, const xmlChar* ch, int len);
    static void onError(const xmlError* error);

    // The handlers' common cases (a key or a value inside a track dictionary) are inline in
    // the callbacks; everything else is called out of line, so the common cases stay cheap.
    [[gnu::noinline]] void StartElementMySAX2Func(const char* name);
    [[gnu::noinline]] void EndElementMySAX2Func(const char* name);
    [[gnu::noinline]] void CharactersMySAXFunc(const char* ch, size_t len);
    void endTrackKey();
    void endTrack();
    void endOther(const char* name);

    void FillTrackAttr_kvt(int slot, size_t start);
    void CreateMandatoryAttr_kvt();
    void InsertTracksTable_kvt();
    int FillPlaylistAttr_kvt(std::string_view key, const std::optional<std::string>& value);
    void InsertPlaylistsTable_kvt() { m_playlist.reset(); }
    void UpdateTrackFlag_kvt(std::string_view trackIdText);

    void fail(int code); // stops the parse with code (-3)

    AgentGlobal* m_state;
    xmlParserCtxtPtr m_ctxt = nullptr;
    int m_failure = 0;

    int cmd_Type = 0;       // the state, 0 .. 15
    bool g_bIsRead = false; // text is collected only while set
    TextBuffer m_text;      // text of the current element, chunks joined
    std::optional<std::string> g_cTextBuf; // the current key of a playlist
    int m_trackKey = kNotKept;              // the slot of the current key of a track
    bool m_intoTrack = false;               // text goes to the track record, from m_valueStart
    size_t m_valueStart = 0;
    bool m_haveTrack = false;               // a "Track ID" began the current track
    TrackRecord g_pTrack;
    std::optional<PlaylistRecord> m_playlist;

    // Every inserted track by its "TrackID" value, for the Music playlist's look-ups. Sorted on
    // first use (stable, so the first of equal IDs in document order wins): the document's
    // track order does not matter.
    std::vector<std::pair<long long, UnifiedAttribute*>> m_index;
    bool m_indexSorted = true;
};

void LibraryParser::fail(int code)
{
    if (!m_failure)
        m_failure = code;
    if (m_ctxt)
        xmlStopParser(m_ctxt);
}

// The start and characters handlers neither allocate through new nor throw; the end handler
// catches in its out-of-line part, where anything allocates.
void LibraryParser::onStart(void* ctx, const xmlChar* localname, const xmlChar*, const xmlChar*,
                            int, const xmlChar**, int, int, const xmlChar**)
{
    auto* self = static_cast<LibraryParser*>(ctx);
    if (ParseStopRequested()) [[unlikely]] { // the program is stopping: a large document ends here
        self->fail(-5);
        return;
    }
    const auto* name = reinterpret_cast<const char*>(localname);
    if (self->cmd_Type == 5) { // a track's value element
        self->m_text.clear();
        if (self->m_intoTrack)
            self->g_pTrack.text.shrinkTo(self->m_valueStart);
        return;
    }
    if (self->cmd_Type == 4 && tagOf(name) == Tag::Key) { // a track's key
        self->m_text.clear();
        self->g_bIsRead = true;
        return;
    }
    self->StartElementMySAX2Func(name);
}

void LibraryParser::onEnd(void* ctx, const xmlChar* localname, const xmlChar*, const xmlChar*)
{
    auto* self = static_cast<LibraryParser*>(ctx);
    const auto* name = reinterpret_cast<const char*>(localname);
    if (self->cmd_Type == 5 && !self->m_intoTrack) { // the value of a key that is not kept
        self->cmd_Type = 4;
        self->g_bIsRead = false;
        self->m_text.clear();
        return;
    }
    if (self->cmd_Type == 4 && tagOf(name) == Tag::Key) {
        self->endTrackKey();
        self->m_text.clear();
        return;
    }
    self->EndElementMySAX2Func(name);
}

void LibraryParser::onCharacters(void* ctx, const xmlChar* ch, int len)
{
    auto* self = static_cast<LibraryParser*>(ctx);
    if (self->g_bIsRead)
        self->CharactersMySAXFunc(reinterpret_cast<const char*>(ch), static_cast<size_t>(len));
}

void LibraryParser::onError(const xmlError* error)
{
    if (error && error->level == XML_ERR_FATAL) {
        agentLog("library document error at line " + std::to_string(error->line) + ": "
                 + (error->message ? error->message : ""));
    }
}

void LibraryParser::CharactersMySAXFunc(const char* ch, size_t len)
{
    TextBuffer& into = m_intoTrack ? g_pTrack.text : m_text;
    const size_t start = m_intoTrack ? m_valueStart : 0;
    if (into.size() - start + len > kMaxTextBytes) [[unlikely]] {
        agentLog("library document value too long");
        fail(-3);
        return;
    }
    if (!into.append(ch, len)) [[unlikely]]
        fail(-3);
}

void LibraryParser::StartElementMySAX2Func(const char* name)
{
    m_text.clear();
    if (m_intoTrack)
        g_pTrack.text.shrinkTo(m_valueStart);
    switch (cmd_Type) {
    case 4: // the key buffer of a track is m_text, cleared above
    case 0:
    case 11:
        if (tagOf(name) == Tag::Key)
            g_bIsRead = true;
        break;
    case 2:
        if (tagOf(name) == Tag::Dict)
            cmd_Type = 3;
        break;
    case 3:
        if (tagOf(name) == Tag::Dict)
            cmd_Type = 4;
        break;
    case 8:
        if (tagOf(name) == Tag::Key) {
            g_cTextBuf.reset();
            g_bIsRead = true;
        }
        break;
    case 6:
        if (tagOf(name) == Tag::Array)
            cmd_Type = 7;
        break;
    case 7:
        if (tagOf(name) == Tag::Dict)
            cmd_Type = 8;
        break;
    case 10:
        if (tagOf(name) == Tag::Array)
            cmd_Type = 11;
        break;
    case 14:
        if (tagOf(name) == Tag::Array)
            cmd_Type = 15;
        break;
    default:
        break;
    }
}

void LibraryParser::endTrackKey()
{
    m_trackKey = trackKeySlot(m_text.view());
    // The value of a key that is not kept is never looked at: do not collect it.
    if (m_trackKey == kNotKept) {
        g_bIsRead = false;
    } else {
        m_intoTrack = true;
        m_valueStart = g_pTrack.text.size();
    }
    cmd_Type = 5;
}

void LibraryParser::EndElementMySAX2Func(const char* name)
{
    try {
        if (cmd_Type == 5) {
            if (m_intoTrack) {
                m_intoTrack = false;
                if (IsBlanks_kvt(g_pTrack.text.view(m_valueStart)))
                    g_pTrack.text.shrinkTo(m_valueStart);
                else
                    FillTrackAttr_kvt(m_trackKey, m_valueStart);
            }
            cmd_Type = 4;
            g_bIsRead = false;
        } else if (cmd_Type == 4) {
            const Tag tag = tagOf(name);
            if (tag == Tag::Key)
                endTrackKey();
            else if (tag == Tag::Dict)
                endTrack();
        } else {
            endOther(name);
        }
    } catch (...) {
        fail(-3);
    }
    m_text.clear();
}

void LibraryParser::endTrack()
{
    CreateMandatoryAttr_kvt();
    InsertTracksTable_kvt();
    g_pTrack.clear();
    cmd_Type = 3;
    g_bIsRead = false;
}

void LibraryParser::endOther(const char* name)
{
    const Tag tag = tagOf(name);
    const std::string_view text = m_text.view();
    switch (cmd_Type) {
    case 0:
        if (g_bIsRead && text == "Library Persistent ID")
            cmd_Type = 1;
        break;
    case 1:
        if (!IsBlanks_kvt(text)) { // the library's own ID: read and dropped
            cmd_Type = 2;
            g_bIsRead = false;
        }
        break;
    case 3:
        if (tag == Tag::Dict)
            cmd_Type = 6;
        break;
    case 7:
        if (tag == Tag::Array)
            cmd_Type = 13;
        break;
    case 8:
        if (tag == Tag::Dict) { // a playlist without "All Items": nothing to collect
            InsertPlaylistsTable_kvt();
            cmd_Type = 7;
            g_bIsRead = false;
        } else if (g_bIsRead && text == "All Items") {
            FillPlaylistAttr_kvt("Smart Info", std::nullopt);
            cmd_Type = 10;
            g_bIsRead = false;
        } else {
            g_cTextBuf = std::string(text);
            cmd_Type = 9;
        }
        break;
    case 9: {
        // A boolean element has no text: its name is the value ("true", "false").
        const std::string value = IsBlanks_kvt(text) ? std::string(name) : std::string(text);
        const int r = FillPlaylistAttr_kvt(g_cTextBuf ? *g_cTextBuf : std::string(), value);
        cmd_Type = r < 0 ? 14 : 8;
        g_bIsRead = false;
        break;
    }
    case 10:
        if (tag == Tag::Dict) {
            InsertPlaylistsTable_kvt();
            cmd_Type = 7;
        }
        break;
    case 11:
        if (tag == Tag::Array) {
            InsertPlaylistsTable_kvt();
            cmd_Type = 7;
        } else if (g_bIsRead && tag == Tag::Key && text == "Track ID") {
            cmd_Type = 12;
        }
        break;
    case 12:
        if (!IsBlanks_kvt(text)) {
            UpdateTrackFlag_kvt(text);
            cmd_Type = 11;
            g_bIsRead = false;
        }
        break;
    case 14:
        if (tag == Tag::Dict)
            cmd_Type = 7;
        break;
    case 15:
        if (tag == Tag::Array)
            cmd_Type = 7;
        break;
    default:
        break;
    }
}

// The value is the end of the track's text, from start.
void LibraryParser::FillTrackAttr_kvt(int slot, size_t start)
{
    TextBuffer& text = g_pTrack.text;
    if (slot == 0) { // "Track ID" starts the track afresh
        text.eraseFront(start);
        g_pTrack.present.fill(false);
        m_haveTrack = true;
        if (!g_pTrack.adopt(0, 0))
            fail(-3);
        return;
    }
    if (!m_haveTrack) { // a key before "Track ID"
        text.shrinkTo(start);
        return;
    }
    // Only a local file URL becomes a path; anything else leaves the slot to the player.
    if (TrackProperties[slot - 1].pathFlag) {
        size_t length = text.size() - start;
        if (!playerscript::fileUrlToPathInPlace(text.data() + start, length)) {
            text.shrinkTo(start);
            return;
        }
        text.shrinkTo(start + length);
    }
    if (!g_pTrack.adopt(slot, start))
        fail(-3);
}

void LibraryParser::CreateMandatoryAttr_kvt()
{
    if (!m_haveTrack || !g_pTrack.present[kPersistentIdSlot])
        return;
    std::string persistentId; // made only when a value is missing: the text moves as it grows
    for (size_t r = 0; r < TrackProperties.size(); ++r) {
        const TrackProperty& row = TrackProperties[r];
        if (row.optional || g_pTrack.present[r + 1])
            continue;
        if (persistentId.empty())
            persistentId = g_pTrack.get(kPersistentIdSlot);
        const AttributeRead read =
            ReadTrackAttr_kvt2(persistentId.c_str(), row.key, row.pathFlag);
        if (read.kind == AttributeRead::Kind::Text && !g_pTrack.set(static_cast<int>(r + 1), read.text))
            fail(-3);
    }
}

void LibraryParser::InsertTracksTable_kvt()
{
    if (!m_haveTrack)
        return;
    m_haveTrack = false;

    const char* values[kInsertOrder.size()];
    size_t lens[kInsertOrder.size()];
    for (size_t i = 0; i < kInsertOrder.size(); ++i) {
        const int slot = kInsertOrder[i];
        values[i] = g_pTrack.present[slot] ? g_pTrack.text.data() + g_pTrack.offset[slot] : nullptr;
        lens[i] = g_pTrack.length[slot];
    }
    UnifiedAttribute* list = nullptr;
    if (AllocPackedUnifiedAttributeImp(&list, kInsertKeys, values, lens,
                                       static_cast<std::uint32_t>(kInsertOrder.size()), kInsertKeyLens)
        != 0) {
        fail(-3);
        return;
    }
    if (AddUnifiedArrayItemImp(m_state->pAllTracks, list) < 0) {
        FreeUnifiedAttributeImp(list);
        fail(-3);
        return;
    }
    list->iHome = m_state->pAllTracks->iUsed - 1;   // appended: the list never holds a null slot
    // The ID as the list holds it (slot 0 is always present once a track began).
    const long long id = g_pTrack.present[0] ? decimalValue(g_pTrack.get(0)) : 0;
    if (!m_index.empty() && m_index.back().first > id)
        m_indexSorted = false;
    m_index.emplace_back(id, list);
}

int LibraryParser::FillPlaylistAttr_kvt(std::string_view key, const std::optional<std::string>& value)
{
    if (!m_playlist)
        m_playlist.emplace();
    PlaylistRecord& p = *m_playlist;
    if (key == "Visible") {
        if (value && *value == "false") {
            m_playlist.reset();
            return -1;
        }
        return 0;
    }
    if (key == "Name" || key == "Playlist Persistent ID" || key == "Distinguished Kind") {
        if (!value)
            return 0;
        if (key == "Distinguished Kind") {
            p.iKind = static_cast<int>(std::strtol(value->c_str(), nullptr, 10));
            return p.iKind;
        }
        (key == "Name" ? p.pName : p.pPersistentID) = *value;
        return 0;
    }
    if (key == "Smart Info" && p.iKind == -1)
        p.iKind = value ? 0 : 1;
    return 0;
}

void LibraryParser::UpdateTrackFlag_kvt(std::string_view trackIdText)
{
    if (!m_playlist || m_playlist->iKind != 4)
        return;
    if (!m_indexSorted) {
        std::stable_sort(m_index.begin(), m_index.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        m_indexSorted = true;
    }
    const long long id = decimalValue(trackIdText);
    const auto it = std::lower_bound(m_index.begin(), m_index.end(), id,
                                     [](const auto& entry, long long v) { return entry.first < v; });
    if (it == m_index.end() || it->first != id)
        return; // an ID that matches no track adds nothing
    if (AddUnifiedArrayItemImp(m_state->pMusicTracks, it->second) < 0)
        fail(-3);
    else
        ++it->second->iListed;
}

// The document's bytes for libxml2's read callback. libxml2 asks for a few kilobytes at a time;
// the file is read in large blocks, so that a document of hundreds of megabytes takes hundreds
// of system calls, not tens of thousands. A read error is kept for the result.
struct FileInput {
    static constexpr size_t kBlock = 256u << 10;

    int fd = -1;
    int error = 0;
    std::unique_ptr<char[]> block {new char[kBlock]};
    size_t begin = 0;
    size_t end = 0;

    static int read(void* context, char* buffer, int length)
    {
        auto* self = static_cast<FileInput*>(context);
        if (length <= 0)
            return 0;
        if (self->begin == self->end && !self->fill())
            return self->error ? -1 : 0;
        const size_t n = std::min(static_cast<size_t>(length), self->end - self->begin);
        std::memcpy(buffer, self->block.get() + self->begin, n);
        self->begin += n;
        return static_cast<int>(n);
    }
    static int close(void* context)
    {
        auto* self = static_cast<FileInput*>(context);
        const int rc = self->fd >= 0 ? ::close(self->fd) : 0;
        self->fd = -1;
        return rc;
    }

private:
    bool fill()
    {
        begin = end = 0;
        if (fd < 0)
            return false;
        for (;;) {
            const ssize_t n = ::read(fd, block.get(), kBlock);
            if (n >= 0) {
                end = static_cast<size_t>(n);
                return n > 0;
            }
            if (errno != EINTR) {
                error = errno;
                return false;
            }
        }
    }
};

int LibraryParser::parse(const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        agentLog(std::string("cannot open the library document: ") + std::strerror(errno));
        return -3;
    }
    // Tells the kernel the file is read once from start to end: it reads ahead further.
    posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);

    xmlSAXHandler sax;
    std::memset(&sax, 0, sizeof sax);
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = &LibraryParser::onStart;
    sax.endElementNs = &LibraryParser::onEnd;
    sax.characters = &LibraryParser::onCharacters;
    // The handler's error parameter is const in newer libxml2 only; the generic lambda takes the
    // type this header declares, so libxml2 never calls through a mismatched function type.
    sax.serror = [](void*, auto error) { LibraryParser::onError(error); };

    // libxml2 pulls the bytes through this callback as its input buffer needs them: pushed
    // chunks cost it a shrink and a move of its buffer per chunk.
    FileInput input;
    input.fd = fd;
    // A track takes well over 256 bytes of the document: the index never moves while it fills.
    // Pages of the reserve that no track reaches are never touched.
    struct stat st {};
    if (fstat(fd, &st) == 0 && st.st_size > 0)
        m_index.reserve(static_cast<size_t>(std::min<off_t>(st.st_size / 256, 1 << 24)));
    m_ctxt = xmlCreateIOParserCtxt(&sax, this, &FileInput::read, &FileInput::close, &input,
                                   XML_CHAR_ENCODING_NONE);
    if (!m_ctxt) {
        FileInput::close(&input); // libxml2 may have closed it already: closing is idempotent
        return -3;
    }
    // No network, no entity substitution, no DTD loading: only this file is read.
    xmlCtxtUseOptions(m_ctxt, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);

    bool failed = xmlParseDocument(m_ctxt) != 0;
    if (input.error) {
        agentLog(std::string("cannot read the library document: ") + std::strerror(input.error));
        failed = true;
    }
    if (!m_ctxt->wellFormed)
        failed = true;
    if (m_ctxt->myDoc) // made by libxml2 for a document with an internal subset
        xmlFreeDoc(m_ctxt->myDoc);
    xmlFreeParserCtxt(m_ctxt);
    m_ctxt = nullptr;

    // The track being filled when the parse stopped is dropped (MySAX2CompleteFunc).
    m_haveTrack = false;
    m_intoTrack = false;
    g_pTrack.clear();
    m_playlist.reset();
    if (m_failure)
        return m_failure;
    if (failed)
        return -3;
    return cmd_Type == 13 ? 0 : -4;
}

} // namespace

int ParseLibraryDocument(const char* path, AgentGlobal* state)
{
    if (!path || !state || !state->pAllTracks || !state->pMusicTracks)
        return -3;
    LibraryParser parser(state);
    return parser.parse(path);
}

} // namespace melodrix::librarybridge
