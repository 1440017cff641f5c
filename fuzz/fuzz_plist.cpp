// Property lists: the settings file, the launcher's files and the "RegNow" defaults. What parses
// must serialise and parse again to a valid value.
#include "FuzzSupport.h"

#include "Plist.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    melodrix::fuzz::setUpProcess();
    const QByteArray xml(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QVariant value = melodrix::plist::parse(xml);
    if (!value.isValid())
        return 0;
    const QByteArray again = melodrix::plist::serialize(value);
    if (!again.isEmpty() && !melodrix::plist::parse(again).isValid())
        std::abort();   // our own output must read back
    return 0;
}
