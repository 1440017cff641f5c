/*
 * Builds a multipart body by writing each child's text after a boundary line, then hands the
 * joined bytes to MimePart::prepare() as its own content. The children are read there through
 * plain pointers, so they must still exist at that time.
 */
#include "mimemultipart.h"

#include <QRandomGenerator>

#include <array>

namespace {

constexpr std::array<const char*, 7> kContentTypes = {
    "multipart/mixed",     "multipart/digest", "multipart/alternative", "multipart/related",
    "multipart/report",    "multipart/signed", "multipart/encrypted",
};

QString randomBoundary()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray bytes(reinterpret_cast<const char*>(words), sizeof(words));
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

MimeMultiPart::MimeMultiPart(MultiPartType type, QObject* parent)
    : MimePart(parent), m_type(Related)
{
    setMimeType(type);
    m_encoding = _8Bit;
    m_boundary = randomBoundary();
}

MimeMultiPart::~MimeMultiPart() = default;

void MimeMultiPart::addPart(MimePart* part)
{
    m_parts.append(part);
}

void MimeMultiPart::setMimeType(MultiPartType type)
{
    const auto index = static_cast<size_t>(type);
    // A negative type turns into a huge size_t, so this one test covers both ends and leaves the
    // old type in place.
    if (index >= kContentTypes.size())
        return;
    m_type = type;
    m_contentType = QLatin1String(kContentTypes[index]);
}

void MimeMultiPart::prepare()
{
    QString body;
    for (MimePart* part : std::as_const(m_parts)) {
        // Prepared anew, since toString() alone would return a child's cached text.
        part->prepare();
        body += QLatin1String("--") + m_boundary + QLatin1String("\r\n") + part->toString();
    }
    body += QLatin1String("--") + m_boundary + QLatin1String("--\r\n");
    m_content = body.toUtf8();
    MimePart::prepare();
}
