// Values that many tracks share (an artist on all his tracks, an album, a genre, a year) are
// decoded once per load and every track holds the same text. The table keeps its own keys: the
// sources' values go track by track as they are taken.
//
// Thread: one load thread.
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class SharedValues {
public:
    // The UTF-8 value decoded; null for a null pointer.
    QString get(const char* value) { return value ? get(std::string_view(value)) : QString(); }

    // The UTF-8 bytes decoded (they may hold a NUL).
    QString get(std::string_view key)
    {
        const auto it = m_texts.find(key);
        if (it != m_texts.end())
            return it->second;
        QString text = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
        m_texts.emplace(std::string(key), text);
        return text;
    }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> m_texts;
};
