#include "filetagreaders.h"

#include "taglibio.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QThread>

#include <algorithm>

#include <pthread.h>

namespace {

// The readers' "begin num=" and "end num=" lines around each file's read. Off unless the rules
// enable them (QT_LOGGING_RULES="melodrix.engine.files.debug=true"): two lines per file through
// Qt's message output, which formats every message under one process-wide lock, would make the
// readers take turns.
Q_LOGGING_CATEGORY(lcFileReads, "melodrix.engine.files", QtInfoMsg)

// Files a reader may run ahead of the load thread, per reader: the files are handed out in order,
// so a reader held up (its core lent to another thread) holds the load thread at its file while
// the others read on; the window lets them read on long enough not to stop. A read is a few
// hundred bytes, so a load of any size still holds little.
constexpr int kWindowPerReader = 128;

} // namespace

CFileTagReaders::CFileTagReaders(const QStringList& files, melodrix::PauseGate& gate,
                                 const std::atomic<bool>& exit, int readers)
    : m_files(files), m_gate(gate), m_exit(exit),
      m_window(std::max(1, readers > 0 ? readers : QThread::idealThreadCount()) * kWindowPerReader)
{
    const int count = static_cast<int>(m_files.size());
    const int n = std::min(m_window / kWindowPerReader, count);
    m_slots.resize(static_cast<size_t>(std::min(m_window, std::max(count, 1))));
    m_slotFile.assign(m_slots.size(), -1);
    m_slotRead.assign(m_slots.size(), false);
    m_running = n;
    m_threads.reserve(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r)
        m_threads.emplace_back([this] { readLoop(); });
}

CFileTagReaders::~CFileTagReaders()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_room.notify_all();
    for (std::thread& t : m_threads)
        t.join();
}

void CFileTagReaders::readLoop()
{
#ifdef __GLIBC__
    pthread_setname_np(pthread_self(), "MM read");   // apart from the load thread in tools
#endif
    const int count = static_cast<int>(m_files.size());
    const int window = static_cast<int>(m_slots.size());
    CFileTagRead read;   // refilled for each file; its buffer comes back through the slots
    for (;;) {
        int i = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            ++m_readersWaiting;
            m_room.wait(lock,
                        [&] { return m_quit || m_next >= count || m_next < m_taken + window; });
            --m_readersWaiting;
            if (m_quit || m_next >= count)
                break;
            i = m_next++;
        }
        const size_t slot = static_cast<size_t>(i % window);
        // Held here while the load is paused; a stop or the exit flag ends the reader, and the
        // file it took is marked as never read, so the load thread does not wait for it.
        const bool proceed = !m_exit.load()
            && (m_gate.state() == melodrix::PauseGate::Run
                || (m_gate.wait(&m_exit) && !m_exit.load()));
        if (proceed)
            readOne(i, m_files.at(i), read);
        bool wake = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            std::swap(m_slots[slot], read);
            m_slotFile[slot] = i;
            m_slotRead[slot] = proceed;
            wake = m_waitingFor == i;
        }
        // Only the file the load thread waits for wakes it: it then takes every file read
        // meanwhile without waiting again.
        if (wake)
            m_ready.notify_one();
        if (!proceed)
            break;
    }
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        wake = --m_running == 0 && m_waitingFor >= 0;
    }
    if (wake)
        m_ready.notify_one();
}

namespace {

void appendText(CFileTagRead& out, CFileTagRead::Text t, const QString& text)
{
    out.at[t] = out.texts.size();
    const QByteArray utf8 = text.toUtf8();
    out.size[t] = static_cast<size_t>(utf8.size());
    out.texts.append(utf8.constData(), out.size[t]);
    out.texts.push_back('\0');
    if (text.isNull())
        out.nulls |= 1u << t;
}

} // namespace

void CFileTagRead::record(tagMMusicInfo& out, SharedValues& shared) const
{
    // The strings came from UTF-8 or from UTF-16 without lone surrogates: they convert back
    // exactly.
    const auto bytes = [this](Text t) { return std::string_view(texts.data() + at[t], size[t]); };
    const auto string = [&](Text t) {
        return (nulls & (1u << t)) ? QString()
                                   : QString::fromUtf8(bytes(t).data(),
                                                       static_cast<qsizetype>(size[t]));
    };
    const auto common = [&](Text t) {
        return (nulls & (1u << t)) ? QString() : shared.get(bytes(t));
    };
    out = tagMMusicInfo();
    out.PersistentID = string(PersistentId);
    out.Name = string(Name);
    out.TotalTime = string(TotalTime);
    out.Artist = common(Artist);
    out.Album = common(Album);
    out.Size = string(Size);
    out.Location = string(Path);
    out.Genre = common(Genre);
    out.Year = common(Year);
    out.Bitrate = common(Bitrate);
}

void CFileTagReaders::readOne(int i, const QString& path, CFileTagRead& out)
{
    out.code = 0;
    out.texts.clear();
    out.at.fill(0);
    out.size.fill(0);
    out.nulls = 0;
    appendText(out, CFileTagRead::Path, path);
    // The record is made again on the load thread: its strings here live only for this file.
    tagMMusicInfo info;
    qCDebug(lcFileReads) << "begin num=" << i << path;
    out.code = GetMusicInfo_tag(out.text(CFileTagRead::Path), &info);
    qCDebug(lcFileReads) << "end num=" << i << path;
    if (out.code < 0)
        return;
    info.PersistentID = QString::number(i + 65535);
    appendText(out, CFileTagRead::PersistentId, info.PersistentID);
    appendText(out, CFileTagRead::Name, info.Name);
    appendText(out, CFileTagRead::Artist, info.Artist);
    appendText(out, CFileTagRead::Album, info.Album);
    appendText(out, CFileTagRead::TotalTime, info.TotalTime);
    appendText(out, CFileTagRead::Size, info.Size);
    appendText(out, CFileTagRead::Year, info.Year);
    appendText(out, CFileTagRead::Genre, info.Genre);
    appendText(out, CFileTagRead::Bitrate, info.Bitrate);
}

bool CFileTagReaders::take(int i, CFileTagRead& out)
{
    const size_t slot = static_cast<size_t>(i % static_cast<int>(m_slots.size()));
    bool wakeReaders = false;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_slotFile[slot] != i) {
            m_waitingFor = i;
            m_ready.wait(lock, [&] { return m_slotFile[slot] == i || m_running == 0; });
            m_waitingFor = -1;
        }
        if (m_slotFile[slot] != i || !m_slotRead[slot])
            return false;
        std::swap(out, m_slots[slot]);
        m_slotFile[slot] = -1;
        m_taken = i + 1;
        // Readers waiting for a full window are woken once a quarter of it is free again, not for
        // every file taken: each wake is a system call on both sides.
        const int window = static_cast<int>(m_slots.size());
        wakeReaders = m_readersWaiting > 0 && m_taken + window - m_next >= std::max(1, window / 4);
    }
    if (wakeReaders)
        m_room.notify_all();
    return true;
}
