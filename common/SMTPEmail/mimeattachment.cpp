#include "mimeattachment.h"

namespace {
const QString kDisposition = QStringLiteral("Content-disposition: attachment");
}

MimeAttachment::MimeAttachment(QFile* file, QObject* parent) : MimeFile(file, parent) {}

MimeAttachment::MimeAttachment(const QByteArray& stream, const QString& fileName,
                               QObject* parent)
    : MimeFile(stream, fileName, parent)
{
}

MimeAttachment::~MimeAttachment() = default;

void MimeAttachment::prepare()
{
    // A part prepared again (a multipart re-prepares its children) keeps a single line.
    if (!m_header.contains(kDisposition + QLatin1String("\r\n")))
        addHeaderLine(kDisposition);
    MimeFile::prepare();
}
