// Shared by the fuzz targets: a private home folder made once per process (the program writes
// into its folders there and nowhere else), a Qt core application, and a small reader that takes
// typed pieces off the front of the fuzz input.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>

namespace melodrix::fuzz {

// Creates the process's home folder (HOME, XDG_* and TMPDIR point into it) and a
// QCoreApplication; idempotent. Returns the home folder.
const QString& setUpProcess();

// Removes everything below folder (never folder itself, never through a symlink).
void emptyFolder(const QString& folder);

// Consumes the fuzz input front to back; reads past the end give zeros / empty texts.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t byte();
    // A text up to the next 0x00 byte (or the end), at most max bytes.
    std::string text(size_t max = 4096);
    // Everything not consumed yet.
    QByteArray rest();
    bool empty() const { return m_pos >= m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace melodrix::fuzz
