// Tags and artwork in music files: the tag chosen per extension, the picture rules, the title
// fallback, duration, the re-decoding of 8-bit text and failures that must not look like success.
#include "taglibio.h"

#include "mp4atoms.h"
#include "tagjournal.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <taglib/apetag.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/flacfile.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/fileref.h>
#include <taglib/mp4coverart.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>
#include <taglib/trueaudiofile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using melodrix::test::HomeTest;
using melodrix::test::runProgram;

namespace {

// A short tone in the given container, made by the ffmpeg tool.
bool makeTone(const QString& path, const QStringList& codec, double seconds = 1.0)
{
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"),
                     QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                     QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds),
                     QStringLiteral("-map_metadata"), QStringLiteral("-1")};
    args << codec << path;
    QByteArray out;
    if (runProgram(QStringLiteral("ffmpeg"), args, &out) != 0) {
        ADD_FAILURE() << "ffmpeg failed for " << path.toStdString() << ": " << out.toStdString();
        return false;
    }
    return true;
}

QStringList codecFor(const QString& ext)
{
    const QString e = ext.toLower();
    auto l = [](std::initializer_list<const char*> items) {
        QStringList out;
        for (const char* i : items)
            out << QString::fromLatin1(i);
        return out;
    };
    if (e == QLatin1String("mp3"))
        return l({"-c:a", "libmp3lame", "-f", "mp3"});
    if (e == QLatin1String("m4a"))
        return l({"-c:a", "aac", "-f", "ipod"});
    if (e == QLatin1String("wav"))
        return l({"-c:a", "pcm_s16le", "-f", "wav"});
    if (e == QLatin1String("flac"))
        return l({"-c:a", "flac", "-f", "flac"});
    if (e == QLatin1String("aif") || e == QLatin1String("aiff"))
        return l({"-c:a", "pcm_s16be", "-f", "aiff"});
    if (e == QLatin1String("tta"))
        return l({"-c:a", "tta", "-f", "tta"});
    if (e == QLatin1String("wma") || e == QLatin1String("asf"))
        return l({"-c:a", "wmav2", "-f", "asf"});
    return l({"-c:a", "pcm_s16le", "-f", "wav"});
}

std::string u8(const QString& s) { return s.toStdString(); }

// Sets an environment variable for the object's lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

const std::string kJpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"
                        "jpeg payload \x00\x01\x02\xFF\xD9", 37);
const std::string kPng("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR png payload", 29);
const std::string kBmp("BM\x46\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00 bmp payload", 26);

class TagIo : public HomeTest {
protected:
    // A fresh fixture file named name inside the test's home.
    std::string fixture(const QString& name, double seconds = 1.0, const QString& format = {})
    {
        const QString path = home.path(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QString ext = format.isEmpty() ? QFileInfo(name).suffix() : format;
        EXPECT_TRUE(makeTone(path, codecFor(ext), seconds));
        return u8(path);
    }
    static tagMMusicInfo fields(const std::string& path)
    {
        tagMMusicInfo r;
        r.Location = QString::fromStdString(path);
        r.Name = QStringLiteral("Title ü");
        r.Artist = QStringLiteral("Artist");
        r.Album = QStringLiteral("Album");
        r.Genre = QStringLiteral("Genre");
        r.Year = QStringLiteral("1999");
        return r;
    }
    static constexpr int kAllFields = MM_ATTR_NAME | MM_ATTR_ARTIST | MM_ATTR_ALBUM
                                      | MM_ATTR_GENRE | MM_ATTR_YEAR;
};

// ---- the extension table ----

struct FormatRow {
    const char* file;
    bool seedId3v2;     // FLAC and TTA are read through an ID3v2 tag only when they have one
};

void PrintTo(const FormatRow& r, std::ostream* os) { *os << r.file; }

class TagChoice : public TagIo, public ::testing::WithParamInterface<FormatRow> {};

TEST_P(TagChoice, FieldsAndPictureRoundTrip)
{
    const FormatRow& row = GetParam();
    const std::string path = fixture(QString::fromLatin1(row.file));
    if (row.seedId3v2) {
        const QString ext = QFileInfo(QString::fromLatin1(row.file)).suffix().toUpper();
        if (ext == QLatin1String("FLAC")) {
            tagMMusicInfo before;
            EXPECT_EQ(GetMusicInfo_tag(path.c_str(), &before), -4);   // Vorbis comments only
            TagLib::FLAC::File f(path.c_str());
            f.ID3v2Tag(true)->setComment("seed");
            ASSERT_TRUE(f.save());
        } else {
            TagLib::TrueAudio::File f(path.c_str());
            f.ID3v2Tag(true)->setComment("seed");
            ASSERT_TRUE(f.save());
        }
    }
    const tagMMusicInfo in = fields(path);
    ASSERT_EQ(SetMusicInfo_tag(&in, kAllFields), 0);

    tagMMusicInfo out;
    out.PersistentID = QStringLiteral("kept");
    ASSERT_EQ(GetMusicInfo_tag(path.c_str(), &out), 0);
    EXPECT_EQ(out.Name, in.Name);
    EXPECT_EQ(out.Artist, in.Artist);
    EXPECT_EQ(out.Album, in.Album);
    EXPECT_EQ(out.Genre, in.Genre);
    EXPECT_EQ(out.Year, in.Year);
    EXPECT_EQ(out.Location, QString::fromStdString(path));
    EXPECT_EQ(out.Size, QString::number(QFileInfo(QString::fromStdString(path)).size()));
    EXPECT_EQ(out.TotalTime, QStringLiteral("1000"));
    EXPECT_GT(out.Bitrate.toInt(), 0);
    EXPECT_EQ(out.PersistentID, QStringLiteral("kept"));

    // Picture: stored once, read back byte for byte, a second one leaves the first alone.
    EXPECT_EQ(HasMusicArtwork_tag(path.c_str()), 0);
    std::string jpeg = kJpeg;
    ASSERT_EQ(SetMusicArtwork_tag(path.c_str(), jpeg.data(), static_cast<int>(jpeg.size()),
                                  CPICTURE_JPEG), 0);
    EXPECT_EQ(HasMusicArtwork_tag(path.c_str()), 1);
    tagMMusicInfo again;
    EXPECT_EQ(GetMusicInfo_tag(path.c_str(), &again), 1);
    EXPECT_EQ(again.Name, in.Name);
    std::string png = kPng;
    EXPECT_EQ(SetMusicArtwork_tag(path.c_str(), png.data(), static_cast<int>(png.size()),
                                  CPICTURE_PNG), 0);
    void* data = nullptr;
    int length = 0;
    ASSERT_EQ(GetMusicArtwork_tag(path.c_str(), &data, &length), 0);
    EXPECT_EQ(std::string(static_cast<char*>(data), static_cast<size_t>(length)), kJpeg);
    std::free(data);
}

INSTANTIATE_TEST_SUITE_P(Extensions, TagChoice,
    ::testing::Values(FormatRow{"a.mp3", false}, FormatRow{"b.MP3", false},
                      FormatRow{"c.Mp3", false}, FormatRow{"d.m4a", false},
                      FormatRow{"e.wma", false}, FormatRow{"f.asf", false},
                      FormatRow{"g.wav", false}, FormatRow{"h.aiff", false},
                      FormatRow{"i.aif", false}, FormatRow{"j.flac", true},
                      FormatRow{"k.tta", true}),
    [](const ::testing::TestParamInfo<FormatRow>& p) {
        std::string n(p.param.file);
        for (char& c : n)
            if (c == '.')
                c = '_';
        return n;
    });

TEST_F(TagIo, PathsOutsideTheTable)
{
    tagMMusicInfo r;
    EXPECT_EQ(GetMusicInfo_tag(nullptr, &r), -1);
    EXPECT_EQ(GetMusicInfo_tag("x.mp3", nullptr), -1);
    EXPECT_EQ(GetMusicInfo_tag(home.stdPath("missing.mp3").c_str(), &r), -2);

    // The only dot lies in a folder name: no extension from the table, no usable tag.
    const std::string inFolder = fixture(QStringLiteral("a.b/track"), 1.0, QStringLiteral("mp3"));
    EXPECT_EQ(GetMusicInfo_tag(inFolder.c_str(), &r), -4);
    EXPECT_EQ(r.Location, QString::fromStdString(inFolder));   // set before the file is opened
    EXPECT_FALSE(r.Size.isEmpty());
    EXPECT_EQ(HasMusicArtwork_tag(inFolder.c_str()), -3);
    const std::string noDot = fixture(QStringLiteral("nodot"), 1.0, QStringLiteral("mp3"));
    EXPECT_EQ(GetMusicInfo_tag(noDot.c_str(), &r), -4);
    const std::string ogg = fixture(QStringLiteral("song.ogg"), 1.0, QStringLiteral("wav"));
    EXPECT_EQ(GetMusicInfo_tag(ogg.c_str(), &r), -4);

    // A file of a known extension that TagLib cannot read.
    const QString junk = home.path(QStringLiteral("junk.m4a"));
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not an mp4 file at all");
    f.close();
    EXPECT_EQ(GetMusicInfo_tag(u8(junk).c_str(), &r), -3);
    EXPECT_EQ(HasMusicArtwork_tag(u8(junk).c_str()), -2);
    void* data = nullptr;
    int length = 0;
    EXPECT_EQ(GetMusicArtwork_tag(u8(junk).c_str(), &data, &length), -3);
    EXPECT_EQ(GetMusicArtwork_tag(home.stdPath("missing.mp3").c_str(), &data, &length), -1);
    EXPECT_EQ(GetMusicArtwork_tag(u8(junk).c_str(), nullptr, &length), -2);
}

TEST_F(TagIo, PictureOnlyId3v2FallsBackToId3v1)
{
    const std::string path = fixture(QStringLiteral("v1.mp3"));
    {
        TagLib::MPEG::File f(path.c_str());
        f.strip();
        auto* apic = new TagLib::ID3v2::AttachedPictureFrame;
        apic->setMimeType("image/jpeg");
        apic->setPicture(TagLib::ByteVector(kJpeg.data(), static_cast<unsigned>(kJpeg.size())));
        f.ID3v2Tag(true)->addFrame(apic);
        f.ID3v1Tag(true)->setTitle("Title from v1");
        f.ID3v1Tag(true)->setArtist("Artist from v1");
        ASSERT_TRUE(f.save(TagLib::MPEG::File::AllTags, TagLib::File::StripOthers,
                           TagLib::ID3v2::v4, TagLib::File::DoNotDuplicate));
    }
    tagMMusicInfo r;
    EXPECT_EQ(GetMusicInfo_tag(path.c_str(), &r), 0);
    EXPECT_EQ(r.Name, QStringLiteral("Title from v1"));
    EXPECT_EQ(r.Artist, QStringLiteral("Artist from v1"));
    EXPECT_EQ(HasMusicArtwork_tag(path.c_str()), 0);
    void* data = nullptr;
    int length = 0;
    EXPECT_EQ(GetMusicArtwork_tag(path.c_str(), &data, &length), 1);   // ID3v1 holds no pictures
    EXPECT_EQ(data, nullptr);
}

TEST_F(TagIo, TitleFallbackAndYearZero)
{
    struct Row {
        const char* file;
        const char* title;
        const char* expected;
    };
    const Row rows[] = {
        {"My Song.mp3", "   ", "My Song"},
        {"Other.mp3", "  x", "  x"},
        {"Untagged.mp3", nullptr, "Untagged"},
        {"back\\slash.mp3", "", "back\\slash"},   // a backslash is part of the name here
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const std::string path = fixture(QString::fromLatin1(row.file));
        if (row.title) {
            TagLib::MPEG::File f(path.c_str());
            f.ID3v2Tag(true)->setTitle(row.title);
            f.ID3v2Tag(true)->setGenre("g");   // not empty even with a blank title
            ASSERT_TRUE(f.save());
        }
        tagMMusicInfo r;
        r.Year = QStringLiteral("1984");
        EXPECT_EQ(GetMusicInfo_tag(path.c_str(), &r), 0);
        EXPECT_EQ(r.Name, QString::fromLatin1(row.expected));
        EXPECT_EQ(r.Year, QStringLiteral("1984"));   // year 0 in the file keeps the record's
    }
}

TEST_F(TagIo, DurationIsWholeSecondsInMilliseconds)
{
    struct Row {
        const char* file;
        double seconds;
        const char* expected;
    };
    for (const Row& row : {Row{"a.wav", 2.7, "2000"}, Row{"b.wav", 0.4, "0"},
                           Row{"c.flac", 3.2, "3000"}}) {
        SCOPED_TRACE(row.file);
        const std::string path = fixture(QString::fromLatin1(row.file), row.seconds);
        tagMMusicInfo r;
        GetMusicInfo_tag(path.c_str(), &r);   // FLAC: no ID3v2 tag, -4, yet duration is read
        EXPECT_EQ(r.TotalTime, QString::fromLatin1(row.expected));
    }
}

TEST_F(TagIo, WritingKeepsExistingValuesAndSkipsEmptyOnes)
{
    const std::string path = fixture(QStringLiteral("w.mp3"));
    tagMMusicInfo first = fields(path);
    first.Genre = QStringLiteral("Jazz");
    first.Year = QStringLiteral("2001");
    ASSERT_EQ(SetMusicInfo_tag(&first, kAllFields), 0);

    tagMMusicInfo second = fields(path);
    second.Name.clear();                        // never clears the title
    second.Artist = QStringLiteral("New artist");
    second.Genre = QStringLiteral("Rock");      // the file has a genre: kept
    second.Year = QStringLiteral("1990");       // the file has a year: kept
    ASSERT_EQ(SetMusicInfo_tag(&second, kAllFields), 0);
    tagMMusicInfo r;
    ASSERT_EQ(GetMusicInfo_tag(path.c_str(), &r), 0);
    EXPECT_EQ(r.Name, first.Name);
    EXPECT_EQ(r.Artist, QStringLiteral("New artist"));
    EXPECT_EQ(r.Genre, QStringLiteral("Jazz"));
    EXPECT_EQ(r.Year, QStringLiteral("2001"));

    // Only the genre bit, on a file without a genre; an unparsable year is not written.
    const std::string other = fixture(QStringLiteral("g.mp3"));
    tagMMusicInfo g = fields(other);
    g.Year = QStringLiteral("-5");
    ASSERT_EQ(SetMusicInfo_tag(&g, MM_ATTR_GENRE | MM_ATTR_YEAR), 0);
    tagMMusicInfo gr;
    ASSERT_EQ(GetMusicInfo_tag(other.c_str(), &gr), 0);
    EXPECT_EQ(gr.Genre, g.Genre);
    EXPECT_TRUE(gr.Year.isEmpty());
    EXPECT_EQ(gr.Name, QStringLiteral("g"));   // the title was not among the bits

    // Artwork only, or no record: nothing is opened.
    tagMMusicInfo nowhere;
    nowhere.Location = QString::fromStdString(home.stdPath("missing.mp3"));
    EXPECT_EQ(SetMusicInfo_tag(&nowhere, MM_ATTR_ARTWORK), 0);
    EXPECT_EQ(SetMusicInfo_tag(&nowhere, MM_ATTR_NAME), -2);
    EXPECT_EQ(SetMusicInfo_tag(nullptr, MM_ATTR_NAME), -1);
}

TEST_F(TagIo, PictureKindFollowsTheBytes)
{
    const std::string mp3 = fixture(QStringLiteral("p.mp3"));
    std::string bmp = kBmp;
    const int n = static_cast<int>(bmp.size());
    EXPECT_EQ(SetMusicArtwork_tag(mp3.c_str(), bmp.data(), n, CPICTURE_BMP), -7);
    EXPECT_EQ(SetMusicArtwork_tag(mp3.c_str(), bmp.data(), n, CPICTURE_JPEG), -7);  // bytes win
    EXPECT_EQ(HasMusicArtwork_tag(mp3.c_str()), 0);
    EXPECT_EQ(SetMusicArtwork_tag(mp3.c_str(), nullptr, n, CPICTURE_JPEG), -1);
    EXPECT_EQ(SetMusicArtwork_tag(mp3.c_str(), bmp.data(), 0, CPICTURE_JPEG), -1);
    EXPECT_EQ(SetMusicArtwork_tag(home.stdPath("missing.mp3").c_str(), bmp.data(), n,
                                  CPICTURE_JPEG), -2);

    // PNG bytes handed in as JPEG are stored as PNG.
    std::string png = kPng;
    ASSERT_EQ(SetMusicArtwork_tag(mp3.c_str(), png.data(), static_cast<int>(png.size()),
                                  CPICTURE_JPEG), 0);
    {
        TagLib::MPEG::File f(mp3.c_str());
        const auto frames = f.ID3v2Tag()->frameList("APIC");
        ASSERT_EQ(frames.size(), 1u);
        auto* apic = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frames.front());
        ASSERT_NE(apic, nullptr);
        EXPECT_EQ(apic->mimeType(), TagLib::String("image/png"));
    }

    const std::string m4a = fixture(QStringLiteral("p.m4a"));
    std::string unknown("no signature here");
    EXPECT_EQ(SetMusicArtwork_tag(m4a.c_str(), unknown.data(), static_cast<int>(unknown.size()),
                                  static_cast<CPICTURE_TYPE>(4)), -9);
    ASSERT_EQ(SetMusicArtwork_tag(m4a.c_str(), bmp.data(), n, CPICTURE_BMP), 0);
    TagLib::MP4::File f(m4a.c_str());
    const TagLib::MP4::CoverArtList covers = f.tag()->item("covr").toCoverArtList();
    ASSERT_EQ(covers.size(), 1u);
    EXPECT_EQ(covers.front().format(), TagLib::MP4::CoverArt::BMP);
}

// ---- 8-bit text ----

TEST_F(TagIo, EightBitTextFollowsTheLocale)
{
    const std::string path = fixture(QStringLiteral("latin.mp3"));
    const std::string longPath = fixture(QStringLiteral("long.mp3"));
    const std::string jpPath = fixture(QStringLiteral("jp.mp3"));
    const std::string utf8Path = fixture(QStringLiteral("utf8bytes.mp3"));
    const QString eAcute = QString(QChar(0xE9));
    // The bytes C3 A9 are UTF-8 for e acute: only a re-decoding through UTF-8 would join them.
    const QString utf8Bytes = QStringLiteral("\u00C3\u00A9");
    const QString longText(600, QChar(0xE9));          // 1200 bytes once in UTF-8
    const QString japanese = QStringLiteral("\u65E5\u672C\u00E9");
    auto writeLatin1Title = [](const std::string& p, const QString& title) {
        TagLib::MPEG::File f(p.c_str());
        TagLib::ID3v2::Tag* tag = f.ID3v2Tag(true);
        auto* frame = new TagLib::ID3v2::TextIdentificationFrame("TIT2", TagLib::String::Latin1);
        frame->setText(TagLib::String(title.toStdWString()));
        tag->removeFrames("TIT2");
        tag->addFrame(frame);
        return f.save();
    };
    ASSERT_TRUE(writeLatin1Title(path, eAcute));
    ASSERT_TRUE(writeLatin1Title(longPath, longText));
    ASSERT_TRUE(writeLatin1Title(utf8Path, utf8Bytes));
    {
        TagLib::MPEG::File f(jpPath.c_str());
        f.ID3v2Tag(true)->setTitle(TagLib::String(japanese.toStdWString()));
        ASSERT_TRUE(f.save());
    }
    struct Row {
        const char* locale;
        QString expected;
        QString expectedUtf8Bytes;
    };
    const Row rows[] = {
        {"C.UTF-8", eAcute, utf8Bytes},                       // UTF-8: never re-decoded
        {"fr_FR.ISO-8859-1", eAcute, utf8Bytes},              // Western: through Windows-1252
        {"ru_RU.KOI8-R", QString(QChar(0x0418)),              // KOI8-R: Cyrillic and a box line
         QStringLiteral("\u0446\u2558")},
        {"C", eAcute, utf8Bytes},                             // ASCII: not in the table, as read
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.locale);
        ScopedEnv lcAll("LC_ALL", row.locale);
        tagMMusicInfo r;
        ASSERT_EQ(GetMusicInfo_tag(path.c_str(), &r), 0);
        EXPECT_EQ(r.Name, row.expected);
        tagMMusicInfo u;
        ASSERT_EQ(GetMusicInfo_tag(utf8Path.c_str(), &u), 0);
        EXPECT_EQ(u.Name, row.expectedUtf8Bytes);
        tagMMusicInfo l;
        ASSERT_EQ(GetMusicInfo_tag(longPath.c_str(), &l), 0);
        EXPECT_EQ(l.Name, longText);                // too long once converted: as read
        tagMMusicInfo j;
        ASSERT_EQ(GetMusicInfo_tag(jpPath.c_str(), &j), 0);
        EXPECT_EQ(j.Name, japanese);                // beyond U+00FF: never re-decoded
    }
}

// In a UTF-8 locale the texts are TagLib's own, exactly as its UTF-8 gives them: characters
// beyond U+FFFF, a byte-order mark in front or inside, the last BMP characters, a NUL.
TEST_F(TagIo, UnicodeTextsReadAsTagLibDecodesThem)
{
    const std::u16string texts[] = {
        u"plain", u"Caf\u00E9 \u65E5\u672C \u0416", u"\U0001F3B5 \U0001D11E", u"\uFEFFlead",
        u"in\uFEFFside", u"\uFFFD\uFFFE\uFFFF", u"nul\u0000end", u"\uFEFF",
    };
    ScopedEnv lcAll("LC_ALL", "C.UTF-8");
    int k = 0;
    for (const std::u16string& text : texts) {
        for (const TagLib::String::Type encoding : {TagLib::String::UTF16, TagLib::String::UTF8}) {
            SCOPED_TRACE(k);
            const std::string path = fixture(QStringLiteral("u%1.mp3").arg(k++));
            const TagLib::String value(std::wstring(text.begin(), text.end()));
            {
                TagLib::MPEG::File f(path.c_str());
                TagLib::ID3v2::Tag* tag = f.ID3v2Tag(true);
                for (const char* id : {"TIT2", "TPE1"}) {
                    auto* frame = new TagLib::ID3v2::TextIdentificationFrame(id, encoding);
                    frame->setText(value);
                    tag->addFrame(frame);
                }
                ASSERT_TRUE(f.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers,
                                   encoding == TagLib::String::UTF8 ? TagLib::ID3v2::v4
                                                                    : TagLib::ID3v2::v3));
            }
            TagLib::MPEG::File f(path.c_str());
            const std::string reference = f.ID3v2Tag()->artist().to8Bit(true);
            tagMMusicInfo r;
            ASSERT_EQ(GetMusicInfo_tag(path.c_str(), &r), 0);
            const QString expected
                = QString::fromUtf8(reference.data(), static_cast<qsizetype>(reference.size()));
            EXPECT_EQ(r.Artist, expected);
            EXPECT_EQ(r.Artist.isNull(), expected.isNull());
        }
    }
}

// A file's tags and properties are read as TagLib reads them through its own file stream, also
// where the reads run far apart: a picture larger than any read-ahead, a tag at the file's end,
// an MP4 index behind the audio, a file cut short.
TEST_F(TagIo, ReadsWhatTagLibsOwnFileReadsFarApart)
{
    ScopedEnv lcAll("LC_ALL", "C.UTF-8");
    std::string bigPicture = kJpeg;
    bigPicture.insert(kJpeg.size() - 2, std::string(300 * 1024, '\x5A'));
    const auto picture = TagLib::ByteVector(bigPicture.data(), static_cast<unsigned>(bigPicture.size()));
    const auto setTexts = [](TagLib::Tag* tag, const char* title) {
        tag->setTitle(TagLib::String(title, TagLib::String::UTF8));
        tag->setArtist("Artist");
        tag->setAlbum("Album");
        tag->setGenre("Genre");
        tag->setYear(1987);
    };
    struct Row {
        const char* name;
        const char* format;
        std::function<void(const std::string&)> tag;
        int code;
    };
    const Row rows[] = {
        {"cover.mp3", "mp3", [&](const std::string& path) {
             TagLib::MPEG::File f(path.c_str());
             setTexts(f.ID3v2Tag(true), "Big cover \u00FC");
             auto* frame = new TagLib::ID3v2::AttachedPictureFrame;
             frame->setMimeType("image/jpeg");
             frame->setPicture(picture);
             f.ID3v2Tag()->addFrame(frame);
             ASSERT_TRUE(f.save(TagLib::MPEG::File::ID3v2));
         }, 1},
        {"end.mp3", "mp3", [&](const std::string& path) {
             TagLib::MPEG::File f(path.c_str());
             setTexts(f.ID3v1Tag(true), "At the end");
             ASSERT_TRUE(f.save(TagLib::MPEG::File::ID3v1));
         }, 0},
        {"ape.mp3", "mp3", [&](const std::string& path) {
             TagLib::MPEG::File f(path.c_str());
             setTexts(f.APETag(true), "APE at the end");
             ASSERT_TRUE(f.save(TagLib::MPEG::File::APE));
         }, 0},
        {"cover.m4a", "m4a", [&](const std::string& path) {
             TagLib::MP4::File f(path.c_str());
             setTexts(f.tag(), "Index behind the audio");
             TagLib::MP4::CoverArtList covers;
             covers.append(TagLib::MP4::CoverArt(TagLib::MP4::CoverArt::JPEG, picture));
             f.tag()->setItem("covr", TagLib::MP4::Item(covers));
             ASSERT_TRUE(f.save());
         }, 1},
        {"cut.mp3", "mp3", [&](const std::string& path) {
             {
                 TagLib::MPEG::File f(path.c_str());
                 setTexts(f.ID3v2Tag(true), "Cut short");
                 ASSERT_TRUE(f.save(TagLib::MPEG::File::ID3v2));
             }
             ASSERT_EQ(::truncate(path.c_str(), QFileInfo(QString::fromStdString(path)).size() / 3), 0);
         }, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = fixture(QString::fromLatin1(row.name), 30.0, QString::fromLatin1(row.format));
        row.tag(path);

        tagMMusicInfo r;
        ASSERT_EQ(GetMusicInfo_tag(path.c_str(), &r), row.code);
        const TagLib::FileRef ref(path.c_str(), true, TagLib::AudioProperties::Average);
        ASSERT_FALSE(ref.isNull());
        const auto text = [](const TagLib::String& s) { return QString::fromStdString(s.to8Bit(true)); };
        EXPECT_EQ(r.Name, text(ref.tag()->title()));
        EXPECT_EQ(r.Artist, text(ref.tag()->artist()));
        EXPECT_EQ(r.Album, text(ref.tag()->album()));
        EXPECT_EQ(r.Genre, text(ref.tag()->genre()));
        EXPECT_EQ(r.Year, QString::number(ref.tag()->year()));
        EXPECT_EQ(r.TotalTime, QString::number(ref.audioProperties()->lengthInSeconds() * 1000));
        EXPECT_EQ(r.Bitrate, QString::number(ref.audioProperties()->bitrate()));
        EXPECT_EQ(r.Size, QString::number(QFileInfo(QString::fromStdString(path)).size()));
    }
}

// A FIFO or a folder under a music file's name is not a file to read: refused at once, where
// opening the FIFO used to wait for a writer that never comes.
TEST_F(TagIo, ANameThatIsNoFileIsRefusedWithoutWaiting)
{
    const std::string fifo = home.stdPath("pipe.mp3");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = home.stdPath("folder.m4a");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    for (const std::string& path : {fifo, folder}) {
        SCOPED_TRACE(path);
        auto read = std::async(std::launch::async, [path] {
            tagMMusicInfo r;
            return GetMusicInfo_tag(path.c_str(), &r);
        });
        const bool answered = read.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        if (!answered) {
            // A writer lets the waiting open go on, so the test ends.
            const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        EXPECT_TRUE(answered);
        EXPECT_EQ(read.get(), -3);
    }
}

TEST(ConvertToUTF8, Table)
{
    char in[] = "\xE9t\xE9";
    char out[16];
    EXPECT_EQ(ConvertToUTF8(0x12345, in, out, sizeof out), -1);
    ASSERT_EQ(ConvertToUTF8(0, in, out, sizeof out), 5);
    EXPECT_STREQ(out, "\xC3\xA9t\xC3\xA9");
    char gb[] = "\xC4\xE3";                                   // one GB18030 character
    ASSERT_EQ(ConvertToUTF8(0x19, gb, out, sizeof out), 3);
    EXPECT_STREQ(out, "\xE4\xBD\xA0");
    EXPECT_LT(ConvertToUTF8(0x19, in, out, sizeof out), 0);      // ends inside a character
    char small[4];
    EXPECT_LT(ConvertToUTF8(0, in, small, sizeof small), 0);
    char exact[5];                                              // fills the area exactly
    ASSERT_EQ(ConvertToUTF8(0, in, exact, sizeof exact), 5);
    EXPECT_EQ(std::string(exact, 5), "\xC3\xA9t\xC3\xA9");
    char bad[] = "\xC3";
    EXPECT_LT(ConvertToUTF8(0x8000100, bad, out, sizeof out), 0);   // invalid UTF-8 is refused
    EXPECT_EQ(g_nCodePageCount, 38u);
}

// ---- saves that fail ----

// Runs fn without root's right to write anywhere: as the unprivileged user "nobody" in a child
// process when the tests run as root. Returns fn's result.
int asUnprivileged(const std::function<int()>& fn)
{
    if (geteuid() != 0)
        return fn();
    const pid_t pid = fork();
    if (pid == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(255);
        _exit(fn() + 128);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) == 255)
        return 1000;
    return WEXITSTATUS(status) - 128;
}

// The save in memory and, for files above the limit, through a copy on disk.
class TagSave : public TagIo, public ::testing::WithParamInterface<long long> {
protected:
    void SetUp() override { m_llPrevious = SetTagSaveInMemoryLimit(GetParam()); }
    void TearDown() override { SetTagSaveInMemoryLimit(m_llPrevious); }

private:
    long long m_llPrevious = 0;
};
INSTANTIATE_TEST_SUITE_P(Ways, TagSave, ::testing::Values(128LL << 20, 0LL),
                         [](const auto& p) { return p.param ? "InMemory" : "ThroughACopy"; });

TEST_P(TagSave, SaveToReadOnlyFileReportsFailure)
{
    const std::string path = fixture(QStringLiteral("ro.mp3"));
    ASSERT_EQ(::chmod(u8(home.root()).c_str(), 0755), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    const tagMMusicInfo in = fields(path);
    EXPECT_EQ(asUnprivileged([&] { return SetMusicInfo_tag(&in, kAllFields); }), -5);
    std::string jpeg = kJpeg;
    EXPECT_EQ(asUnprivileged([&] {
        return SetMusicArtwork_tag(path.c_str(), jpeg.data(), static_cast<int>(jpeg.size()),
                                   CPICTURE_JPEG);
    }), -5);
    tagMMusicInfo r;
    ASSERT_EQ(GetMusicInfo_tag(path.c_str(), &r), 0);
    EXPECT_EQ(r.Name, QStringLiteral("ro"));   // nothing was written
    EXPECT_EQ(HasMusicArtwork_tag(path.c_str()), 0);
}

// ---- damaged files and the checked copy ----

QByteArray readBytes(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeBytes(const std::string& path, const QByteArray& bytes)
{
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Runs fn in a child process that may grow no file beyond 16 MiB and is killed after 60 s, so
// a save that loops and grows a file fails the test instead of hanging or filling the disk.
// Returns fn's result, or 1000 + the signal that ended the child.
int bounded(const std::function<int()>& fn)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const rlimit cap{16 << 20, 16 << 20};
        setrlimit(RLIMIT_FSIZE, &cap);
        alarm(60);
        _exit(fn() + 128);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return 2000;
    if (WIFSIGNALED(status))
        return 1000 + WTERMSIG(status);
    return WEXITSTATUS(status) - 128;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// An ID3v2 header claiming more bytes than the file holds, not at the file's start: the save
// must neither write outside its buffers nor change the file unless the result reads back.
TEST_P(TagSave, TagClaimingMoreBytesThanTheFileHoldsIsSavedSafely)
{
    const QByteArray cases[] = {
        QByteArray("9b ID3\0Mb\n\xff\xfb", 12),
        QByteArray("fLaC\0\0\0co@RIFF\x01\x16\x01\xf4" "co64\0\xf0/ID3\x04\0\0zzz", 34),
    };
    const QString folder = home.path(QStringLiteral("claims"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::string path = u8(folder) + "/track.mp3";
    for (const QByteArray& bytes : cases) {
        ASSERT_TRUE(writeBytes(path, bytes));
        tagMMusicInfo read;
        GetMusicInfo_tag(path.c_str(), &read);
        tagMMusicInfo in = fields(path);
        in.Name = QStringLiteral("Tïtle ") + read.Name.left(64);
        in.Artist = QStringLiteral("Артист");
        in.Album = QStringLiteral("アルバム");
        const int rc = bounded([&] { return SetMusicInfo_tag(&in, kAllFields); });
        // One of the save's own results; a sanitizer's report ends the child with another.
        EXPECT_TRUE(rc >= -5 && rc <= 0) << "the save ended with " << rc;
        if (rc != 0) {
            EXPECT_EQ(readBytes(path), bytes);
        }
        EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("track.mp3")});
    }
}

TEST_P(TagSave, DamagedChunkOffsetTableIsRefusedAndTheFileUntouched)
{
    const std::string path = fixture(QStringLiteral("damaged/song.m4a"));
    QByteArray bytes = readBytes(path);
    const qsizetype at = bytes.indexOf("stco");
    ASSERT_GT(at, 4);
    // After the name: 4 bytes of version and flags, then the entry count.
    qToBigEndian<quint32>(0xF8000001u, bytes.data() + at + 8);
    ASSERT_TRUE(writeBytes(path, bytes));
    EXPECT_EQ(melodrix::mp4::CheckOffsetTables(path.c_str()), melodrix::mp4::OffsetTables::DoNotFit);

    const tagMMusicInfo in = fields(path);
    EXPECT_EQ(bounded([&] { return SetMusicInfo_tag(&in, kAllFields); }), -5);
    EXPECT_EQ(readBytes(path), bytes);
    std::string jpeg = kJpeg;
    EXPECT_EQ(bounded([&] {
        return SetMusicArtwork_tag(path.c_str(), jpeg.data(), static_cast<int>(jpeg.size()),
                                   CPICTURE_JPEG);
    }), -5);
    EXPECT_EQ(readBytes(path), bytes);
    EXPECT_EQ(entriesOf(home.path(QStringLiteral("damaged"))), QStringList{QStringLiteral("song.m4a")});
}

TEST_P(TagSave, SaveReplacesTheFileThroughACheckedCopy)
{
    const std::string path = fixture(QStringLiteral("saved/song.m4a"));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const QString link = home.path(QStringLiteral("saved/link.m4a"));
    ASSERT_TRUE(QFile::link(QString::fromStdString(path), link));
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    tagMMusicInfo in = fields(path);
    in.Location = link;   // a save through a link replaces the file, never the link
    ASSERT_EQ(SetMusicInfo_tag(&in, kAllFields), 0);
    // A new file renamed into place. Each save is compared with the file it replaced, which still
    // existed while the copy was made (the first file's inode may be reused once it is gone).
    struct stat tagged {};
    ASSERT_EQ(::stat(path.c_str(), &tagged), 0);
    EXPECT_NE(tagged.st_ino, before.st_ino);
    std::string jpeg = kJpeg;
    ASSERT_EQ(SetMusicArtwork_tag(link.toUtf8().constData(), jpeg.data(),
                                  static_cast<int>(jpeg.size()), CPICTURE_JPEG),
              0);

    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_NE(after.st_ino, tagged.st_ino);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    tagMMusicInfo r;
    EXPECT_EQ(GetMusicInfo_tag(path.c_str(), &r), 1);
    EXPECT_EQ(r.Name, in.Name);
    EXPECT_EQ(entriesOf(home.path(QStringLiteral("saved"))),
              (QStringList{QStringLiteral("link.m4a"), QStringLiteral("song.m4a")}));
}

TEST_P(TagSave, BatchPutsEveryFileInPlaceAtTheCommit)
{
    QStringList names{QStringLiteral("a.mp3"), QStringLiteral("b.m4a"), QStringLiteral("c.mp3")};
    std::vector<std::string> paths;
    std::vector<QByteArray> before;
    for (const QString& name : names) {
        paths.push_back(fixture(QStringLiteral("batch/") + name));
        before.push_back(readBytes(paths.back()));
    }
    OpenTagSaveBatch();
    ASSERT_TRUE(TagSaveBatchOpen());
    for (const std::string& path : paths) {
        const tagMMusicInfo in = fields(path);
        EXPECT_EQ(SetMusicInfo_tag(&in, kAllFields), 0);
    }
    // A second save of a staged file builds on the staged one.
    std::string jpeg = kJpeg;
    EXPECT_EQ(SetMusicArtwork_tag(paths[1].c_str(), jpeg.data(), static_cast<int>(jpeg.size()),
                                  CPICTURE_JPEG),
              0);
    for (size_t i = 0; i < paths.size(); ++i)
        EXPECT_EQ(readBytes(paths[i]), before[i]);   // nothing in place before the commit

    EXPECT_EQ(CommitTagSaves(), std::vector<std::string>());
    EXPECT_FALSE(TagSaveBatchOpen());
    for (size_t i = 0; i < paths.size(); ++i) {
        tagMMusicInfo r;
        EXPECT_EQ(GetMusicInfo_tag(paths[i].c_str(), &r), i == 1 ? 1 : 0);
        EXPECT_EQ(r.Name, QStringLiteral("Title ü"));
        EXPECT_EQ(r.Artist, QStringLiteral("Artist"));
    }
    names.sort();
    EXPECT_EQ(entriesOf(home.path(QStringLiteral("batch"))), names);
}

TEST_P(TagSave, HandedOverBatchLandsAndALaterSaveOfItsFileBuildsOnIt)
{
    const std::string a = fixture(QStringLiteral("handed/a.mp3"));
    const std::string b = fixture(QStringLiteral("handed/b.m4a"));
    EXPECT_TRUE(HandOverTagSaves().empty());   // no batch open: nothing happens
    EXPECT_FALSE(TagSaveBatchOpen());
    OpenTagSaveBatch();
    for (const std::string& path : {a, b}) {
        const tagMMusicInfo in = fields(path);
        EXPECT_EQ(SetMusicInfo_tag(&in, kAllFields), 0);
    }
    EXPECT_TRUE(HandOverTagSaves().empty());
    EXPECT_TRUE(TagSaveBatchOpen());   // the next batch is open at once
    // A file of the batch in the helper's hands is edited once it is in place.
    std::string jpeg = kJpeg;
    EXPECT_EQ(SetMusicArtwork_tag(b.c_str(), jpeg.data(), static_cast<int>(jpeg.size()), CPICTURE_JPEG), 0);
    EXPECT_EQ(HasMusicArtwork_tag(b.c_str()), 0);   // staged in the new batch
    EXPECT_TRUE(CommitTagSaves().empty());
    EXPECT_FALSE(TagSaveBatchOpen());
    for (const std::string& path : {a, b}) {
        tagMMusicInfo r;
        EXPECT_EQ(GetMusicInfo_tag(path.c_str(), &r), path == b ? 1 : 0);
        EXPECT_EQ(r.Artist, QStringLiteral("Artist"));
    }
    EXPECT_EQ(entriesOf(home.path(QStringLiteral("handed"))),
              (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.m4a")}));
}

TEST_P(TagSave, AWriteFailingInABatchLeavesItsOriginalAndTheOthers)
{
    // The middle file is larger than a full disk lets a process write.
    const std::vector<std::string> paths{fixture(QStringLiteral("full/a.mp3")),
                                         fixture(QStringLiteral("full/b.mp3"), 30.0),
                                         fixture(QStringLiteral("full/c.mp3"))};
    const QByteArray middle = readBytes(paths[1]);
    ASSERT_GT(middle.size(), 128 << 10);
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);   // a write past the limit fails with EFBIG, as on a full disk
        const rlimit cap{128 << 10, 128 << 10};
        setrlimit(RLIMIT_FSIZE, &cap);
        alarm(60);
        OpenTagSaveBatch();
        int results = 0;
        for (size_t i = 0; i < paths.size(); ++i) {
            const tagMMusicInfo in = fields(paths[i]);
            results |= (SetMusicInfo_tag(&in, kAllFields) == (i == 1 ? -5 : 0) ? 1 : 0) << i;
        }
        results |= (CommitTagSaves().empty() ? 1 : 0) << 3;
        _exit(results);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0xF);
    EXPECT_EQ(readBytes(paths[1]), middle);
    for (size_t i : {0, 2}) {
        tagMMusicInfo r;
        EXPECT_EQ(GetMusicInfo_tag(paths[i].c_str(), &r), 0);
        EXPECT_EQ(r.Name, QStringLiteral("Title ü"));
    }
    EXPECT_EQ(entriesOf(home.path(QStringLiteral("full"))),
              (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), QStringLiteral("c.mp3")}));
}

// An MP3 save changes the tags and never the audio frames, whatever tags the file held before:
// each row prepares the file's tags with TagLib, then all fields and a picture are saved.
// A new file goes over its original only while the original is the file that was read: another
// program's edit since, or another file renamed into its place, stays, and the save counts failed.
TEST_P(TagSave, ACopyGoesOnlyOverTheFileThatWasRead)
{
    const struct {
        const char* what;
        std::function<void(const std::string&)> meanwhile;
    } rows[] = {
        {"edited by another program",
         [](const std::string& path) {
             TagLib::MPEG::File other(path.c_str());
             ASSERT_TRUE(other.isValid());
             other.tag()->setTitle("Theirs");
             ASSERT_TRUE(other.save());
         }},
        {"another recording renamed over it",
         [](const std::string& path) {
             const std::string other = path + ".other";
             ASSERT_TRUE(writeBytes(other, readBytes(path) + QByteArray(4096, 'r')));
             ASSERT_EQ(::rename(other.c_str(), path.c_str()), 0);
         }},
        {"removed", [](const std::string& path) { ASSERT_EQ(::unlink(path.c_str()), 0); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string path = fixture(QStringLiteral("changed/song.mp3"));
        const std::string kept = fixture(QStringLiteral("changed/kept.mp3"));
        OpenTagSaveBatch();
        std::string cover = kJpeg + std::string(8 * 1024, 'c');   // more than the tag's room
        for (const std::string& file : {path, kept})
            EXPECT_EQ(SetMusicArtwork_tag(file.c_str(), cover.data(), static_cast<int>(cover.size()), CPICTURE_JPEG), 0);
        row.meanwhile(path);
        const QByteArray theirs = readBytes(path);
        EXPECT_EQ(CommitTagSaves(), std::vector<std::string>{path});
        EXPECT_EQ(readBytes(path), theirs);
        EXPECT_EQ(HasMusicArtwork_tag(kept.c_str()), 1);   // the rest of the batch lands
        QStringList left = entriesOf(home.path(QStringLiteral("changed")));
        left.removeAll(QStringLiteral("song.mp3"));
        EXPECT_EQ(left, QStringList{QStringLiteral("kept.mp3")});
        ASSERT_TRUE(QDir(home.path(QStringLiteral("changed"))).removeRecursively());
    }
}

TEST_P(TagSave, Mp3SaveKeepsTheAudioFramesInEveryTagLayout)
{
    const struct {
        const char* name;
        int tags;   // what TagLib writes before the save under test; 0 leaves ffmpeg's file
    } rows[] = {
        {"as made", 0},
        {"id3v2", TagLib::MPEG::File::ID3v2},
        {"id3v1 only", TagLib::MPEG::File::ID3v1},
        {"ape and id3v1", TagLib::MPEG::File::APE | TagLib::MPEG::File::ID3v1},
        {"all three", TagLib::MPEG::File::AllTags},
    };
    const auto frames = [](const std::string& path) {
        TagLib::MPEG::File f(path.c_str(), false);
        const long first = f.firstFrameOffset();
        const long last = f.lastFrameOffset();
        return first >= 0 && last > first ? readBytes(path).mid(first, last - first) : QByteArray();
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = fixture(QStringLiteral("layouts/%1.mp3").arg(QString::fromLatin1(row.name)));
        if (row.tags) {
            TagLib::MPEG::File f(path.c_str(), false);
            for (TagLib::Tag* t : {static_cast<TagLib::Tag*>(f.ID3v2Tag(true)), static_cast<TagLib::Tag*>(f.ID3v1Tag(true)),
                                   static_cast<TagLib::Tag*>(f.APETag(true))})
                t->setComment("before");
            ASSERT_TRUE(f.save(row.tags, TagLib::File::StripOthers, TagLib::ID3v2::v4, TagLib::File::DoNotDuplicate));
        }
        const QByteArray audio = frames(path);
        ASSERT_GT(audio.size(), 1000);
        const tagMMusicInfo in = fields(path);
        ASSERT_EQ(SetMusicInfo_tag(&in, kAllFields), 0);
        std::string jpeg = kJpeg;
        ASSERT_EQ(SetMusicArtwork_tag(path.c_str(), jpeg.data(), static_cast<int>(jpeg.size()), CPICTURE_JPEG), 0);
        EXPECT_EQ(frames(path), audio);
        tagMMusicInfo r;
        EXPECT_EQ(GetMusicInfo_tag(path.c_str(), &r), 1);
        EXPECT_EQ(r.Name, in.Name);
        EXPECT_EQ(r.Artist, in.Artist);
        EXPECT_EQ(r.Year, in.Year);
    }
}

// Atom layouts built by hand: each row is a file and whether its offset tables fit.
QByteArray atom(const char* name, const QByteArray& body)
{
    QByteArray a(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(8 + body.size()), a.data());
    return a + QByteArray(name, 4) + body;
}

QByteArray offsets(quint32 count, int stored, int entrySize = 4)
{
    QByteArray body(8, '\0');
    qToBigEndian<quint32>(count, body.data() + 4);
    return body + QByteArray(stored * entrySize, '\x01');
}

QByteArray nested(const QByteArray& table)
{
    return atom("ftyp", "M4A \0\0\0\0") + atom("moov", atom("trak", atom("mdia", atom("minf", atom("stbl", table)))));
}

TEST_F(TagIo, OffsetTablesMustFitTheirAtoms)
{
    using melodrix::mp4::OffsetTables;
    QByteArray pastEnd = nested(atom("stco", offsets(2, 2)));
    pastEnd.chop(4);   // the table's atom runs past the end of the file
    QByteArray wide = atom("moov", QByteArray::fromHex("00000001") + "stco" + QByteArray::fromHex("0000000000000018") + offsets(0, 0));
    QByteArray deep = atom("stco", offsets(0, 0));
    for (int i = 0; i < 40; ++i)
        deep = atom("moov", deep);
    const struct {
        const char* what;
        QByteArray file;
        OffsetTables expected;
    } rows[] = {
        {"fitting stco", nested(atom("stco", offsets(3, 3))), OffsetTables::Fit},
        {"fitting co64", nested(atom("co64", offsets(3, 3, 8))), OffsetTables::Fit},
        {"count past the atom", nested(atom("stco", offsets(4, 3))), OffsetTables::DoNotFit},
        {"huge count", nested(atom("stco", offsets(0xF8000001u, 1))), OffsetTables::DoNotFit},
        {"co64 count of 4-byte entries", nested(atom("co64", offsets(3, 3))), OffsetTables::DoNotFit},
        {"table past the file", pastEnd, OffsetTables::DoNotFit},
        {"table with a 64-bit size", wide, OffsetTables::DoNotFit},
        {"too deep", deep, OffsetTables::Unreadable},
        {"table outside the containers", atom("free", atom("stco", offsets(9, 0))), OffsetTables::Fit},
        {"empty file", QByteArray(), OffsetTables::Fit},
    };
    const int fd = ::open(home.path(QStringLiteral("atoms.m4a")).toUtf8().constData(),
                          O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(ftruncate(fd, 0), 0);
        ASSERT_EQ(pwrite(fd, row.file.constData(), static_cast<size_t>(row.file.size()), 0), row.file.size());
        EXPECT_EQ(melodrix::mp4::CheckOffsetTables(fd, static_cast<uint64_t>(row.file.size())), row.expected);
        // The same bytes held in memory.
        EXPECT_EQ(melodrix::mp4::CheckOffsetTables(static_cast<const void*>(row.file.constData()),
                                                   static_cast<uint64_t>(row.file.size())),
                  row.expected);
    }
    close(fd);
    EXPECT_EQ(melodrix::mp4::CheckOffsetTables(-1, 0), OffsetTables::Unreadable);
    EXPECT_EQ(melodrix::mp4::CheckOffsetTables(static_cast<const char*>(nullptr)), OffsetTables::Unreadable);
}

// ---- size-keeping edits written into the file itself ----

class TagSaveInPlace : public TagIo {
protected:
    void SetUp() override
    {
        journal = home.path(QStringLiteral("data/tagsaves"));
        ASSERT_TRUE(QDir().mkpath(home.path(QStringLiteral("data"))));
        ASSERT_EQ(SetTagSaveJournalFolder(u8(journal)), 0);
    }
    void TearDown() override { SetTagSaveJournalFolder(std::string()); }
    QString journal;
};

// The size of the ID3v2 tag the bytes start with.
int id3v2Size(const QByteArray& bytes)
{
    int size = 0;
    for (int i = 6; i < 10; ++i)
        size = (size << 7) | (static_cast<unsigned char>(bytes[i]) & 0x7F);
    return 10 + size;
}

TEST_F(TagSaveInPlace, SizeKeepingEditsGoIntoTheFileAndGrowingOnesIntoANewFile)
{
    const std::string kept = fixture(QStringLiteral("music/kept.mp3"));
    const std::string grown = fixture(QStringLiteral("music/grown.mp3"));
    for (const std::string& path : {kept, grown}) {   // a tag with room to spare, saved at once
        const tagMMusicInfo in = fields(path);
        ASSERT_EQ(SetMusicInfo_tag(&in, kAllFields), 0);
    }
    const QByteArray before = readBytes(kept);
    struct stat keptBefore {}, grownBefore {};
    ASSERT_EQ(::stat(kept.c_str(), &keptBefore), 0);
    ASSERT_EQ(::stat(grown.c_str(), &grownBefore), 0);

    OpenTagSaveBatch();
    tagMMusicInfo in = fields(kept);
    // Longer values: TagLib gives back room beyond 1 KiB, which would change the file's size.
    in.Name = QStringLiteral("Another title");
    EXPECT_EQ(SetMusicInfo_tag(&in, MM_ATTR_NAME), 0);
    in.Album = QStringLiteral("Another album");   // builds on the staged edit
    EXPECT_EQ(SetMusicInfo_tag(&in, MM_ATTR_ALBUM), 0);
    std::string cover = kJpeg + std::string(8 * 1024, 'c');   // more than the tag's room
    EXPECT_EQ(SetMusicArtwork_tag(grown.c_str(), cover.data(), static_cast<int>(cover.size()), CPICTURE_JPEG), 0);
    EXPECT_EQ(readBytes(kept), before);   // nothing written before the commit
    EXPECT_TRUE(CommitTagSaves().empty());

    struct stat keptAfter {}, grownAfter {};
    ASSERT_EQ(::stat(kept.c_str(), &keptAfter), 0);
    ASSERT_EQ(::stat(grown.c_str(), &grownAfter), 0);
    EXPECT_EQ(keptAfter.st_ino, keptBefore.st_ino);
    EXPECT_NE(grownAfter.st_ino, grownBefore.st_ino);
    const QByteArray after = readBytes(kept);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.mid(id3v2Size(before)), before.mid(id3v2Size(before)));   // the audio untouched
    tagMMusicInfo r;
    EXPECT_EQ(GetMusicInfo_tag(kept.c_str(), &r), 0);
    EXPECT_EQ(r.Name, QStringLiteral("Another title"));
    EXPECT_EQ(r.Album, QStringLiteral("Another album"));
    EXPECT_EQ(r.Artist, QStringLiteral("Artist"));
    EXPECT_EQ(HasMusicArtwork_tag(grown.c_str()), 1);
    EXPECT_TRUE(entriesOf(journal).isEmpty());
    EXPECT_EQ(entriesOf(home.path(QStringLiteral("music"))),
              (QStringList{QStringLiteral("grown.mp3"), QStringLiteral("kept.mp3")}));
}

TEST_F(TagSaveInPlace, AFileChangedBeforeTheCommitKeepsTheChange)
{
    const std::string path = fixture(QStringLiteral("music/song.mp3"));
    tagMMusicInfo in = fields(path);
    ASSERT_EQ(SetMusicInfo_tag(&in, kAllFields), 0);
    OpenTagSaveBatch();
    in.Name = QStringLiteral("Our longer title");
    EXPECT_EQ(SetMusicInfo_tag(&in, MM_ATTR_NAME), 0);
    {   // another program saves its own title in place meanwhile
        TagLib::MPEG::File other(path.c_str());
        ASSERT_TRUE(other.isValid());
        other.tag()->setTitle("Theirs");
        ASSERT_TRUE(other.save());
    }
    const QByteArray theirs = readBytes(path);
    EXPECT_EQ(CommitTagSaves(), std::vector<std::string>{path});
    EXPECT_EQ(readBytes(path), theirs);
    tagMMusicInfo r;
    EXPECT_EQ(GetMusicInfo_tag(path.c_str(), &r), 0);
    EXPECT_EQ(r.Name, QStringLiteral("Theirs"));
    EXPECT_TRUE(entriesOf(journal).isEmpty());
}

// A file with other names keeps them all when its size changes: the new tag goes into its own
// inode, in a batch and in a save of its own.
TEST_F(TagSaveInPlace, AHardLinkedFileStaysOneFileWhenItsTagGrows)
{
    for (const bool batch : {true, false}) {
        SCOPED_TRACE(batch ? "in a batch" : "alone");
        const std::string path = fixture(QStringLiteral("linked/song.mp3"));
        const std::string other = u8(home.path(QStringLiteral("linked/other name.mp3")));
        ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
        const QByteArray before = readBytes(path);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        if (batch)
            OpenTagSaveBatch();
        tagMMusicInfo in = fields(path);
        EXPECT_EQ(SetMusicInfo_tag(&in, kAllFields), 0);
        std::string cover = kJpeg + std::string(8 * 1024, 'c');
        EXPECT_EQ(SetMusicArtwork_tag(path.c_str(), cover.data(), static_cast<int>(cover.size()), CPICTURE_JPEG), 0);
        if (batch) {
            EXPECT_EQ(readBytes(path), before);
            EXPECT_TRUE(CommitTagSaves().empty());
        }
        struct stat after {};
        ASSERT_EQ(::stat(other.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, st.st_ino);
        EXPECT_EQ(after.st_nlink, 2u);
        const QByteArray now = readBytes(other);
        EXPECT_GT(now.size(), before.size());
        // The audio untouched: the frames between the ID3v2 tag and an ID3v1 tag.
        const auto audio = [](const QByteArray& bytes) {
            QByteArray frames = bytes.startsWith("ID3") ? bytes.mid(id3v2Size(bytes)) : bytes;
            return frames.size() >= 128 && frames.right(128).startsWith("TAG") ? frames.chopped(128) : frames;
        };
        EXPECT_EQ(audio(now), audio(before));
        tagMMusicInfo r;
        EXPECT_EQ(GetMusicInfo_tag(other.c_str(), &r), 1);
        EXPECT_EQ(r.Name, QStringLiteral("Title ü"));
        EXPECT_TRUE(entriesOf(journal).isEmpty());
        EXPECT_EQ(entriesOf(home.path(QStringLiteral("linked"))),
                  (QStringList{QStringLiteral("other name.mp3"), QStringLiteral("song.mp3")}));
        ASSERT_TRUE(QDir(home.path(QStringLiteral("linked"))).removeRecursively());
    }
}

TEST_F(TagSaveInPlace, AJournalLeftByACrashIsCompletedAtTheNextStart)
{
    // A journalled write of 1,000 bytes at 100 in a file of 2 KiB: across its first two blocks.
    const std::string file = u8(home.path(QStringLiteral("music/file.bin")));
    ASSERT_TRUE(QDir().mkpath(home.path(QStringLiteral("music"))));
    const QByteArray original(2048, 'o');
    QByteArray done = original;
    done.replace(100, 1000, QByteArray(1000, 'n'));
    QByteArray torn = original;
    torn.replace(100, 412, QByteArray(412, 'n'));   // the first block written, the second not
    QByteArray changed = done;
    changed[700] = 'x';
    const struct {
        const char* what;
        QByteArray file;
        bool replaced;   // another file under the name since
        bool cut;        // the journal cut short
        int written;
        QByteArray expected;
    } rows[] = {
        {"crash before the writes", original, false, false, 1, done},
        {"crash in the middle of the write", torn, false, false, 1, done},
        {"crash after the writes", done, false, false, 0, done},
        {"changed by someone else since", changed, false, false, 0, changed},
        {"another file under the name", original, true, false, 0, original},
        {"journal cut short", original, false, true, 0, original},
    };
    SetTagSaveJournalFolder(std::string());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(writeBytes(file, row.file));
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        melodrix::tagjournal::Patch p;
        p.path = file;
        p.device = st.st_dev;
        p.inode = st.st_ino;
        p.size = static_cast<uint64_t>(st.st_size);
        p.offset = 100;
        p.before.assign(1000, 'o');
        p.after.assign(1000, 'n');
        const std::string written = melodrix::tagjournal::Write(u8(journal), {&p});
        ASSERT_FALSE(written.empty());
        if (row.replaced) {
            const std::string other = file + ".new";
            ASSERT_TRUE(writeBytes(other, row.file));
            ASSERT_EQ(::rename(other.c_str(), file.c_str()), 0);
        }
        if (row.cut) {
            ASSERT_EQ(::truncate(written.c_str(), QFileInfo(QString::fromStdString(written)).size() - 1), 0);
        }
        EXPECT_EQ(SetTagSaveJournalFolder(u8(journal)), row.written);
        SetTagSaveJournalFolder(std::string());
        EXPECT_EQ(readBytes(file), row.expected);
        EXPECT_TRUE(entriesOf(journal).isEmpty());
    }

    // A journal is whole or it is nothing: every shorter run of its bytes is refused.
    melodrix::tagjournal::Patch p;
    p.path = file;
    p.size = 2048;
    p.offset = 2040;
    p.before = "12345678";
    p.after = "abcdefgh";
    const std::string written = melodrix::tagjournal::Write(u8(journal), {&p, &p});
    const QByteArray bytes = readBytes(written);
    std::vector<melodrix::tagjournal::Patch> parsed;
    ASSERT_TRUE(melodrix::tagjournal::Parse(bytes.toStdString(), parsed));
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[1].after, p.after);
    for (qsizetype n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(melodrix::tagjournal::Parse(bytes.left(n).toStdString(), parsed)) << n;
    EXPECT_TRUE(melodrix::tagjournal::Remove(written));
}


// A kill during an apply leaves the batch's new files beside the music; the next start removes
// those the program made and keeps every file of the person's, same-named ones included.
TEST_F(TagSaveInPlace, TheNextStartRemovesTheNewFilesAKillLeftBehind)
{
    const QString music = home.path(QStringLiteral("music"));
    const std::vector<std::string> paths{fixture(QStringLiteral("music/a.mp3")),
                                         fixture(QStringLiteral("music/b.m4a")),
                                         fixture(QStringLiteral("music/c.mp3"))};
    std::vector<QByteArray> before;
    for (const std::string& path : paths)
        before.push_back(readBytes(path));
    const QString theirs = QStringLiteral(".a.tagsave-Ab12Cd.mp3");   // named as ours are
    ASSERT_TRUE(writeBytes(u8(music + QLatin1Char('/') + theirs), "the person's"));
    const pid_t pid = fork();
    if (pid == 0) {
        OpenTagSaveBatch();
        std::string cover = kJpeg + std::string(8 * 1024, 'c');
        for (const std::string& path : paths)
            SetMusicArtwork_tag(path.c_str(), cover.data(), static_cast<int>(cover.size()), CPICTURE_JPEG);
        ::kill(::getpid(), SIGKILL);   // before the commit: every new file is left
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    QStringList strays = entriesOf(music).filter(QStringLiteral(".tagsave-"));
    strays.removeAll(theirs);
    ASSERT_EQ(strays.size(), 3);
    // One of them since replaced by a file of the person's under the same name.
    ASSERT_TRUE(writeBytes(u8(music + QStringLiteral("/mine")), "also the person's"));
    ASSERT_EQ(::rename(u8(music + QStringLiteral("/mine")).c_str(), u8(music + QLatin1Char('/') + strays[0]).c_str()), 0);

    SetTagSaveJournalFolder(std::string());
    EXPECT_EQ(SetTagSaveJournalFolder(u8(journal)), 0);   // the next start
    QStringList expected{QStringLiteral("a.mp3"), QStringLiteral("b.m4a"), QStringLiteral("c.mp3"), theirs, strays[0]};
    expected.sort();
    EXPECT_EQ(entriesOf(music), expected);
    EXPECT_EQ(readBytes(u8(music + QLatin1Char('/') + theirs)), QByteArray("the person's"));
    for (size_t i = 0; i < paths.size(); ++i)
        EXPECT_EQ(readBytes(paths[i]), before[i]);
    EXPECT_TRUE(entriesOf(journal).isEmpty());
}

// A whole rewrite (a hard-linked file whose size changed) left by a crash: completed from any state
// its write can have reached, and left alone once someone else changed the file.
TEST_F(TagSaveInPlace, AWholeRewriteLeftByACrashIsCompletedAtTheNextStart)
{
    const std::string file = u8(home.path(QStringLiteral("music/file.bin")));
    ASSERT_TRUE(QDir().mkpath(home.path(QStringLiteral("music"))));
    const QByteArray original(2000, 'o');
    for (const int newSize : {3000, 1000}) {
        const QByteArray done(newSize, 'n');
        QByteArray torn = original;   // the first block written, the rest not
        torn.replace(0, 512, done.left(512));
        QByteArray extended = original + QByteArray(std::max(0, newSize - 2000), '\0');   // size before data
        QByteArray changed = original;
        changed[1500] = 'x';
        const struct {
            const char* what;
            QByteArray file;
            int written;
            QByteArray expected;
        } rows[] = {
            {"crash before the write", original, 1, done},
            {"crash in the middle of the write", torn, 1, done},
            {"crash with the new size but not its bytes", extended, 1, done},
            {"crash after the write", done, 0, done},
            {"changed by someone else since", changed, 0, changed},
        };
        SetTagSaveJournalFolder(std::string());
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.what) + " to " + std::to_string(newSize));
            ASSERT_TRUE(writeBytes(file, row.file));
            struct stat st {};
            ASSERT_EQ(::stat(file.c_str(), &st), 0);
            melodrix::tagjournal::Patch p;
            p.path = file;
            p.device = st.st_dev;
            p.inode = st.st_ino;
            p.size = static_cast<uint64_t>(original.size());
            p.whole = true;
            p.newSize = static_cast<uint64_t>(newSize);
            p.after = done.toStdString();
            p.beforeBlocks = melodrix::tagjournal::BlockHashes(original.constData(), original.size(), 0);
            ASSERT_FALSE(melodrix::tagjournal::Write(u8(journal), {&p}).empty());
            EXPECT_EQ(SetTagSaveJournalFolder(u8(journal)), row.written);
            SetTagSaveJournalFolder(std::string());
            EXPECT_EQ(readBytes(file), row.expected);
            EXPECT_TRUE(entriesOf(journal).isEmpty());
        }
    }
}

} // namespace
