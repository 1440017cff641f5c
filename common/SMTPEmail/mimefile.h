// An application/octet-stream part in Base64, read from a file (owned and deleted with the
// part) when prepared, or given as bytes.
#pragma once

#include "mimepart.h"

class QFile;

class MimeFile : public MimePart {
    Q_OBJECT
public:
    explicit MimeFile(QFile* file, QObject* parent = nullptr);
    MimeFile(const QByteArray& stream, const QString& fileName, QObject* parent = nullptr);
    ~MimeFile() override;

    void prepare() override;

protected:
    QFile* m_file = nullptr;
};
