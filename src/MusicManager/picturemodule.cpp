// The module libmelodrix_picture.so: the one place the engine decodes and encodes pictures.
#include "picturemodule.h"

#include <QByteArray>
#include <QImage>
#include <QString>

extern "C" __attribute__((visibility("default"))) int
melodrix_picture_save(unsigned version, const void* data, int length, const char* path,
                      const char* format)
{
    // Checked first, since what the other arguments mean depends on the version.
    if (version != MELODRIX_PICTURE_API_VERSION)
        return -2;
    if (!data || length <= 0 || !path)
        return -1;
    QImage image;
    // fromRawData wraps the caller's bytes without a copy, so data has to stay valid until
    // loadFromData returns.
    const QByteArray bytes = QByteArray::fromRawData(static_cast<const char*>(data), length);
    if (!image.loadFromData(bytes) || !image.save(QString::fromUtf8(path), format))
        return -1;
    return 0;
}
