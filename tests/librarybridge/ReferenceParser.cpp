// The library document parser as it was before it was made faster: one SAX2 state machine that
// keeps every value as its own string and every pair as its own allocations. Kept as the
// reference the fast parser must agree with, record for record.
#include "AgentState.h"

#include "AgentLog.h"
#include "PlayerScripts.h"

#include "FileUrl.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <array>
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
constexpr size_t kReadChunk = 64u << 10;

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
constexpr std::array<const char*, 11> kInsertKeys = {"Name", "Artist", "Album", "TotalTime",
                                                     "Size", "Location", "TrackID", "PersistentID",
                                                     "Year", "Genre", "Bitrate"};

bool IsBlanks_kvt(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
}

long long decimalValue(const char* text)
{
    return text ? std::strtoll(text, nullptr, 10) : 0;
}

using TrackRecord = std::array<std::optional<std::string>, 11>;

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

    void StartElementMySAX2Func(std::string_view name);
    void EndElementMySAX2Func(std::string_view name);
    void CharactersMySAXFunc(const char* ch, size_t len);

    void FillTrackAttr_kvt(const std::string& key, const std::string& value);
    void CreateMandatoryAttr_kvt();
    void InsertTracksTable_kvt();
    int FillPlaylistAttr_kvt(std::string_view key, const std::optional<std::string>& value);
    void InsertPlaylistsTable_kvt() { m_playlist.reset(); }
    void UpdateTrackFlag_kvt(const std::string& trackIdText);

    void fail(int code); // stops the parse with code (-3)

    AgentGlobal* m_state;
    xmlParserCtxtPtr m_ctxt = nullptr;
    int m_failure = 0;

    int cmd_Type = 0;       // the state, 0 .. 15
    bool g_bIsRead = false; // text is collected only while set
    std::string m_text;     // text of the current element, chunks joined
    std::optional<std::string> g_cTextBuf; // the current key
    std::optional<TrackRecord> g_pTrack;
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

void LibraryParser::onStart(void* ctx, const xmlChar* localname, const xmlChar*, const xmlChar*,
                            int, const xmlChar**, int, int, const xmlChar**)
{
    auto* self = static_cast<LibraryParser*>(ctx);
    try {
        self->StartElementMySAX2Func(reinterpret_cast<const char*>(localname));
    } catch (...) {
        self->fail(-3);
    }
}

void LibraryParser::onEnd(void* ctx, const xmlChar* localname, const xmlChar*, const xmlChar*)
{
    auto* self = static_cast<LibraryParser*>(ctx);
    try {
        self->EndElementMySAX2Func(reinterpret_cast<const char*>(localname));
    } catch (...) {
        self->fail(-3);
    }
}

void LibraryParser::onCharacters(void* ctx, const xmlChar* ch, int len)
{
    auto* self = static_cast<LibraryParser*>(ctx);
    try {
        self->CharactersMySAXFunc(reinterpret_cast<const char*>(ch), static_cast<size_t>(len));
    } catch (...) {
        self->fail(-3);
    }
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
    if (!g_bIsRead)
        return;
    if (m_text.size() + len > kMaxTextBytes) {
        agentLog("library document value too long");
        fail(-3);
        return;
    }
    m_text.append(ch, len);
}

void LibraryParser::StartElementMySAX2Func(std::string_view name)
{
    m_text.clear();
    switch (cmd_Type) {
    case 0:
    case 11:
        if (name == "key")
            g_bIsRead = true;
        break;
    case 2:
        if (name == "dict")
            cmd_Type = 3;
        break;
    case 3:
        if (name == "dict")
            cmd_Type = 4;
        break;
    case 4:
    case 8:
        if (name == "key") {
            g_cTextBuf.reset();
            g_bIsRead = true;
        }
        break;
    case 6:
        if (name == "array")
            cmd_Type = 7;
        break;
    case 7:
        if (name == "dict")
            cmd_Type = 8;
        break;
    case 10:
        if (name == "array")
            cmd_Type = 11;
        break;
    case 14:
        if (name == "array")
            cmd_Type = 15;
        break;
    default:
        break;
    }
}

void LibraryParser::EndElementMySAX2Func(std::string_view name)
{
    switch (cmd_Type) {
    case 0:
        if (g_bIsRead && m_text == "Library Persistent ID")
            cmd_Type = 1;
        break;
    case 1:
        if (!IsBlanks_kvt(m_text)) { // the library's own ID: read and dropped
            cmd_Type = 2;
            g_bIsRead = false;
        }
        break;
    case 3:
        if (name == "dict")
            cmd_Type = 6;
        break;
    case 4:
        if (name == "key") {
            g_cTextBuf = m_text;
            cmd_Type = 5;
        } else if (name == "dict") {
            CreateMandatoryAttr_kvt();
            InsertTracksTable_kvt();
            cmd_Type = 3;
            g_bIsRead = false;
        }
        break;
    case 5:
        if (!IsBlanks_kvt(m_text) && g_cTextBuf)
            FillTrackAttr_kvt(*g_cTextBuf, m_text);
        cmd_Type = 4;
        g_bIsRead = false;
        break;
    case 7:
        if (name == "array")
            cmd_Type = 13;
        break;
    case 8:
        if (name == "dict") { // a playlist without "All Items": nothing to collect
            InsertPlaylistsTable_kvt();
            cmd_Type = 7;
            g_bIsRead = false;
        } else if (g_bIsRead && m_text == "All Items") {
            FillPlaylistAttr_kvt("Smart Info", std::nullopt);
            cmd_Type = 10;
            g_bIsRead = false;
        } else {
            g_cTextBuf = m_text;
            cmd_Type = 9;
        }
        break;
    case 9: {
        // A boolean element has no text: its name is the value ("true", "false").
        const std::string value = IsBlanks_kvt(m_text) ? std::string(name) : m_text;
        const int r = FillPlaylistAttr_kvt(g_cTextBuf ? *g_cTextBuf : std::string(), value);
        cmd_Type = r < 0 ? 14 : 8;
        g_bIsRead = false;
        break;
    }
    case 10:
        if (name == "dict") {
            InsertPlaylistsTable_kvt();
            cmd_Type = 7;
        }
        break;
    case 11:
        if (name == "array") {
            InsertPlaylistsTable_kvt();
            cmd_Type = 7;
        } else if (g_bIsRead && name == "key" && m_text == "Track ID") {
            cmd_Type = 12;
        }
        break;
    case 12:
        if (!IsBlanks_kvt(m_text)) {
            UpdateTrackFlag_kvt(m_text);
            cmd_Type = 11;
            g_bIsRead = false;
        }
        break;
    case 14:
        if (name == "dict")
            cmd_Type = 7;
        break;
    case 15:
        if (name == "array")
            cmd_Type = 7;
        break;
    default:
        break;
    }
    m_text.clear();
}

void LibraryParser::FillTrackAttr_kvt(const std::string& key, const std::string& value)
{
    if (key == "Track ID") {
        g_pTrack.emplace();
        (*g_pTrack)[0] = value;
        return;
    }
    if (!g_pTrack)
        return; // a key before "Track ID"
    for (size_t r = 0; r < TrackProperties.size(); ++r) {
        if (key != TrackProperties[r].key)
            continue;
        if (TrackProperties[r].pathFlag) {
            // Only a local file URL becomes a path; anything else leaves the slot to the player.
            if (auto path = playerscript::fileUrlToPath(value))
                (*g_pTrack)[r + 1] = std::move(*path);
        } else {
            (*g_pTrack)[r + 1] = value;
        }
        return;
    }
}

void LibraryParser::CreateMandatoryAttr_kvt()
{
    if (!g_pTrack || !(*g_pTrack)[kPersistentIdSlot])
        return;
    const std::string& persistentId = *(*g_pTrack)[kPersistentIdSlot];
    for (size_t r = 0; r < TrackProperties.size(); ++r) {
        const TrackProperty& row = TrackProperties[r];
        if (row.optional || (*g_pTrack)[r + 1])
            continue;
        const AttributeRead read =
            ReadTrackAttr_kvt2(persistentId.c_str(), row.key, row.pathFlag);
        if (read.kind == AttributeRead::Kind::Text)
            (*g_pTrack)[r + 1] = read.text;
    }
}

void LibraryParser::InsertTracksTable_kvt()
{
    if (!g_pTrack)
        return;
    const TrackRecord record = std::move(*g_pTrack);
    g_pTrack.reset();

    UnifiedAttribute* list = nullptr;
    if (AllocUnifiedAttributeImp(&list) != 0) {
        fail(-3);
        return;
    }
    if (AddUnifiedArrayItemImp(m_state->pAllTracks, list) < 0) {
        FreeUnifiedAttributeImp(list);
        fail(-3);
        return;
    }
    for (size_t i = 0; i < kInsertOrder.size(); ++i) {
        const auto& slot = record[kInsertOrder[i]];
        if (AddUnifiedAttributeItemImp(list, kInsertKeys[i], slot ? slot->c_str() : nullptr) < 0) {
            fail(-3);
            return;
        }
    }
    const long long id = decimalValue(record[0] ? record[0]->c_str() : nullptr);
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

void LibraryParser::UpdateTrackFlag_kvt(const std::string& trackIdText)
{
    if (!m_playlist || m_playlist->iKind != 4)
        return;
    if (!m_indexSorted) {
        std::stable_sort(m_index.begin(), m_index.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        m_indexSorted = true;
    }
    const long long id = decimalValue(trackIdText.c_str());
    const auto it = std::lower_bound(m_index.begin(), m_index.end(), id,
                                     [](const auto& entry, long long v) { return entry.first < v; });
    if (it == m_index.end() || it->first != id)
        return; // an ID that matches no track adds nothing
    if (AddUnifiedArrayItemImp(m_state->pMusicTracks, it->second) < 0)
        fail(-3);
}

int LibraryParser::parse(const char* path)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path, "rbe"), &std::fclose);
    if (!file) {
        agentLog(std::string("cannot open the library document: ") + std::strerror(errno));
        return -3;
    }

    xmlSAXHandler sax;
    std::memset(&sax, 0, sizeof sax);
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = &LibraryParser::onStart;
    sax.endElementNs = &LibraryParser::onEnd;
    sax.characters = &LibraryParser::onCharacters;
    // The handler's error parameter is const in newer libxml2 only; the generic lambda takes the
    // type this header declares, so libxml2 never calls through a mismatched function type.
    sax.serror = [](void*, auto error) { LibraryParser::onError(error); };

    std::vector<char> buffer(kReadChunk);
    size_t n = std::fread(buffer.data(), 1, 4, file.get());
    m_ctxt = xmlCreatePushParserCtxt(&sax, this, buffer.data(), static_cast<int>(n), path);
    if (!m_ctxt)
        return -3;
    // No network, no entity substitution, no DTD loading: only this file is read.
    xmlCtxtUseOptions(m_ctxt, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);

    bool failed = false;
    while (!failed && !m_failure) {
        n = std::fread(buffer.data(), 1, buffer.size(), file.get());
        const bool last = n < buffer.size();
        if (xmlParseChunk(m_ctxt, buffer.data(), static_cast<int>(n), last ? 1 : 0) != 0)
            failed = true;
        if (last)
            break;
    }
    if (std::ferror(file.get()))
        failed = true;
    if (!m_ctxt->wellFormed)
        failed = true;
    if (m_ctxt->myDoc) // made by libxml2 for a document with an internal subset
        xmlFreeDoc(m_ctxt->myDoc);
    xmlFreeParserCtxt(m_ctxt);
    m_ctxt = nullptr;

    // The track being filled when the parse stopped is dropped (MySAX2CompleteFunc).
    g_pTrack.reset();
    m_playlist.reset();
    if (m_failure)
        return m_failure;
    if (failed)
        return -3;
    return cmd_Type == 13 ? 0 : -4;
}

} // namespace

int ParseLibraryDocumentReference(const char* path, AgentGlobal* state)
{
    if (!path || !state || !state->pAllTracks || !state->pMusicTracks)
        return -3;
    LibraryParser parser(state);
    return parser.parse(path);
}

} // namespace melodrix::librarybridge
