/*
 * Sets a part's type, name and Base64 encoding at construction; its bytes arrive then too or, for
 * a file, in prepare().
 */
#include "mimefile.h"

#include <QFile>
#include <QFileInfo>

MimeFile::MimeFile(QFile* file, QObject* parent) : MimePart(parent), m_file(file)
{
    m_contentType = QStringLiteral("application/octet-stream");
    if (m_file)
        m_contentName = QFileInfo(m_file->fileName()).fileName();
    m_encoding = Base64;
}

MimeFile::MimeFile(const QByteArray& stream, const QString& fileName, QObject* parent)
    : MimePart(parent)
{
    m_contentType = QStringLiteral("application/octet-stream");
    m_contentName = fileName;
    m_content = stream;
    m_encoding = Base64;
}

MimeFile::~MimeFile()
{
    delete m_file;
}

void MimeFile::prepare()
{
    if (m_file) {
        // Cleared first, so a file that fails to open gives empty content, not the bytes of an
        // earlier prepare().
        m_content.clear();
        if (m_file->open(QIODevice::ReadOnly)) {
            m_content = m_file->readAll();
            m_file->close();
        }
    }
    MimePart::prepare();
}
