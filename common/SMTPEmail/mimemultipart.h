// A multipart container: an ordered list of child parts (not owned) between boundary lines. The
// boundary is 128 random bits as 32 lower-case hex digits, fixed at construction.
#pragma once

#include "mimepart.h"

#include <QList>

class MimeMultiPart : public MimePart {
    Q_OBJECT
public:
    enum MultiPartType : int {
        Mixed = 0,
        Digest = 1,
        Alternative = 2,
        Related = 3,
        Report = 4,
        Signed = 5,
        Encrypted = 6
    };

    explicit MimeMultiPart(MultiPartType type = Related, QObject* parent = nullptr);
    ~MimeMultiPart() override;

    void addPart(MimePart* part);
    const QList<MimePart*>& getParts() const { return m_parts; }

    void setMimeType(MultiPartType type);
    MultiPartType getMimeType() const { return m_type; }

    QString getBoundary() const { return m_boundary; }

    void prepare() override;

private:
    QList<MimePart*> m_parts;
    MultiPartType m_type;
};
