// Shared helpers for every test binary: an isolated home per test, audio fixtures made with the
// ffmpeg tool, tags written through TagLib, a throw-away PKI made with openssl, and the paths of
// the source tree and the shared test data.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QByteArray>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace melodrix::test {

// Points HOME and every XDG_* folder at a fresh temporary folder for the object's lifetime and
// restores the previous values afterwards. The program empties its cache folders, so no test may
// ever run against the real home.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString root() const { return m_dir.path(); }   // the temporary HOME
    QString path(const QString& relative) const;    // root() + "/" + relative
    std::string stdPath(const std::string& relative) const;

private:
    QTemporaryDir m_dir;
    std::map<std::string, std::string> m_saved;     // variable -> previous value ("\x01" = unset)
};

// A gtest fixture that gives each test its own TempHome.
class HomeTest : public ::testing::Test {
protected:
    TempHome home;
};

// Folders of the tree, for tests that read fixtures in place.
QString sourceDir();      // MELODRIX_SOURCE_DIR
QString testDataDir();    // the shared test data folder (player library documents)

// Audio fixtures. A melody is a sequence of notes; different melody numbers give sequences that
// fingerprint differently (plain noise would fingerprint alike).
enum class AudioFormat { Wav, Mp3, M4a, Flac };

struct AudioClip {
    int melody = 0;              // which note sequence
    double seconds = 20.0;
    int sampleRate = 44100;
    int channels = 2;
    int bitrateKbps = 0;         // 0: the encoder's default
    AudioFormat format = AudioFormat::Mp3;
};

// Writes the file (via the ffmpeg tool) and returns true on success; a failure is also recorded
// as a gtest failure with ffmpeg's output.
bool makeAudio(const QString& path, const AudioClip& clip);

// One copy of a song for the duplicate rankings: a whole, truncated or undecodable file, and the
// length and bit rate its header claims.
struct SongCopy {
    const char* file;
    int melodySeconds; // 0: not audio at all
    int kbps;
    double keep;       // the share of the file's bytes left
    int headerMs;      // the length the header claims
    int headerKbps;
};

// Writes the copy's file at path (melody 1, or bytes that are no audio), cut to its share.
bool makeSongCopy(const QString& path, const SongCopy& copy);

struct Tags {
    QString title, artist, album, genre;
    unsigned year = 0;
};
// Writes the tags through TagLib's generic interface.
bool writeTags(const QString& path, const Tags& tags);

// Runs the event loop until done() holds or ms pass (false then); queued signals of other
// threads arrive meanwhile.
bool waitUntil(const std::function<bool()>& done, int ms);

// Runs a program with an argument list (never a shell) through ChildProcess; returns its exit
// code, -1 if it could not start, was ended by a signal or timed out. Output (standard output and
// error) goes to *output when given.
int runProgram(const QString& program, const QStringList& args, QByteArray* output = nullptr,
               int timeoutMs = 60000);

// A throw-away PKI made with openssl at test time: a CA, a server certificate for localhost and
// 127.0.0.1 signed by it, and a second, unrelated CA with its own server certificate that the
// program must not trust.
struct TestPki {
    QString caCert;              // PEM of the trusted test CA
    QString serverCert, serverKey;
    QString otherCaCert;         // an unrelated CA
    QString otherServerCert, otherServerKey;
    QString wrongHostCert, wrongHostKey;   // signed by the trusted CA, for "not-localhost.invalid"
};
// Creates the files inside dir; returns false (and records a failure) if openssl fails.
bool makeTestPki(const QString& dir, TestPki& out);
// The same material, shared by every test process (each test runs in a process of its own, and
// five RSA keys cost more than most tests). Under CTest the setup test test_make_pki makes it into
// MELODRIX_TEST_PKI_DIR (fixture test_pki) and this only reads it; a test binary run by hand makes
// it into the build tree when missing or a day old.
bool sharedTestPki(TestPki& out);
// Makes (or keeps, when less than a day old) the shared material in dir; the setup test's work.
bool makeSharedTestPki(const QString& dir);

// Ends the test process when the scope is not left within `seconds`: a deadlock fails instead
// of hanging.
class Watchdog {
public:
    explicit Watchdog(int seconds)
        : m_thread([this, seconds] {
              const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
              while (!m_done) {
                  if (std::chrono::steady_clock::now() > deadline) {
                      std::fprintf(stderr, "watchdog: no return within %d s\n", seconds);
                      std::_Exit(3);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          })
    {
    }
    ~Watchdog()
    {
        m_done = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_done {false};
    std::thread m_thread;
};

} // namespace melodrix::test
