// A file part marked "Content-disposition: attachment".
#pragma once

#include "mimefile.h"

// Its prepare() adds the disposition line once, however often it is called, before MimeFile loads
// and prepares the content.
class MimeAttachment : public MimeFile {
    Q_OBJECT
public:
    explicit MimeAttachment(QFile* file, QObject* parent = nullptr);
    MimeAttachment(const QByteArray& stream, const QString& fileName, QObject* parent = nullptr);
    ~MimeAttachment() override;

    void prepare() override;
};
