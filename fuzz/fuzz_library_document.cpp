// The player's library document, read through the agent's exports as the engine reads it.
#include "FuzzSupport.h"

#include "librarybridge.h"

#include <QFile>

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString& home = melodrix::fuzz::setUpProcess();
    const QString path = home + QStringLiteral("/iTunes Music Library.xml");
    {
        // The inner scope closes the file, which flushes it, before the agent opens the same path.
        // Truncating keeps bytes of a longer earlier input out of this run.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    if (CreateAgent_kvt(path.toUtf8().constData()) == 0) {
        static const char* const keys[] = {"Name", "Artist", "Album", "Genre", "Year", "Location",
                                           "Persistent ID", "PersistentID", "Total Time",
                                           "Bit Rate", "Size", "Track ID", "Kind", "Purchased",
                                           "", "No Such Key"};
        const int count = GetTrackCount_kvt();
        // Both ends run one past the valid indexes: with three tracks i goes from -1 to 3, and
        // with none it still tries -1 and 0. The limit of 512 bounds the work when the count is
        // large.
        for (int i = -1; i <= count && i < 512; ++i) {
            for (const char* key : keys) {
                const char* value = nullptr;
                if (FindAttributeValue_kvt(&value, key, i) == 0 && value)
                    (void)std::strlen(value);   // the value is a readable C string
            }
        }
    }
    // Runs after a failed create too, so no agent state is carried into the next input.
    DestroyAgent_kvt();
    return 0;
}
