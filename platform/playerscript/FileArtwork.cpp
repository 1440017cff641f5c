/*
 * Finds the first picture inside a music file by letting TagLib open it as the kind its extension
 * names. embeddedPicture rules out paths that are not absolute regular files, opens one read-only
 * stream and hands it to pictureOf, which picks the TagLib file class and passes its tag to
 * firstApic or firstCover. An empty byte vector stands for no picture in these helpers, and
 * embeddedPicture turns it into nullopt.
 */
#include "FileArtwork.h"

#include <taglib/aifffile.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/tfilestream.h>
#include <taglib/wavfile.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>

namespace melodrix::playerscript {

namespace {

std::string lowerExtension(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: /a.b/song has no extension, while
    // /a/Song.MP3 gives mp3.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

TagLib::ByteVector firstApic(TagLib::ID3v2::Tag* tag)
{
    if (!tag)
        return {};
    // The cast skips an APIC frame that is held as another frame class. The first that passes is
    // the answer even if its picture is empty, so later ones are not tried.
    for (TagLib::ID3v2::Frame* frame : tag->frameList("APIC"))
        if (auto* apic = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frame))
            return apic->picture();
    return {};
}

TagLib::ByteVector firstCover(TagLib::MP4::Tag* tag)
{
    if (!tag || !tag->contains("covr"))
        return {};
    const TagLib::MP4::CoverArtList covers = tag->item("covr").toCoverArtList();
    return covers.isEmpty() ? TagLib::ByteVector() : covers.front().data();
}

// The picture by the file's kind, read without its audio properties.
TagLib::ByteVector pictureOf(TagLib::IOStream* stream, const std::string& ext)
{
    if (ext == "mp3") {
        TagLib::MPEG::File f(stream, TagLib::ID3v2::FrameFactory::instance(), false);
        return f.isValid() && f.hasID3v2Tag() ? firstApic(f.ID3v2Tag()) : TagLib::ByteVector();
    }
    if (ext == "m4a" || ext == "m4p" || ext == "m4b") {
        TagLib::MP4::File f(stream, false);
        return f.isValid() ? firstCover(f.tag()) : TagLib::ByteVector();
    }
    if (ext == "aif" || ext == "aiff" || ext == "aifc") {
        TagLib::RIFF::AIFF::File f(stream, false);
        return f.isValid() && f.hasID3v2Tag() ? firstApic(f.tag()) : TagLib::ByteVector();
    }
    if (ext == "wav") {
        TagLib::RIFF::WAV::File f(stream, false);
        return f.isValid() && f.hasID3v2Tag() ? firstApic(f.ID3v2Tag()) : TagLib::ByteVector();
    }
    return {};
}

} // namespace

std::optional<std::vector<std::uint8_t>> embeddedPicture(const std::string& path, bool withData,
                                                         std::uintmax_t maxBytes)
{
    struct stat st {};
    // Only a regular file is opened; a FIFO, for instance, could block the open.
    if (path.empty() || path.front() != '/' || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const std::string ext = lowerExtension(path);
    if (ext.empty())
        return std::nullopt;
    TagLib::FileStream stream(path.c_str(), true); // read only: the player never writes here
    if (!stream.isOpen())
        return std::nullopt;
    // The stream must outlive the TagLib file built on it in pictureOf, which does not own it.
    const TagLib::ByteVector picture = pictureOf(&stream, ext);
    if (picture.isEmpty() || picture.size() > maxBytes)
        return std::nullopt;
    // Size and emptiness are tested before this point, so a yes here follows the same limits as an
    // answer with data.
    if (!withData)
        return std::vector<std::uint8_t>();
    return std::vector<std::uint8_t>(picture.begin(), picture.end());
}

} // namespace melodrix::playerscript
